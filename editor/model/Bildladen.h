#pragma once
// Loading the picture of a Bild field from the file its Text names.
#include "editor/model/Aufkleber.h"

namespace varnelo::editor {

// On success the field's picture members are replaced; on failure they stay as they were
// (a missing file leaves a Bild field that draws an empty frame).
// Every field that shows the same file (same path, identity, size and time of change) shares one
// decoded picture: a picture is decoded once, however many labels show it.
bool ladeBild(FeldEintrag& feld);

// Drops the decoded pictures that no field holds any more; called where fields give up their
// pictures (cleared, replaced, the view destroyed).
void gibUngenutzteBilderFrei();

}  // namespace varnelo::editor
