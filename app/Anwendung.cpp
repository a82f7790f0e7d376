#include "Anwendung.h"

#include <QMetaObject>
#include <cstdio>

#include "app/dialoge/CInfo.h"
#include "app/zustand/Programmzustand.h"
#include "controls/Bildschirmpassung.h"
#include "controls/Kombizugang.h"
#include "platform/meldungsdienst/Meldungsdienst.h"
#include "platform/nachladen/Nachladen.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/texte/Sprache.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::app {

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Varnelo_Server_Demo"));
  setApplicationVersion(programmVersion());
  // The desktop entry of the package: desktops take the window's icon and name from it.
  setDesktopFileName(QStringLiteral("de.varnelo.Etiketten"));
  setAttribute(Qt::AA_DontShowIconsInMenus);
  // Stored values never depend on the locale (see platform/Zahlen).
  platform::deutscheOberflaeche(*this);
  // A module is loaded while a label is drawn: its message waits until the drawing is done.
  platform::setzeNachlademelder([](const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    QCoreApplication* qt = QCoreApplication::instance();
    if (!qt) return;
    const QString meldung = QString::fromStdString(text);
    QMetaObject::invokeMethod(
        qt,
        [meldung] {
          platform::meldungen().meldeMit(meldung, QString::fromStdString(anwendung().programmTitel),
                                         platform::Meldungsdienst::Symbol::Ausrufezeichen);
        },
        Qt::QueuedConnection);
  });
  controls::meldeKombizugangAn();
  controls::passeFensterImmerAn();
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis) {
  try {
    return QApplication::notify(empfaenger, ereignis);
  } catch (const storage::Datenbankfehler& fehler) {
    platform::zeigeFehler(fehler, QString::fromStdString(anwendung().programmTitel));
    return false;
  }
}

}  // namespace varnelo::app
