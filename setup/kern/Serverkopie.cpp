#include "Serverkopie.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/kern/Pfade.h"
#include "platform/kern/Textvergleich.h"

namespace fs = std::filesystem;

namespace varnelo::setup {

namespace {

void kopiereDatei(const std::string& von, const std::string& nach, Kopierergebnis& ergebnis,
                  const std::function<void()>& schritt) {
  std::error_code fehler;
  if (!fs::exists(nach, fehler)) {
    ++ergebnis.versucht;
    ergebnis.letzteGelungen = fs::copy_file(von, nach, fehler) && !fehler;
  }
  schritt();
}

void kopiereBaum(const std::string& quelle, const std::string& ziel, Kopierergebnis& ergebnis,
                 const std::function<void()>& schritt) {
  for (const auto& eintrag : platform::sortierteEintraege(quelle)) {
    const std::string name = eintrag.path().filename().string();
    std::error_code fehler;
    if (eintrag.is_directory(fehler)) {
      if (name[0] == '.') continue;
      fs::create_directory(ziel + name, fehler);
      kopiereBaum(quelle + name + "/", ziel + name + "/", ergebnis, schritt);
    } else if (name.size() >= 3) {
      kopiereDatei(quelle + name, ziel + name, ergebnis, schritt);
    }
  }
}

}  // namespace

Kopierergebnis kopiereDatenordner(const std::string& quelle, const std::string& ziel,
                                  const std::function<void()>& schritt) {
  Kopierergebnis ergebnis;
  std::error_code fehler;
  fs::create_directories(ziel, fehler);
  kopiereBaum(platform::mitTrenner(quelle), platform::mitTrenner(ziel), ergebnis, schritt);
  return ergebnis;
}

Kopierergebnis kopiereHilfedateien(const std::string& quelle, const std::string& ziel,
                                   const std::function<void()>& schritt) {
  Kopierergebnis ergebnis;
  for (const auto& eintrag : platform::sortierteEintraege(platform::mitTrenner(quelle))) {
    const std::string name = eintrag.path().filename().string();
    std::error_code fehler;
    if (!eintrag.is_regular_file(fehler) || name.size() < 4 ||
        !platform::gleichOhneGrossKlein(std::string_view(name).substr(name.size() - 4), ".chm"))
      continue;
    kopiereDatei(platform::mitTrenner(quelle) + name, platform::mitTrenner(ziel) + name, ergebnis, schritt);
  }
  return ergebnis;
}

}  // namespace varnelo::setup
