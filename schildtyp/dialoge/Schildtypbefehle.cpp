/*
 * Opens the designer or the list of own types with the data directory and brand of the running
 * program. Both dialogs are modal and live only for the call.
 */
#include "schildtyp/dialoge/Schildtypbefehle.h"

#include "editor/model/Anwendungszustand.h"
#include "platform/meldungsdienst/Meldungsdienst.h"
#include "schildtyp/dialoge/CSchildtypAssistent.h"
#include "schildtyp/dialoge/CSchildtypBearbeiten.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::schildtyp {

void neuerSchildtyp(QWidget* eltern) {
  const editor::Anwendungszustand& app = editor::anwendung();
  CSchildtypAssistent assistent(app.datenVerzeichnis, app.marke.name, eltern);
  assistent.exec();
}

void schildtypBearbeiten(QWidget* eltern) {
  const std::string& daten = editor::anwendung().datenVerzeichnis;
  try {
    // Checked before the dialog opens, so the user gets a hint instead of an empty list. The
    // dialog then reads the types again itself, and a reading error here ends the command.
    if (eigeneSchildtypen(daten).empty()) {
      platform::meldungen().hinweis(
          QStringLiteral("Es gibt noch keine eigenen Schildtypen. Legen Sie einen an mit „Datei – Neuer Schildtyp...“; "
                         "die mitgelieferten Schildtypen lassen sich nicht ändern."),
          QStringLiteral("Schildtyp bearbeiten"));
      return;
    }
  } catch (const storage::Datenbankfehler& e) {
    platform::meldungen().fehler(QString::fromUtf8(e.what()), QStringLiteral("Schildtyp bearbeiten"));
    return;
  }
  CSchildtypBearbeiten dialog(daten, eltern);
  dialog.exec();
}

}  // namespace varnelo::schildtyp
