#include "Installation.h"

#include "setup/kern/Deinstallationsprotokoll.h"
#include "setup/kern/Installationsdateien.h"
#include "setup/kern/Programmgruppe.h"

namespace varnelo::setup {

Installationsergebnis installiere(const Setupkonfiguration& konfiguration, const std::string& zielOrdner,
                                  const std::string& gruppe, Deinstallationsprotokoll& protokoll,
                                  Kopierbeobachter& beobachter) {
  Installationskopie kopie(konfiguration, zielOrdner, protokoll, beobachter);
  Installationsergebnis ergebnis;
  ergebnis.zielOrdner = kopie.zielOrdner();
  kopie.legeZielOrdnerAn();
  kopie.kopiere();
  schreibeProgrammPfad(ergebnis.zielOrdner);

  protokoll.schreibeZiel(ergebnis.zielOrdner, gruppe);
  schreibeInstallationsnachweis(konfiguration.produkt(), ergebnis.zielOrdner);
  schreibeWerkzeugeinstellungen(konfiguration.produkt(), ergebnis.zielOrdner, konfiguration.videoHilfe());
  ergebnis.gruppeAngelegt = legeProgrammgruppeAn(konfiguration, ergebnis.zielOrdner, gruppe);
  legeDesktopVerknuepfungAn(konfiguration, ergebnis.zielOrdner);
  return ergebnis;
}

}  // namespace varnelo::setup
