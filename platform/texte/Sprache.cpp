/*
 * Makes German the default locale, then loads and installs Qt's German translation.
 */
#include "Sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace varnelo::platform {

bool deutscheOberflaeche(QCoreApplication& anwendung) {
  const QLocale deutsch(QLocale::German, QLocale::Germany);
  QLocale::setDefault(deutsch);
  auto* qtTexte = new QTranslator(&anwendung);
  if (!qtTexte->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete qtTexte;
    return false;
  }
  // installTranslator takes no ownership; the translator lives on as a child of the application.
  return QCoreApplication::installTranslator(qtTexte);
}

}  // namespace varnelo::platform
