#pragma once
// The register series of register.mdb: table Registernamen (Name, Bezeichnung, Anzahl) lists
// every series, and each series has a table of its own (Von, Bis), one row per register.
// A series is named by its Bezeichnung everywhere; its table name stays inside the store
// (Registerablage.h). Every call of the files opens the file for that call only.
#include <string>

namespace varnelo::storage {

struct Register {
  std::string von, bis;
};

// "Von - Bis", or Von alone when Bis is empty: the text of a register in lists and on labels.
std::string registerText(const Register& r);

}  // namespace varnelo::storage
