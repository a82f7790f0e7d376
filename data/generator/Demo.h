#pragma once
// The demo labels: stored labels of the demo sheet, read from their source.
#include <string>
#include <vector>

#include "Formatdatenbank.h"
#include "Quelle.h"
#include "Registerserien.h"

namespace varnelo::daten {

// Every label section of the source ("Schild ..."), in file order; each needs one Feld line
// per field of the demo's label type. Series fields must name a series and show its first
// register.
std::vector<GespeichertesSchild> leseDemoschilder(const Quelle& q, int feldAnzahl,
                                                  const std::vector<Registerserie>& serien);

}  // namespace varnelo::daten
