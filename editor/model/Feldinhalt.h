#pragma once
// A stored field taken into a field record: text, kind, turn, year form, alignment, and for
// text fields the font and series, for picture fields the picture loaded from its path.
#include <string>
#include <vector>
#include "editor/model/Aufkleber.h"

#include "storage/Archiv.h"

namespace varnelo::editor {

void uebernehmeGespeichertesFeld(FeldEintrag& feld, const storage::GespeichertesFeld& gespeichert);

// Reads the label's row `position` in one open, with the row's identity. Every field's
// attributes start as the label's own, so that a row without an attribute list keeps them;
// gelesen[j] tells whether field j was there. False when the row is not. Engine errors are
// thrown.
bool leseArchivzeile(const AufkleberEintrag& aufkleber, const std::string& archivDatei, int position,
                     storage::Archivzeile& zeile, std::vector<bool>& gelesen);

// Reads every field of the label again from row `position` of the archive database and
// takes it in, the row's position, identity and stand with it. False when the row is not
// there. Engine errors are thrown.
bool ladeAufkleberAusArchiv(AufkleberEintrag& aufkleber, const std::string& archivDatei, int position);

// The label as the store writes it: its fields in use, its row as far as it knows it, its
// groups.
storage::Archivzeile archivzeile(const AufkleberEintrag& aufkleber);

}  // namespace varnelo::editor
