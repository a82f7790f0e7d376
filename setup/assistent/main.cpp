// The installation wizard. It runs in the folder of the installation medium.
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "setup/assistent/Setupablauf.h"
#include "platform/Sprache.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  varnelo::deutscheOberflaeche(app);
  varnelo::setup::Setupablauf ablauf(QDir::currentPath().toStdString());
  QObject::connect(&ablauf, &varnelo::setup::Setupablauf::ende, &app,
                   [] { QTimer::singleShot(0, [] { QApplication::exit(0); }); });
  if (!ablauf.starten()) return 0;
  return app.exec();
}
