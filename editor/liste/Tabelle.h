#pragma once
// A list read from a spreadsheet or text file: its rows of cell texts, as the user sees them
// in the file's first sheet. Rows may have different lengths; a missing cell is empty.
#include <QString>
#include <string>
#include <vector>

namespace varnelo::editor {

struct Tabelle {
  std::vector<std::vector<QString>> zeilen;
  // A text list's encoding as it was taken ("UTF-8", "Windows-1252"; empty for a sheet),
  // whether its text goes beyond ASCII (only then does the encoding matter), and the rows
  // (from 1) that held bytes which were no UTF-8 in a list that otherwise was.
  QString kodierung;
  bool nichtNurAscii = false;
  std::vector<qint64> ersetzteZeilen;

  int spalten() const;                                 // the longest row's length
  QString zelle(std::size_t zeile, int spalte) const;  // empty beyond the row
};

// The file's rows, whatever its kind (the kind is told by the content, not the name): an
// OpenDocument spreadsheet, an Excel workbook, or a text list with separators. False with a
// German message when the file cannot be read whole; the table is then left empty, so that
// nothing of a damaged file is taken for the whole list.
// Only a regular file of at most Listengrenzen::groessteDatei bytes is read; a list beyond
// the other limits there, or one that needs more memory than there is, is refused the same way.
bool leseTabelle(const std::string& datei, Tabelle& aus, QString& fehler);

// What the user should know of a text list's encoding: which one was taken, and the rows whose
// damaged bytes became U+FFFD. Empty for a sheet.
QString kodierungshinweis(const Tabelle& tabelle);

}  // namespace varnelo::editor
