#include "Paketinstallation.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "platform/desktop/Systemordner.h"

namespace varnelo::platform {

bool istPaketinstallation(const std::string& programmOrdner) {
  return dateiExistiert(mitTrenner(programmOrdner) + paketKennzeichen);
}

std::string benutzerKonfigurationsOrdner() { return konfigurationsHeimOrdner() + "Varnelo/"; }

std::string benutzerDatenVerzeichnis() { return datenHeimOrdner() + "Varnelo/DATA/"; }

bool legeBenutzerordnerAn(const std::string& ordner) {
  namespace fs = std::filesystem;
  std::error_code fehler;
  const fs::path ziel = fs::path(ordner).lexically_normal();
  // The user's own Varnelo/ folders, made before anything inside them exists.
  for (const std::string& heim : {konfigurationsHeimOrdner(), datenHeimOrdner()}) {
    const fs::path varnelo = (fs::path(heim) / "Varnelo").lexically_normal();
    const auto ende = std::mismatch(varnelo.begin(), varnelo.end(), ziel.begin(), ziel.end()).first;
    if (ende != varnelo.end() || fs::exists(varnelo, fehler)) continue;
    fs::create_directories(varnelo.parent_path(), fehler);
    if (::mkdir(varnelo.c_str(), 0700) != 0) return false;
  }
  fs::create_directories(ziel, fehler);
  return fs::is_directory(ziel, fehler);
}

std::string eigeneDateiVon(const std::string& programmOrdner, const std::string& name) {
  return (istPaketinstallation(programmOrdner) ? benutzerKonfigurationsOrdner() : mitTrenner(programmOrdner)) + name;
}

std::string benutzerIniVon(const std::string& programmOrdner) { return eigeneDateiVon(programmOrdner, "User.ini"); }

std::string installierterOrdnerVon(const std::string& programmOrdner) {
  const std::string ordner = mitTrenner(programmOrdner);
  if (!istPaketinstallation(ordner)) return ordner;
  const std::string daten = iniLesen("Paket", "Daten", "", 1024, ordner + paketKennzeichen);
  if (daten.empty()) return ordner;
  const std::filesystem::path pfad = istAbsolut(daten) ? std::filesystem::path(daten) : std::filesystem::path(ordner) / daten;
  return mitTrenner(pfad.lexically_normal().string());
}

std::string installierteDatenVon(const std::string& programmOrdner) { return installierterOrdnerVon(programmOrdner) + "DATA/"; }

bool istInstallierteDatenEinesPakets(const std::string& ordner, const std::string& programmOrdner) {
  namespace fs = std::filesystem;
  if (ordner.empty() || !istPaketinstallation(programmOrdner)) return false;
  std::error_code fehler;
  // Both through their links, as far as they exist: a folder yet to be made inside the
  // installed data counts as well.
  const fs::path installiert = fs::weakly_canonical(installierteDatenVon(programmOrdner), fehler);
  if (fehler) return false;
  const fs::path gewaehlt = fs::weakly_canonical(fs::absolute(ordner, fehler), fehler);
  if (fehler) return false;
  auto teile = [](const fs::path& p) {
    std::vector<fs::path> t;
    for (const fs::path& teil : p)
      if (!teil.empty()) t.push_back(teil);
    return t;
  };
  const std::vector<fs::path> a = teile(installiert), b = teile(gewaehlt);
  return b.size() >= a.size() && std::equal(a.begin(), a.end(), b.begin());
}

std::string vorgabeDatenVerzeichnisVon(const std::string& programmOrdner) {
  return istPaketinstallation(programmOrdner) ? benutzerDatenVerzeichnis() : installierteDatenVon(programmOrdner);
}

}  // namespace varnelo::platform
