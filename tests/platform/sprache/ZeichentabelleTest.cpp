// A program's string table read from its file, and the filling of its "%s" places.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/texte/Zeichentabelle.h"
#include "tests/support/Dateien.h"

using namespace varnelo;
namespace fs = std::filesystem;

TEST(Zeichentabelle, TexteAusDerDateiMitZeilenumbruchUndEingesetztenWerten) {
  const fs::path datei = fs::temp_directory_path() / ("varnelo_texte_" + std::to_string(::getpid()) + ".txt");
  test::schreibeDatei(datei, "# Kommentar\n"
                             "3006\tDie Hilfeseite %s ist in der Hilfedatei %s nicht enthalten.\n"
                             "109\tName:\\t\\t%s \\nFirma:\\t\\t%s \\n\n"
                             "3000\tSchildtyp: %s\n"
                             "kein Eintrag\n");
  const varnelo::platform::Zeichentabelle tabelle(QString::fromStdString(datei.string()));
  fs::remove(datei);

  EXPECT_EQ(tabelle.text(3000), QStringLiteral("Schildtyp: %s"));
  EXPECT_FALSE(tabelle.enthaelt(1));
  EXPECT_EQ(tabelle.textMit(109, {QStringLiteral("Jörg"), QStringLiteral("Müller & Söhne")}),
            QStringLiteral("Name:\t\tJörg \nFirma:\t\tMüller & Söhne \n"));
  EXPECT_EQ(tabelle.textU8(109).substr(0, 5), "Name:");
}

TEST(Zeichentabelle, JederWertFuelltEineStelleDerReiheNach) {
  const QString zwei = QStringLiteral("Die Hilfeseite %s ist in der Hilfedatei %s nicht enthalten.");
  struct Fall {
    QStringList werte;
    QString ergebnis;
  } faelle[] = {
      {{"a.htm", "/opt/Varnelo.chm"}, "Die Hilfeseite a.htm ist in der Hilfedatei /opt/Varnelo.chm nicht enthalten."},
      // One value fills the first place only; the second stays as the table has it.
      {{"a.htm"}, "Die Hilfeseite a.htm ist in der Hilfedatei %s nicht enthalten."},
      // A value that holds "%s" is shown as it is and takes no later value.
      {{"100%s", "b.chm"}, "Die Hilfeseite 100%s ist in der Hilfedatei b.chm nicht enthalten."},
      {{"a", "b", "c"}, "Die Hilfeseite a ist in der Hilfedatei b nicht enthalten."},
      {{}, zwei},
  };
  for (const Fall& fall : faelle)
    EXPECT_EQ(varnelo::platform::setzeEin(zwei, fall.werte), fall.ergebnis) << fall.werte.join('|').toStdString();
}
