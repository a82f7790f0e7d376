#pragma once
// Expanding copy: a file stored by the "compress" tool (SZDD format) is written expanded, any
// other file is copied byte for byte. SZDD is read with libmspack.
#include <string>

namespace varnelo::setup {

// True when the whole file was written. A compressed file whose header promises more than it
// holds is written as far as its data go (false). The destination keeps the source's
// permissions, so that programs stay executable.
bool erweiterndKopieren(const std::string& quelle, const std::string& ziel);

}  // namespace varnelo::setup
