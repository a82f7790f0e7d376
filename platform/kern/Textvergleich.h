#pragma once
// Text comparison without regard to case for UTF-8 text: ASCII and every letter of code
// page 1252, umlauts included, so that "MÜLLER" and "müller" are the same name.
#include <string>
#include <string_view>

namespace varnelo::platform {

// <0, 0, >0 like strcmp, on the lower-case form of both texts.
int vergleicheOhneGrossKlein(std::string_view a, std::string_view b);

// The lower-case form that the comparison uses, as UTF-8; for searching many texts with one
// comparison form.
std::string kleinschreibung(std::string_view text);

inline bool gleichOhneGrossKlein(std::string_view a, std::string_view b) { return vergleicheOhneGrossKlein(a, b) == 0; }

}  // namespace varnelo::platform
