#pragma once
// The batch print: every stored label of one label type (optionally only those with a field
// text containing a search text) into a PDF file, without a window, through the same page
// painting and geometry as the print dialog.
#include <QString>
#include <string>
#include <vector>

namespace varnelo::editor {
struct Anwendungszustand;
}

namespace varnelo::printing {

struct Stapelauftrag {
  std::string pdfDatei;
  std::string marke;        // brand name as in the brand list
  std::string schildtyp;    // label type as the new-label list shows it
  std::string suche;        // empty: every label
  std::string start = "1";  // position on the first sheet, as the call gave it
  // The other programs of the program folder (the window, the front end): like the running
  // program itself and every file the run reads, never overwritten.
  std::vector<std::string> programme;
};

// The --start value: a whole number of decimal digits within int, else 0 (no position). The
// range is checked before the number is narrowed, so that no large value wraps onto the sheet.
int leseStartposition(const std::string& angabe);

struct Stapelergebnis {
  bool ok = false;
  QString meldung;  // what went wrong, in the user's words
  int schilder = 0;
  int seiten = 0;
  // Labels printed with a code field left blank because the code cannot show its text.
  std::vector<QString> hinweise;
};

// From the state's data directory and computer folder (which may be empty), with its text
// defaults for the fields a stored label leaves out. The PDF file is written under a temporary name beside it and
// renamed when complete: a failed run leaves no file behind. A name that would replace something else than a regular
// file, one of the files the run reads, or a file in the data or program folder that is no PDF is refused
// (Ausgabedatei.h); a symbolic link is written through to its target.
Stapelergebnis druckeStapel(const Stapelauftrag& auftrag, const editor::Anwendungszustand& zustand);

}  // namespace varnelo::printing
