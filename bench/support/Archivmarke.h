#pragma once
// Stored labels in bulk for the benchmarks: label types with a format database of 10 labels per
// sheet and five fields, and an archive of `schilderJeTyp` stored labels each, added to the
// brand's catalogue (created when missing).
#include <string>

namespace varnelo::bench {

// Types "Typ<t>.mdb" named "Schildtyp <t>" in `markenOrdner` (ends with "/").
void legeSchildtypenAn(const std::string& markenOrdner, int typen, int schilderJeTyp);

}  // namespace varnelo::bench
