#include "Installation.h"

#include "platform/desktop/Installationsdatei.h"
#include "platform/desktop/Paketinstallation.h"
#include "platform/desktop/Startmenue.h"
#include "platform/kern/Deinstallationsprotokoll.h"
#include "platform/kern/Pfade.h"
#include "setup/kern/Installationsdateien.h"
#include "setup/kern/Programmgruppe.h"

namespace varnelo::setup {

Installationsergebnis installiere(const Setupkonfiguration& konfiguration, const std::string& zielOrdner,
                                  const std::string& gruppe, platform::Deinstallationsprotokoll& protokoll,
                                  Kopierbeobachter& beobachter) {
  Installationskopie kopie(konfiguration, zielOrdner, protokoll, beobachter);
  Installationsergebnis ergebnis;
  ergebnis.zielOrdner = kopie.zielOrdner();
  if (konfiguration.ausPaket()) {
    // The packaged programs stay where the package put them; the target folder is the one
    // where the packaged label program keeps its inst.ini.
    platform::legeBenutzerordnerAn(ergebnis.zielOrdner);
    platform::Installationsdatei::imOrdner(ergebnis.zielOrdner).schreibeProgrammOrdner(konfiguration.paketProgramme());
  } else {
    kopie.legeZielOrdnerAn();
    kopie.kopiere();
    platform::Installationsdatei::imOrdner(ergebnis.zielOrdner)
        .schreibeProgrammOrdner(platform::mitTrenner(ergebnis.zielOrdner));
  }

  protokoll.schreibeZiel(ergebnis.zielOrdner, gruppe);
  schreibeInstallationsnachweis(konfiguration.produkt(), ergebnis.zielOrdner);
  schreibeWerkzeugeinstellungen(konfiguration.produkt(), ergebnis.zielOrdner, konfiguration.videoHilfe());
  // The menu and desktop folders that only the group and the link bring into being go into the
  // log, so that the uninstaller removes them again once it has emptied them.
  std::vector<std::string> neueOrdner;
  for (const std::string& ordner : platform::shellOrdner())
    if (!platform::ordnerExistiert(ordner)) neueOrdner.push_back(ordner);
  ergebnis.gruppeAngelegt = legeProgrammgruppeAn(konfiguration, ergebnis.zielOrdner, gruppe);
  legeDesktopVerknuepfungAn(konfiguration, ergebnis.zielOrdner);
  for (const std::string& ordner : neueOrdner)
    if (platform::ordnerExistiert(ordner)) protokoll.ordner(ordner);
  return ergebnis;
}

}  // namespace varnelo::setup
