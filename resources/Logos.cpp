#include "Logos.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be expanded outside any namespace.
static void logosEinbinden() { Q_INIT_RESOURCE(logos); }

namespace varnelo::resources {

void registriereLogos() { logosEinbinden(); }

}  // namespace varnelo::resources
