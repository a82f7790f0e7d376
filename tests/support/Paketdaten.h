#pragma once
// A newer installed catalogue, built by the data generator from a copy of the data sources as
// a package update would bring it: Kestra gains "KESTRA 1690 Breit lang Folie" behind 1681,
// 1685 is corrected (its labels 1 mm further right, its display name), and the brand Herma
// joins with one type.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/support/Dateien.h"

namespace varnelo::test {

inline constexpr const char* neuerTyp = "KESTRA 1690 Breit lang Folie";
inline constexpr const char* korrigierterTyp = "KESTRA 1685 Schmal kurz Karton neu";
inline constexpr const char* neueMarkeTyp = "Herma Registeretiketten 65 x 25 mm";

inline void ersetze(const std::filesystem::path& datei, const std::string& alt, const std::string& neu) {
  std::string text = leseDatei(datei);
  const std::size_t stelle = text.find(alt);
  if (stelle == std::string::npos) throw std::runtime_error(datei.string() + " has no " + alt);
  text.replace(stelle, alt.size(), neu);
  schreibeDatei(datei, text);
}

// Builds the newer data into `ziel` (which must not exist) with the generator from `quellen`.
inline void erzeugeNeuerePaketdaten(const std::string& generator, const std::string& quellen, const std::string& logos,
                                    std::filesystem::path ziel) {
  namespace fs = std::filesystem;
  if (!ziel.has_filename()) ziel = ziel.parent_path();
  const fs::path kopie = ziel.string() + ".quellen";
  fs::remove_all(kopie);
  fs::copy(quellen, kopie, fs::copy_options::recursive);
  fs::remove_all(kopie / "help");
  const fs::path kestra = kopie / "marken" / "Kestra";
  fs::copy_file(kestra / "K1681.ini", kestra / "K1690.ini");
  ersetze(kestra / "K1690.ini", "K1681.mdb", "K1690.mdb");
  ersetze(kestra / "K1690.ini", "KESTRA 1681 Breit lang Karton", neuerTyp);
  ersetze(kestra / "K1685.ini", "Links = 6.0", "Links = 7.0");
  ersetze(kestra / "K1685.ini", "KESTRA 1685 Schmal kurz Karton", korrigierterTyp);
  ersetze(kopie / "Marken.ini", "Schildtyp = K1681.ini\n", "Schildtyp = K1681.ini\nSchildtyp = K1690.ini\n");
  fs::create_directories(kopie / "marken" / "Herma");
  fs::copy_file(kopie / "marken" / "Zweckform" / "Z6525.ini", kopie / "marken" / "Herma" / "H6525.ini");
  ersetze(kopie / "marken" / "Herma" / "H6525.ini", "Z6525.mdb", "H6525.mdb");
  ersetze(kopie / "marken" / "Herma" / "H6525.ini", "Zweckform Registeretiketten 65 x 25 mm", neueMarkeTyp);
  schreibeDatei(kopie / "Marken.ini", leseDatei(kopie / "Marken.ini") +
                                          "\n[Herma]\nVerzeichnis = Herma/\nText = Registeretiketten von Herma\n"
                                          "Quellen = marken/Herma\nSchildtyp = H6525.ini\n");
  const std::string aufruf = "'" + generator + "' '" + kopie.string() + "' '" + logos + "' '" + ziel.string() + "' '" +
                             ziel.string() + ".dateien'";
  if (std::system(aufruf.c_str()) != 0) throw std::runtime_error("the data generator failed: " + aufruf);
  fs::remove_all(kopie);
}

}  // namespace varnelo::test
