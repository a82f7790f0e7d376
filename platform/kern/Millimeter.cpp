#include "platform/kern/Millimeter.h"

#include "platform/kern/Zahlen.h"

namespace varnelo::platform {

std::string schreibeMass(Millimeter mass) { return schreibeMass(mass.wert()); }

Millimeter leseMass(std::string_view text) { return Millimeter(leseKommazahl(text)); }

Millimeter operator""_mm(const char* ziffern) { return leseMass(ziffern); }

}  // namespace varnelo::platform
