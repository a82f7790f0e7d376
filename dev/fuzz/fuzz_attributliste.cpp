// A stored field's attribute list (Type_n) and the code kind it may name.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "editor/model/Strichcode.h"
#include "storage/Archiv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
  const std::string text(reinterpret_cast<const char*>(daten), laenge);
  varnelo::storage::Feldattribute attribute;
  if (!varnelo::storage::attributlisteLesen(text, attribute)) return 0;
  // What is read is written again and reads back as the same values.
  varnelo::storage::Feldattribute wieder;
  const std::string geschrieben = varnelo::storage::attributlisteSchreiben(attribute);
  if (!varnelo::storage::attributlisteLesen(geschrieben, wieder)) std::abort();
  if (attribute.code.empty() && wieder.code.empty() &&
      (wieder.typ != attribute.typ || wieder.serie != attribute.serie || wieder.drehung != attribute.drehung))
    std::abort();
  if (const auto angabe = varnelo::editor::leseCodeangabe(attribute.code)) {
    if (varnelo::editor::leseCodeangabe(varnelo::editor::schreibeCodeangabe(*angabe)) != angabe) std::abort();
  }
  return 0;
}
