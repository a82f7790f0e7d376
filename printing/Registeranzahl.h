#pragma once
#include "editor/Aufkleber.h"

namespace varnelo {

// How many labels one label prints as: one per register of the series its Registerserie
// field names, at least 1. Placeholder until the register-series model answers it: every
// label counts once. The print run reserves max(1, count) positions through this function
// only.
int registerAnzahl(const AufkleberEintrag& aufkleber);

}  // namespace varnelo
