#pragma once
// A list read from a spreadsheet or text file: its rows of cell texts, as the user sees them
// in the file's first sheet. Rows may have different lengths; a missing cell is empty.
#include <QString>
#include <string>
#include <vector>

namespace varnelo::editor {

struct Tabelle {
  std::vector<std::vector<QString>> zeilen;

  int spalten() const;  // the longest row's length
  QString zelle(std::size_t zeile, int spalte) const;  // empty beyond the row
};

// The file's rows, whatever its kind (the kind is told by the content, not the name): an
// OpenDocument spreadsheet, an Excel workbook, or a text list with separators. False with a
// German message when the file cannot be read whole; the table is then left empty, so that
// nothing of a damaged file is taken for the whole list.
bool leseTabelle(const std::string& datei, Tabelle& aus, QString& fehler);

}  // namespace varnelo::editor
