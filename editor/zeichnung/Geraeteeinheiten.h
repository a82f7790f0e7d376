#pragma once
// Millimetres to device units at scale s (device units per millimetre), cut toward zero.
#include "platform/kern/Millimeter.h"

namespace varnelo::editor {

inline int geraet(double s, double mm) { return platform::Millimeter(mm).inGeraeten(s); }
// Label font heights are held in thirds of a millimetre.
inline long schriftGeraeteHoehe(long hoehe, double s) { return static_cast<long>(hoehe * s / 3); }

}  // namespace varnelo::editor
