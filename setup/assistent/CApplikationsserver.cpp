/*
 * Offers the application server installation as a choice on a page whose layout and checkbox come
 * from Serverwahlseite; this class supplies the dialog numbers, the caption and the texts, and
 * adds a hint on leaving.
 */
#include "CApplikationsserver.h"

#include "setup/assistent/Setupmeldungen.h"

namespace varnelo::setup {

CApplikationsserver::CApplikationsserver(Setupzustand& zustand)
    : Serverwahlseite(
          321, 185, QStringLiteral("&Applikation- Serverinstallation"),
          {{1001, QStringLiteral("Wichtig !")},
           {1002, QStringLiteral("Die Installation für den Einsatz einer zentrale Datenverwaltung ist abgeschlossen.")},
           {1003,
            QStringLiteral("Für eine Applikation- Serverinstallation setzen Sie bitte ein Häkchen bei Applikation- "
                           "Serverinstallation und wählen den - weiter - Button.")},
           {1004, QStringLiteral("In der dann folgenden Dialogbox können Sie die, für das kopieren der CHM- "
                                 "Hilfedateien, notwendigen Einstellungen vornehmen.")}},
          zustand) {}

// Leaving without the tick brings up a hint but does not hold the user back: the result is true in
// both cases.
bool CApplikationsserver::validatePage() {
  if (!serverGewaehlt()) meldeHinweis(192, 105);
  return true;
}

}  // namespace varnelo::setup
