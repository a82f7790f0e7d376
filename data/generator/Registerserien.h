#pragma once
// The built-in register series (register.mdb): read from their source, the finer alphabetical
// series completed by splitting the name alphabet.
#include <string>
#include <vector>

#include "Namensraum.h"
#include "Quelle.h"
#include "storage/Registerstore.h"

namespace varnelo::daten {

using storage::Register;
using storage::registerText;

struct Registerserie {
  std::string name;         // series table
  std::string bezeichnung;  // name shown
  std::vector<Register> register_;
};

std::vector<Registerserie> leseRegisterserien(const Quelle& serien, const Namensraum& namen);

void schreibeRegisterdatenbank(const std::string& pfad, const std::vector<Registerserie>& serien);

}  // namespace varnelo::daten
