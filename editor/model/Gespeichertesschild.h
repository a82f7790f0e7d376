#pragma once
// A stored label between its archive row and the drawing: the blank label of a sheet position
// as the format database describes it, and a row of the archive taken into it. The document
// build, the batch print and the list import all build their labels this one way.
#include <string>
#include <vector>

#include "editor/model/Anwendungszustand.h"
#include "editor/model/Aufkleber.h"
#include "schildtyp/model/Schildtyp.h"
#include "storage/Archiv.h"

namespace varnelo::editor {

// The labels a sheet of the format holds, never more than a document keeps.
int schildAnzahl(const schildtyp::Schildtyp& typ);

// The label at sheet position `nummer` (below schildAnzahl) of the type read from formatDatei
// as a new label: its geometry, its field boxes with the text defaults, its logo boxes; no
// contents and no archive row.
AufkleberEintrag leeresSchild(const schildtyp::Schildtyp& typ, const std::string& formatDatei, int nummer,
                              const Textvorgaben& vorgaben);

// Takes a row handed on by the archive's run over its rows into `schild`, which holds the
// blank label of the row's type. Each field's attributes start as the label's own, so that a
// row without an attribute list keeps them; a column the archive lacks reads as the empty
// text. The row's position becomes the label's archive number.
void schildAusZeile(AufkleberEintrag& schild, storage::GespeicherteZeile&& zeile);
// The same for a row read by its position (leseArchivzeile): the fields that were read
// (gelesen[j]), nothing else of the label.
void schildAusZeile(AufkleberEintrag& schild, const storage::Archivzeile& zeile, const std::vector<bool>& gelesen);

// The format whose archive a new sheet of the type stores into: its own, except for the demo
// sheet, whose labels go to the archive of the matching Kestra type when there is one (the
// demo's positions name rows of the demo archive, in the Kestra archive other people's labels).
// datenVerzeichnis ends with "/".
std::string ablageformat(const std::string& formatDatei, const std::string& bogenName,
                         const std::string& datenVerzeichnis);

}  // namespace varnelo::editor
