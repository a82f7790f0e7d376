#include "Installationskopie.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/desktop/Systemordner.h"
#include "platform/kern/Deinstallationsprotokoll.h"
#include "platform/kern/Pfade.h"
#include "setup/kern/Bildarchiv.h"
#include "setup/kern/Erweitern.h"

namespace fs = std::filesystem;

namespace varnelo::setup {

namespace {

long zaehle(const std::string& ordner) {
  long anzahl = 0;
  for (const auto& eintrag : platform::sortierteEintraege(ordner)) {
    std::error_code fehler;
    const auto status = eintrag.symlink_status(fehler);
    if (fehler) continue;
    const std::string name = eintrag.path().filename().string();
    if (fs::is_directory(status)) {
      if (name[0] != '.') anzahl += zaehle(eintrag.path().string());
      continue;
    }
    ++anzahl;
  }
  return anzahl;
}

bool istBenutzerdatei(const std::string& name) { return name == "Users.db" || name == "Users.mdb"; }

}  // namespace

Installationskopie::Installationskopie(const Setupkonfiguration& konfiguration, std::string zielOrdner,
                                       platform::Deinstallationsprotokoll& protokoll, Kopierbeobachter& beobachter)
    : konfiguration_(konfiguration),
      ziel_(platform::mitTrenner(std::move(zielOrdner))),
      protokoll_(protokoll),
      beobachter_(beobachter) {}

std::string Installationskopie::medienOrdner(const std::string& name) const { return konfiguration_.medienPfad(name); }

void Installationskopie::legeZielOrdnerAn() {
  const std::string pfad = ziel_.substr(0, ziel_.size() - 1);
  for (std::size_t stelle = pfad.find('/', 1); stelle != std::string::npos; stelle = pfad.find('/', stelle + 1)) {
    std::error_code fehler;
    if (fs::create_directory(pfad.substr(0, stelle), fehler)) protokoll_.ordner(pfad.substr(0, stelle));
  }
  std::error_code fehler;
  fs::create_directory(pfad, fehler);
  protokoll_.ordner(pfad);
}

long erwarteteDateien(const Setupkonfiguration& konfiguration) {
  const long anzahl = konfiguration.dateiAnzahl();
  if (anzahl != -1) return anzahl;
  long gesamt = zaehle(konfiguration.medienPfad("exe"));
  if (platform::ordnerExistiert(konfiguration.medienPfad("Bilder")))
    gesamt += zaehle(konfiguration.medienPfad("Bilder"));
  return gesamt;
}

void Installationskopie::baumKopieren(const std::string& quelle, const std::string& ziel) {
  const std::string von = platform::mitTrenner(quelle);
  const std::string nach = platform::mitTrenner(ziel);
  for (const auto& eintrag : platform::sortierteEintraege(von)) {
    const std::string name = eintrag.path().filename().string();
    if (name[0] == '.') continue;
    std::error_code fehler;
    if (eintrag.is_directory(fehler)) {
      fs::create_directory(nach + name, fehler);
      protokoll_.ordner(nach + name);
      beobachter_.zeigeName(name);
      baumKopieren(von + name, nach + name);
      continue;
    }
    if (name.size() < 3) continue;
    const bool kopieren =
        !(istBenutzerdatei(name) && fs::exists(nach + name, fehler)) || beobachter_.ueberschreiben(name);
    if (kopieren) {
      beobachter_.zeigeName(name);
      protokoll_.datei(nach + name);
      erweiterndKopieren(von + name, nach + name);
    }
    beobachter_.dateiFertig();
  }
}

void Installationskopie::kopiere() {
  const Produktzeile& produkt = konfiguration_.produkt();
  const std::string windows = platform::windowsOrdner();
  std::error_code fehler;
  fs::create_directories(windows, fehler);
  // The uninstaller goes into the Windows folder, unlogged: it must outlive the removal.
  const std::string deinstallation = windows + produkt.deinstallationsDatei();
  erweiterndKopieren(medienOrdner("EXE/" + produkt.deinstallationsDatei()), deinstallation);

  baumKopieren(medienOrdner("EXE"), ziel_);

  // "Bilder" and "BILDER" name one folder on the medium's file system; the target uses one.
  const std::string bilder = ziel_ + "BILDER";
  if (platform::ordnerExistiert(medienOrdner("Bilder"))) {
    fs::create_directory(bilder, fehler);
    protokoll_.ordner(bilder);
    baumKopieren(medienOrdner("BILDER"), bilder);
  }
  if (platform::ordnerExistiert(medienOrdner("Datenb"))) {
    fs::create_directory(ziel_ + "Datenb", fehler);
    protokoll_.ordner(ziel_ + "Datenb");
    baumKopieren(medienOrdner("Datenb"), ziel_ + "Datenb");
  }
  if (fs::exists(deinstallation, fehler) && fs::file_size(deinstallation, fehler) == 0 && !fehler) {
    fs::remove(deinstallation, fehler);
    erweiterndKopieren(ziel_ + produkt.deinstallationsDatei(), deinstallation);
  }
  const std::string archiv = medienOrdner("BilderZip/Bilder.zip");
  if (platform::dateiExistiert(archiv)) {
    fs::create_directory(bilder, fehler);
    protokoll_.ordner(bilder);
    entpackeArchiv(archiv, bilder, konfiguration_.archivPasswort(), protokoll_);
  }
}

}  // namespace varnelo::setup
