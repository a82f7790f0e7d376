/*
 * Adapts the shared button row for the register series dialogs and turns database errors into a
 * message and a false result.
 */
#include "controls/Dialogteile.h"

#include <QDialog>
#include <QPushButton>

#include "controls/Dialogknoepfe.h"
#include "controls/Hilfeaufruf.h"
#include "platform/programmtexte/Meldungen.h"
#include "storage/Datenbankfehler.h"

namespace varnelo {

QWidget* knoepfeMitAbbrechen(QDialog* dialog, std::function<void()> ok, const QString& thema) {
  QWidget* zeile = dialogknoepfe(dialog, std::move(ok), [thema] { rufeHilfeThema(thema); });
  zeile->findChild<QPushButton*>(QStringLiteral("2"))->setText(QStringLiteral("Abbrechen"));
  return zeile;
}

// Other exception types pass through to the caller, and whatever the step did before throwing is
// not undone here.
bool mitEnginefehler(const std::function<void()>& schritt) {
  try {
    schritt();
    return true;
  } catch (const storage::Datenbankfehler& fehler) {
    zeigeFehler(fehler);
    return false;
  }
}

}  // namespace varnelo
