#include "Paketinstallation.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/desktop/Systemordner.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"

namespace varnelo::platform {

bool istPaketinstallation(const std::string& programmOrdner) {
  return dateiExistiert(mitTrenner(programmOrdner) + paketKennzeichen);
}

std::string benutzerKonfigurationsOrdner() { return konfigurationsHeimOrdner() + "Varnelo/"; }

std::string benutzerDatenVerzeichnis() { return datenHeimOrdner() + "Varnelo/DATA/"; }

void schuetzeBenutzerordner() {
  namespace fs = std::filesystem;
  for (const std::string& heim : {konfigurationsHeimOrdner(), datenHeimOrdner()}) {
    const fs::path varnelo = fs::path(heim) / "Varnelo";
    std::error_code fehler;
    // Only the folder itself, never through a link to a folder elsewhere.
    if (!fs::is_directory(fs::symlink_status(varnelo, fehler))) continue;
    fs::permissions(varnelo, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, fehler);
  }
}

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
  const std::filesystem::path pfad =
      istAbsolut(daten) ? std::filesystem::path(daten) : std::filesystem::path(ordner) / daten;
  return mitTrenner(pfad.lexically_normal().string());
}

std::string installierteDatenVon(const std::string& programmOrdner) {
  return installierterOrdnerVon(programmOrdner) + "DATA/";
}

bool istInstallierteDatenEinesPakets(const std::string& ordner, const std::string& programmOrdner) {
  namespace fs = std::filesystem;
  if (ordner.empty() || !istPaketinstallation(programmOrdner)) return false;
  // Both sides through their links, as far as they exist: a folder yet to be made inside the
  // package's folders counts as well.
  auto aufgeloest = [](const std::string& pfad) -> std::vector<fs::path> {
    std::error_code fehler;
    const fs::path absolut = fs::absolute(pfad, fehler);
    if (fehler) return {};
    const fs::path echt = fs::weakly_canonical(absolut, fehler);
    std::vector<fs::path> teile;
    for (const fs::path& teil : fehler ? absolut.lexically_normal() : echt)
      if (!teil.empty()) teile.push_back(teil);
    return teile;
  };
  const std::vector<fs::path> gewaehlt = aufgeloest(ordner);
  if (gewaehlt.empty()) return false;
  // The installed data; where the package keeps its data apart (below /usr/share), the whole
  // data folder (help files, medium) and the program folder as well: a data directory made
  // there would be written into the package's files.
  std::vector<std::string> paketordner = {installierteDatenVon(programmOrdner)};
  if (installierterOrdnerVon(programmOrdner) != mitTrenner(programmOrdner))
    paketordner.insert(paketordner.end(), {installierterOrdnerVon(programmOrdner), mitTrenner(programmOrdner)});
  for (const std::string& wurzel : paketordner) {
    const std::vector<fs::path> installiert = aufgeloest(wurzel);
    if (!installiert.empty() && gewaehlt.size() >= installiert.size() &&
        std::equal(installiert.begin(), installiert.end(), gewaehlt.begin()))
      return true;
  }
  return false;
}

std::string vorgabeDatenVerzeichnisVon(const std::string& programmOrdner) {
  return istPaketinstallation(programmOrdner) ? benutzerDatenVerzeichnis() : installierteDatenVon(programmOrdner);
}

}  // namespace varnelo::platform
