#include "Anwendung.h"

#include "controls/Bildschirmpassung.h"
#include "controls/Kombizugang.h"
#include "editor/model/Anwendungszustand.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/texte/Sprache.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::app {

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Varnelo_Server_Demo"));
  setApplicationVersion(QStringLiteral("1.1.004"));
  // The desktop entry of the package: desktops take the window's icon and name from it.
  setDesktopFileName(QStringLiteral("de.varnelo.Etiketten"));
  setAttribute(Qt::AA_DontShowIconsInMenus);
  // Stored values never depend on the locale (see platform/Zahlen).
  platform::deutscheOberflaeche(*this);
  controls::meldeKombizugangAn();
  controls::passeFensterImmerAn();
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis) {
  try {
    return QApplication::notify(empfaenger, ereignis);
  } catch (const storage::Datenbankfehler& fehler) {
    platform::zeigeFehler(fehler, QString::fromStdString(editor::anwendung().programmTitel));
    return false;
  }
}

}  // namespace varnelo::app
