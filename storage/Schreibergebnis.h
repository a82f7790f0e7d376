#pragma once
// What a store of either home did with one label, kept until the store is committed: only
// then may the label learn its row.
#include <utility>
#include <vector>

#include "storage/Archiv.h"

namespace varnelo::storage {

struct Schreibergebnis {
  int position = -1;
  long long kennung = 0;
  std::vector<Rohfeld> stand;
  bool konflikt = false;
  std::vector<Rohfeld> fremd;
  bool schonDa = false;
};

inline void uebernimm(Archivzeile& z, Schreibergebnis&& e) {
  z.position = e.position;
  z.kennung = e.kennung;
  z.konflikt = e.konflikt;
  z.schonDa = e.schonDa;
  if (e.konflikt) z.fremd = std::move(e.fremd);
  else z.stand = std::move(e.stand);
}

}  // namespace varnelo::storage
