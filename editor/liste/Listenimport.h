#pragma once
// Labels from a list: each row of a table becomes one label of a label type, its columns
// assigned to the label's fields. Fields without a column keep what the label holds, so that a
// format template or a year field carries over to every label of the list.
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "editor/liste/Tabelle.h"
#include "editor/model/Anwendungszustand.h"
#include "editor/model/Aufkleber.h"

namespace varnelo::editor {

class CKelvoDoc;

// Which column fills which field: index = field index, value = column index (0-based) or -1.
using Spaltenzuordnung = std::vector<int>;

// Column n into field n, as far as both reach.
Spaltenzuordnung gleicheZuordnung(int spalten, int felder);

// "1=1,3=2": pairs column=field, both counted from 1. Empty for a text of another form or a
// field named twice.
std::optional<std::vector<std::pair<int, int>>> leseSpaltenangabe(const std::string& angabe);

// The texts of one row for the assigned fields (field index, text).
struct Schildzeile {
  std::vector<std::pair<int, std::string>> felder;
};

// The assigned cells of one row of a list as a label's texts; nothing when all of them are
// blank (the row makes no label).
std::optional<Schildzeile> schildzeile(const std::vector<QString>& zellen, const Spaltenzuordnung& zuordnung);

// The rows of the table in order, the first one left out when it holds the column names;
// rows that are empty in every assigned column are left out as well. Texts are kept whole,
// however long: the label shows what fits, as with typed text.
std::vector<Schildzeile> schildzeilen(const Tabelle& tabelle, const Spaltenzuordnung& zuordnung, bool kopfzeile);

// A label takes a row: the assigned fields get its texts (a picture field becomes a text
// field), the others stay.
void beschrifte(AufkleberEintrag& aufkleber, const Schildzeile& zeile);

// A label is free for a row when every assigned field is empty.
bool istFrei(const AufkleberEintrag& aufkleber, const Spaltenzuordnung& zuordnung);

// Fills the free labels of the document from label `ab` (0-based) on with the rows from
// `naechste` on and returns the first row left over. With a `muster`, every label filled takes
// its fields without a column from it, unless the label holds a text of its own there: what
// the first label shows beside the list's columns comes onto every label.
std::size_t fuelleDokument(CKelvoDoc& dokument, int ab, const std::vector<Schildzeile>& zeilen, std::size_t naechste,
                           const Spaltenzuordnung& zuordnung, const AufkleberEintrag* muster);

// The command line's import: the rows stored as new labels of one label type.
struct Listenauftrag {
  std::string datei;
  std::string marke, schildtyp;
  std::optional<std::vector<std::pair<int, int>>> spalten;  // column=field from 1; none: n=n
  bool kopfzeile = false;
};
struct Listenergebnis {
  bool ok = false;
  QString meldung;
  int schilder = 0;
  // Of a text list beyond ASCII: the encoding taken (kodierungshinweis), and whether some of
  // its rows held damaged bytes.
  QString kodierung;
  bool ersetzt = false;
};
// Reads and checks the whole list before anything is written: a file that cannot be read
// whole, an unknown column or field stores nothing. Then it reads the list again and stores
// row by row, all labels in one transaction, which ends in the archive only when the list read
// the same once more; neither run keeps the list, so that its length costs no memory.
// Into the state's data directory; the fields take the state's text defaults (those of the
// settings file). Running out of memory is a message too, with nothing stored.
Listenergebnis importiereListe(const Listenauftrag& auftrag, const Anwendungszustand& zustand);

}  // namespace varnelo::editor
