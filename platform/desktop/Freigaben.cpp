/*
 * Gathers shares from two sources into one list: first the sections of smb.conf in file order,
 * then the user share files in order of their paths. Both readers drop special names and entries
 * without a path, and a source that can't be loaded adds nothing. Equal names are not merged, so a
 * search from the front finds the smb.conf entry first.
 */
#include "Freigaben.h"

// smb.conf and the user share files are INI-shaped; SimpleIni reads them like our settings.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <system_error>

#include "platform/kern/Textvergleich.h"

namespace varnelo::platform {
namespace {

std::string umgebung(const char* name, const char* vorgabe) {
  const char* wert = std::getenv(name);
  // A variable that is set but empty gives an empty string, not the default.
  return wert ? std::string(wert) : std::string(vorgabe);
}

bool istJa(const char* wert) {
  // A missing key arrives as null and counts as no.
  if (!wert) return false;
  const std::string text(wert);
  return gleichOhneGrossKlein(text, "yes") || gleichOhneGrossKlein(text, "true") || text == "1";
}

bool istSonderfreigabe(const std::string& name) {
  // The empty test must come first, since back() needs at least one character. It also drops the
  // nameless section that holds keys standing before the first header.
  return name.empty() || name.back() == '$' || gleichOhneGrossKlein(name, "global") ||
         gleichOhneGrossKlein(name, "homes") || gleichOhneGrossKlein(name, "printers");
}

void ausKonfiguration(const std::string& datei, std::vector<Freigabe>& liste) {
  CSimpleIniA ini;
  ini.SetUnicode(true);
  if (ini.LoadFile(datei.c_str()) < 0) return;
  std::list<CSimpleIniA::Entry> abschnitte;
  ini.GetAllSections(abschnitte);
  // SimpleIni hands out sections sorted by name; this restores their order in the file.
  abschnitte.sort(CSimpleIniA::Entry::LoadOrder());
  for (const auto& abschnitt : abschnitte) {
    const std::string name = abschnitt.pItem;
    if (istSonderfreigabe(name)) continue;
    // Samba accepts "print ok" as another name for "printable", so either one marks a printer.
    if (istJa(ini.GetValue(name.c_str(), "printable", nullptr)) ||
        istJa(ini.GetValue(name.c_str(), "print ok", nullptr)))
      continue;
    const char* pfad = ini.GetValue(name.c_str(), "path", nullptr);
    if (pfad && *pfad) liste.push_back({name, pfad});
  }
}

// Each file of the user share folder holds one share: "path=", "sharename=".
void ausBenutzerfreigaben(const std::string& ordner, std::vector<Freigabe>& liste) {
  std::error_code fehler;
  std::vector<std::string> dateien;
  // With the error code, a missing folder gives an empty loop instead of an exception.
  for (const auto& eintrag : std::filesystem::directory_iterator(ordner, fehler))
    if (eintrag.is_regular_file(fehler)) dateien.push_back(eintrag.path().string());
  // Directory order is unspecified; sorting makes the list the same on each run.
  std::sort(dateien.begin(), dateien.end());
  for (const auto& datei : dateien) {
    CSimpleIniA ini;
    ini.SetUnicode(true);
    if (ini.LoadFile(datei.c_str()) < 0) continue;
    // These files have no section header, so their keys are found under the empty section name.
    const char* pfad = ini.GetValue("", "path", nullptr);
    const char* name = ini.GetValue("", "sharename", nullptr);
    const std::string freigabe = name ? name : std::filesystem::path(datei).filename().string();
    if (pfad && *pfad && !istSonderfreigabe(freigabe)) liste.push_back({freigabe, pfad});
  }
}

}  // namespace

std::vector<Freigabe> freigaben() {
  std::vector<Freigabe> liste;
  ausKonfiguration(umgebung("VARNELO_SAMBA_KONFIGURATION", "/etc/samba/smb.conf"), liste);
  ausBenutzerfreigaben(umgebung("VARNELO_SAMBA_BENUTZERFREIGABEN", "/var/lib/samba/usershares"), liste);
  return liste;
}

}  // namespace varnelo::platform
