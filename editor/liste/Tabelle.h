#pragma once
// A list read whole from a spreadsheet or text file: its rows of cell texts, as the user sees
// them in the file's first sheet. Rows may have different lengths; a missing cell is empty.
// For lists of any length, Listenstrom.h reads the rows one at a time instead.
#include <QString>
#include <string>
#include <vector>

#include "editor/liste/Listenstrom.h"

namespace varnelo::editor {

struct Tabelle {
  std::vector<std::vector<QString>> zeilen;
  Listenmerkmale merkmale;

  int spalten() const;                                 // the longest row's length
  QString zelle(std::size_t zeile, int spalte) const;  // empty beyond the row
};

// The file's rows, as Listenstrom reads them. False with a German message when the file
// cannot be read whole; the table is then left empty, so that nothing of a damaged file is
// taken for the whole list. A list beyond the limits of Listengrenzen.h, or one that needs
// more memory than there is, is refused the same way.
bool leseTabelle(const std::string& datei, Tabelle& aus, QString& fehler);

inline QString kodierungshinweis(const Tabelle& tabelle) { return kodierungshinweis(tabelle.merkmale); }

}  // namespace varnelo::editor
