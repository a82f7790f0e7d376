#include "Datenbaum.h"

#include <filesystem>
#include <system_error>

#include "platform/kern/Pfade.h"

namespace fs = std::filesystem;

namespace varnelo::app {
namespace {

// Characters, not bytes: a UTF-8 name like "Äü" has two.
std::size_t zeichenAnzahl(const std::string& name) {
  std::size_t anzahl = 0;
  for (unsigned char c : name)
    if ((c & 0xC0) != 0x80) ++anzahl;
  return anzahl;
}

// The destination entry of that name; an entry that differs only in case counts as the same,
// as it does for every lookup in the data directory.
fs::path zielEintrag(const fs::path& ziel, const std::string& name) {
  return fs::path(platform::findeOhneGrossKlein((ziel / name).string()));
}

}  // namespace

int zaehleEintraege(const std::string& ordner) {
  std::error_code fehler;
  fs::directory_iterator eintraege(ordner, fehler);
  if (fehler) return 0;
  int anzahl = 2;  // "." and ".."
  for (const auto& eintrag : eintraege) {
    ++anzahl;
    std::error_code artFehler;
    if (eintrag.is_directory(artFehler) && zeichenAnzahl(eintrag.path().filename().string()) > 2)
      anzahl += zaehleEintraege(eintrag.path().string());
  }
  return anzahl;
}

void kopiereDatenbaum(const std::string& quelle, const std::string& ziel, const std::function<void()>& schritt) {
  std::error_code fehler;
  const fs::path zielOrdner(ziel);
  fs::directory_iterator eintraege(quelle, fehler);
  if (fehler) return;
  for (const auto& eintrag : eintraege) {
    const std::string name = eintrag.path().filename().string();
    std::error_code artFehler;
    if (eintrag.is_directory(artFehler)) {
      if (name.starts_with('.')) continue;
      // A destination inside the source tree would otherwise be copied into itself forever.
      std::error_code gleichFehler;
      if (fs::equivalent(eintrag.path(), zielOrdner, gleichFehler)) continue;
      fs::path unterziel = zielEintrag(zielOrdner, name);
      std::error_code anlegeFehler;
      fs::create_directory(unterziel, anlegeFehler);
      kopiereDatenbaum(eintrag.path().string(), unterziel.string(), schritt);
      schritt();
    } else if (zeichenAnzahl(name) > 2) {
      fs::path zielDatei = zielEintrag(zielOrdner, name);
      std::error_code daFehler;
      if (!fs::exists(zielDatei, daFehler)) {
        std::error_code kopierFehler;
        fs::copy_file(eintrag.path(), zielDatei, kopierFehler);
      }
      schritt();
    }
  }
}

}  // namespace varnelo::app
