// The command table that menus, tool bar, keys, context help and dispatch are built from.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QList>
#include <filesystem>
#include <set>

#include "Befehlstabelle.h"

namespace varnelo::test {

// A second row of a number would never be reached; two buttons on one place hide one.
TEST(Befehlstabelle, JedeNummerUndJederSymbolplatzEinmal) {
  std::set<int> nummern, plaetze;
  for (const app::Befehl& zeile : app::befehlstabelle()) {
    EXPECT_TRUE(nummern.insert(zeile.nummer).second) << zeile.nummer;
    if (zeile.symbolplatz > 0) {
      EXPECT_TRUE(plaetze.insert(zeile.symbolplatz).second) << zeile.nummer;
    }
    EXPECT_EQ(zeile.symbolplatz > 0, zeile.symbol != nullptr) << zeile.nummer;
  }
}

// A misspelt page would show the help's "page missing" message instead of the command's topic.
TEST(Befehlstabelle, JedeHilfeseiteIstEineSeiteDerHilfe) {
  const std::filesystem::path seiten = std::filesystem::path(VARNELO_QUELLORDNER) / "data/help/seiten";
  for (const app::Befehl& zeile : app::befehlstabelle())
    if (zeile.hilfeseite) {
      EXPECT_TRUE(std::filesystem::exists(seiten / std::filesystem::u8path(zeile.hilfeseite))) << zeile.hilfeseite;
    }
  EXPECT_EQ(app::hilfeseiteFuerBefehl(0x10000u + 32806u), QStringLiteral("Neu.htm"));
  EXPECT_EQ(app::hilfeseiteFuerBefehl(12345u), QStringLiteral("Inhalt.htm"));
}

// A key name Qt does not know gives no key at all, silently.
TEST(Befehlstabelle, JedeTasteIstEineTaste) {
  for (const app::Befehl& zeile : app::befehlstabelle()) {
    if (!zeile.tasten) continue;
    const QString text = QString::fromLatin1(zeile.tasten);
    const QList<QKeySequence> tasten = QKeySequence::listFromString(text);
    ASSERT_EQ(tasten.size(), text.count(QLatin1Char(';')) + 1) << zeile.tasten;
    for (const QKeySequence& taste : tasten) {
      ASSERT_EQ(taste.count(), 1) << zeile.tasten;
      EXPECT_NE(taste[0].key(), Qt::Key_unknown) << zeile.tasten;
    }
  }
}

}  // namespace varnelo::test
