#include "Anwendung.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "editor/Anwendungszustand.h"
#include "platform/Meldungen.h"
#include "storage/Datenbankfehler.h"

namespace varnelo {

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Varnelo_Server_Demo"));
  setApplicationVersion(QStringLiteral("1.1.004"));
  // The desktop entry of the package: desktops take the window's icon and name from it.
  setDesktopFileName(QStringLiteral("de.varnelo.Etiketten"));
  setAttribute(Qt::AA_DontShowIconsInMenus);
  // The program speaks German whatever the desktop's language: Qt's own dialog parts, dates
  // and numbers too. Stored values never depend on it (see platform/Zahlen).
  const QLocale deutsch(QLocale::German, QLocale::Germany);
  QLocale::setDefault(deutsch);
  auto* qtTexte = new QTranslator(this);
  if (qtTexte->load(deutsch, QStringLiteral("qtbase"),
                    QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(qtTexte);
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis) {
  try {
    return QApplication::notify(empfaenger, ereignis);
  } catch (const storage::Datenbankfehler& fehler) {
    zeigeFehler(fehler, QString::fromStdString(anwendung().programmTitel));
    return false;
  }
}

}  // namespace varnelo
