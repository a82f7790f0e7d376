#pragma once
// A list read row by row, as often as its caller needs, and never held whole: a list of a
// million rows takes the memory of one row (and of a workbook's shared strings, kept compact).
// The file is opened once, so that every run reads the same file even when another one takes
// its name meanwhile. The kind is told by the content, not the name: an OpenDocument
// spreadsheet, an Excel workbook, or a text list with separators.
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace varnelo::editor {

class Textliste;
class Bueroliste;

// What a run through a list learns beside its rows: a text list's encoding as it was taken
// ("UTF-8", "Windows-1252"; empty for a sheet), whether its text goes beyond ASCII (only then
// does the encoding matter), and the rows (from 1) that held bytes which were no UTF-8 in a
// list that otherwise was: the first few of them, and how many there are.
struct Listenmerkmale {
  QString kodierung;
  bool nichtNurAscii = false;
  std::vector<qint64> ersetzteZeilen;
  qint64 ersetzteAnzahl = 0;
};

// Each row with text in turn: its number (from 1, as the file counts rows) and its cells, the
// empty ones at its end left out. False stops the run (a preview that has what it shows).
using Zeilenempfang = std::function<bool(qint64 nummer, std::vector<QString>& zellen)>;

class Listenstrom {
 public:
  Listenstrom();
  ~Listenstrom();
  Listenstrom(const Listenstrom&) = delete;
  Listenstrom& operator=(const Listenstrom&) = delete;

  // Only a regular file of at most Listengrenzen::groessteDatei bytes is opened, and only a
  // list: false with a German message otherwise.
  bool oeffne(const std::string& datei, QString& fehler);

  // One run through the whole list from its start. False with a German message when the list
  // cannot be read whole (damaged, beyond a limit of Listengrenzen.h, more memory than there
  // is); rows handed on before are then no part of a list. What the receiver throws is passed
  // on.
  bool durchlaufe(const Zeilenempfang& je, QString& fehler);

  // Known once a run has gone through the whole list.
  const Listenmerkmale& merkmale() const { return merkmale_; }

 private:
  void schliesse();
  QString name_;
  int deskriptor_ = -1;
  std::unique_ptr<Textliste> text_;
  std::unique_ptr<Bueroliste> buero_;
  Listenmerkmale merkmale_;
};

// What the user should know of a text list's encoding: which one was taken, and the rows whose
// damaged bytes became U+FFFD. Empty for a sheet.
QString kodierungshinweis(const Listenmerkmale& merkmale);

}  // namespace varnelo::editor
