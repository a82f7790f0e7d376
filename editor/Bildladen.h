#pragma once
// Loading the picture of a Bild field from the file its Text names.
#include "editor/Aufkleber.h"

namespace varnelo {

// On success the field's picture members are replaced; on failure they stay as they were
// (a missing file leaves a Bild field that draws an empty frame).
bool ladeBild(FeldEintrag& feld);

}  // namespace varnelo
