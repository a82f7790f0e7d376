#include "Schriftbeschreibung.h"

#include <cmath>
#include <cstdlib>

namespace varnelo::platform {

long hoeheAusPunkten(double punkte) { return -std::lround(punkte * 96.0 / 72.0); }

double punkteAusHoehe(long hoehe) { return std::labs(hoehe) * 72.0 / 96.0; }

}  // namespace varnelo::platform
