#pragma once
// The built-in register series (register.mdb): read from their source, the finer alphabetical
// series completed by splitting the name alphabet.
#include <string>
#include <vector>

#include "Namensraum.h"
#include "Quelle.h"

namespace varnelo::daten {

struct Register {
  std::string von, bis;
};

struct Registerserie {
  std::string name;         // series table
  std::string bezeichnung;  // name shown
  std::vector<Register> register_;
};

std::vector<Registerserie> leseRegisterserien(const Quelle& serien, const Namensraum& namen);

// Text of a register as lists and labels show it.
std::string registerText(const Register& r);

void schreibeRegisterdatenbank(const std::string& pfad, const std::vector<Registerserie>& serien);

}  // namespace varnelo::daten
