#pragma once
// A stored field taken into a field record: text, kind, turn, year form, alignment, and for
// text fields the font and series, for picture fields the picture loaded from its path.
#include "editor/Aufkleber.h"
#include "storage/Archiv.h"

namespace varnelo {

void uebernehmeGespeichertesFeld(FeldEintrag& feld, const storage::GespeichertesFeld& gespeichert);

// Reads every field of the label again from row `position` of the archive database and
// takes it in; fields whose row holds no attribute list keep their attributes. False when the
// table is empty. Engine errors are thrown.
bool ladeAufkleberAusArchiv(AufkleberEintrag& aufkleber, const std::string& archivDatei, int position);

}  // namespace varnelo
