// The installation wizard. It runs in the folder of the installation medium. Started with
// "--hilfe <file.chm>" it is the help viewer that a confirmed cancel leaves behind.
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "controls/Bildschirmpassung.h"
#include "controls/Kombizugang.h"
#include "platform/texte/Sprache.h"
#include "setup/assistent/Hilfeprozess.h"
#include "setup/assistent/Setupablauf.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  varnelo::platform::deutscheOberflaeche(app);
  varnelo::controls::meldeKombizugangAn();
  varnelo::controls::passeFensterImmerAn();
  const QString hilfedatei = varnelo::setup::hilfedateiAusArgumenten(QApplication::arguments());
  if (!hilfedatei.isEmpty()) {
    // Ends when the help window, its last window, is closed.
    if (!varnelo::setup::zeigeHilfeAllein(hilfedatei)) return 1;
    return app.exec();
  }
  varnelo::setup::Setupablauf ablauf(QDir::currentPath().toStdString());
  QObject::connect(&ablauf, &varnelo::setup::Setupablauf::ende, &app,
                   [] { QTimer::singleShot(0, [] { QApplication::exit(0); }); });
  if (!ablauf.starten()) return 0;
  return app.exec();
}
