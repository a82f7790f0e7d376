/*
 * Shows a fixed completion text as the last page and, once the finish button is pressed, a closing
 * notice before the wizard ends as accepted.
 */
#include "CFertig.h"

#include <QLabel>

#include "platform/meldungsdienst/Meldungsdienst.h"
#include "uninstall/kern/Deinstallationstexte.h"

namespace varnelo::uninstall {

CFertig::CFertig() : Deinstallationsseite(310, 4) {
  textFeld(1001,
           QStringLiteral(
               "Der Deinstallations Wizard hat die Deinstallation des Programms auf Ihrem Rechner abgeschlossen!"));
  inhalt()->addStretch();
  setFinalPage(true);
}

bool CFertig::validatePage() {
  platform::meldungen().hinweis(text(153), text(103));
  return true;
}

}  // namespace varnelo::uninstall
