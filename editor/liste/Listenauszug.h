#pragma once
// What the list dialog keeps of a list while the user assigns its columns: the first rows it
// shows, the number of columns, and which columns of each row hold text, two bytes a cell with
// text, so that the labels can be counted for any assignment without the list's texts. The
// labels' texts are read from the list again when they are needed.
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "editor/liste/Listenimport.h"
#include "editor/liste/Listenstrom.h"
#include "editor/liste/Tabelle.h"

namespace varnelo::editor {

class Listenauszug {
 public:
  // Reads the whole list once, keeping the rows up to `vorschauZeilen` (from 1). False with a
  // German message when the file cannot be read whole; the excerpt is empty then.
  bool lese(const std::string& datei, std::size_t vorschauZeilen, QString& fehler);

  // The rows kept, as a table (trailing empty rows left out); the encoding in its merkmale.
  const Tabelle& vorschau() const { return vorschau_; }
  int spalten() const { return spalten_; }  // the longest row's length in the whole list
  // How many labels the list makes with that assignment: its rows with text in an assigned
  // column, the first one left out when it holds the column names.
  std::size_t schilder(const Spaltenzuordnung& zuordnung, bool kopfzeile) const;
  // Those labels' rows, read from the list again. False with a German message when the list
  // cannot be read whole now or no longer makes the labels counted (it was changed meanwhile).
  bool schildzeilen(const Spaltenzuordnung& zuordnung, bool kopfzeile, std::vector<Schildzeile>& aus, QString& fehler);

 private:
  std::unique_ptr<Listenstrom> strom_;
  std::string datei_;
  Tabelle vorschau_;
  int spalten_ = 0;
  // The columns with more than blanks of each row with text, one row after the other; a row's
  // columns start at its entry of anfang_.
  std::vector<quint16> belegt_;
  std::vector<quint32> anfang_;
  bool ersteIstZeileEins_ = false;
};

}  // namespace varnelo::editor
