#pragma once
// Numbers as the stored files hold them: read like atoi/atof (leading blanks, longest
// prefix, otherwise 0) and written "%d" / "%3.1f" with a point, whatever the user's locale.
#include <string>
#include <string_view>

namespace varnelo::platform {

long leseGanzzahl(std::string_view text);
double leseKommazahl(std::string_view text);

std::string schreibeGanzzahl(long wert);
// "%3.1f": one decimal, a point, at least three characters (5 -> "5.0").
std::string schreibeMass(double wert);

}  // namespace varnelo::platform
