#include "Programmgruppe.h"

#include "platform/desktop/Systemordner.h"
#include "platform/kern/Pfade.h"
#include "setup/kern/Setuptexte.h"

namespace varnelo::setup {
namespace {

// The program symbol that the medium's program tree brings along, as it lies in the target.
std::string programmSymbol(const Setupkonfiguration& konfiguration, const std::string& ziel) {
  constexpr const char* datei = "Varnelo.svg";
  return platform::dateiExistiert(konfiguration.medienPfad(std::string("EXE/") + datei))
             ? konfiguration.installierteDatei(ziel, datei)
             : std::string();
}

}  // namespace

std::vector<platform::Starter> gruppeneintraege(const Setupkonfiguration& konfiguration,
                                                const std::string& zielOrdner) {
  const Produktzeile& produkt = konfiguration.produkt();
  const std::string ziel = platform::mitTrenner(zielOrdner);
  struct Zeile {
    std::string datei;
    std::string ordner;
    std::string titel;
    bool dokument;
  };
  const std::vector<Zeile> tabelle = {
      {produkt.programmDatei(), ziel, produkt.anzeigeName, false},
      {textU8(135), ziel, textU8(209), true},
      {platform::ausfuehrbarerDateiname(textU8(118)), ziel, textU8(119), false},
      {platform::ausfuehrbarerDateiname(textU8(116)), ziel, textU8(113), false},
      {platform::ausfuehrbarerDateiname(textU8(136)), ziel, textU8(137), false},
      {produkt.deinstallationsDatei(), platform::windowsOrdner(), textU8(157), false},
  };
  std::vector<platform::Starter> eintraege;
  for (const Zeile& zeile : tabelle) {
    if (!platform::dateiExistiert(konfiguration.medienPfad("EXE/" + zeile.datei))) continue;
    const bool programm = zeile.datei == produkt.programmDatei();
    // From the package every item is the packaged file, started in its own folder.
    const std::string datei =
        konfiguration.ausPaket() ? konfiguration.installierteDatei(ziel, zeile.datei) : zeile.ordner + zeile.datei;
    const std::string ordner = konfiguration.ausPaket() ? platform::ordnerTeil(datei) : zeile.ordner;
    eintraege.push_back({zeile.titel, datei, ordner, "", zeile.dokument,
                         programm ? programmSymbol(konfiguration, ziel) : std::string()});
  }
  return eintraege;
}

bool legeProgrammgruppeAn(const Setupkonfiguration& konfiguration, const std::string& zielOrdner,
                          const std::string& gruppe) {
  const bool angelegt = platform::legeProgrammgruppeAn(gruppe);
  for (const platform::Starter& starter : gruppeneintraege(konfiguration, zielOrdner))
    fuegeGruppeneintragHinzu(gruppe, starter);
  return angelegt;
}

std::string desktopVerknuepfung(const Setupkonfiguration& konfiguration) {
  return platform::desktopStarterDatei(konfiguration.desktopName());
}

void legeDesktopVerknuepfungAn(const Setupkonfiguration& konfiguration, const std::string& zielOrdner) {
  const Produktzeile& produkt = konfiguration.produkt();
  const std::string ziel = platform::mitTrenner(zielOrdner);
  // The program file keeps its letter case: file names on this system are case-sensitive.
  const std::string programm = konfiguration.installierteDatei(ziel, produkt.programmDatei());
  platform::schreibeStarter(desktopVerknuepfung(konfiguration),
                            {konfiguration.desktopName(), programm, platform::ordnerTeil(programm),
                             textU8(produkt.tagline), false, programmSymbol(konfiguration, ziel)});
}

}  // namespace varnelo::setup
