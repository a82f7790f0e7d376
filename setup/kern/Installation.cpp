#include "Installation.h"

#include "platform/kern/Deinstallationsprotokoll.h"
#include "platform/desktop/Installationsdatei.h"
#include "platform/desktop/Paketinstallation.h"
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
    platform::Installationsdatei::imOrdner(ergebnis.zielOrdner).schreibeProgrammOrdner(platform::mitTrenner(ergebnis.zielOrdner));
  }

  protokoll.schreibeZiel(ergebnis.zielOrdner, gruppe);
  schreibeInstallationsnachweis(konfiguration.produkt(), ergebnis.zielOrdner);
  schreibeWerkzeugeinstellungen(konfiguration.produkt(), ergebnis.zielOrdner, konfiguration.videoHilfe());
  ergebnis.gruppeAngelegt = legeProgrammgruppeAn(konfiguration, ergebnis.zielOrdner, gruppe);
  legeDesktopVerknuepfungAn(konfiguration, ergebnis.zielOrdner);
  return ergebnis;
}

}  // namespace varnelo::setup
