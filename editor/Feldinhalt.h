#pragma once
// A stored field's contents taken into the field: text and attributes, and the font of a text
// field or the picture of a Bild field. The document build and the batch print read stored
// labels through it.
#include "editor/Aufkleber.h"
#include "storage/Archiv.h"

namespace varnelo {

void uebernehmeGespeichertesFeld(FeldEintrag& feld, const storage::GespeichertesFeld& gespeichert);

}  // namespace varnelo
