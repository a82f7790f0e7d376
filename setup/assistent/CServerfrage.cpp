/*
 * Asks whether a server installation follows and settles the data path when it does not. The texts
 * and the checkbox caption are handed to the base page; validatePage() acts on the choice when the
 * user goes on.
 */
#include "CServerfrage.h"

#include <QCheckBox>

#include "platform/desktop/Installationsdatei.h"
#include "setup/assistent/Setupmeldungen.h"
#include "setup/kern/Installationsdateien.h"

namespace varnelo::setup {

CServerfrage::CServerfrage(Setupzustand& zustand)
    : Serverwahlseite(
          320, 184, QStringLiteral("&Serverinstallation"),
          {{1001, QStringLiteral("Wichtig !")},
           {1002, QStringLiteral("Die Installation für den Einsatz eines Einzelplatzes ohne zentrale Datenverwaltung "
                                 "ist abgeschlossen.")},
           {1003, QStringLiteral("Für eine zentrale Datenverwaltung und/oder eine Serverinstallation setzen Sie bitte "
                                 "ein Häkchen bei Serverinstallation und wählen den - weiter - Button.")},
           {1004, QStringLiteral("In den dann folgenden Dialogboxen können Sie die Datenpfade für die Nutzung der "
                                 "gemeinsamen Datenbank,")},
           {1005, QStringLiteral("und für eine Applikation Serverinstallation, die für die CHM - Hilfedateien "
                                 "notwendigen Einstellungen vornehmen.")}},
          zustand) {}

bool CServerfrage::validatePage() {
  // With the box ticked nothing is written here; the data folder page stores the path later.
  if (serverGewaehlt()) return true;
  // Without the tick the data path is the installation folder plus the product's data folder. The
  // two are joined as they stand, so the separator must already be in one of them.
  meldeHinweis(192, 105);
  // The package's label program offers the user's own data directory at its first start.
  if (!zustand_.konfiguration.ausPaket())
    platform::Installationsdatei::imOrdner(zustand_.zielOrdner)
        .schreibeDatenPfad(zustand_.zielOrdner + zustand_.produkt().datenOrdner);
  return true;
}

}  // namespace varnelo::setup
