// The uninstall wizard: removes an installation by the log that setup wrote.
#include <QApplication>

#include "controls/Bildschirmpassung.h"
#include "platform/texte/Sprache.h"
#include "uninstall/assistent/CDeinstallationsWizard.h"
#include "uninstall/kern/Deinstallation.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  varnelo::platform::deutscheOberflaeche(app);
  varnelo::controls::passeFensterImmerAn();
  varnelo::uninstall::Hintergrund hintergrund;
  hintergrund.show();
  const varnelo::uninstall::Deinstallation deinstallation;
  varnelo::uninstall::CDeinstallationsWizard assistent(deinstallation, &hintergrund);
  assistent.setWindowFlag(Qt::Dialog);
  // "Fertig stellen" comes only after the removal: then the uninstaller goes too.
  if (assistent.exec() == QDialog::Accepted)
    deinstallation.entferneSichSelbst(QCoreApplication::applicationFilePath().toStdString());
  return 0;
}
