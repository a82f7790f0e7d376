#include "printing/Registeranzahl.h"

namespace varnelo {

// The register-series model replaces this with the Anzahl of the label's series.
int registerAnzahl(const AufkleberEintrag&) { return 1; }

}  // namespace varnelo
