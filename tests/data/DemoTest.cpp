// The demo sheet and its stored labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Sqlcipher.h"
#include "tests/support/Muster.h"

namespace varnelo::daten::test {
namespace {

// Checks that the demo sheet shares its geometry with a Kestra type and that its stored labels are
// well formed and fit that geometry. The demo's sheet name is the link: it is looked up among the
// Bezeichnung values of the Kestra catalogue, and the Name in that row is the file whose tables
// must match. The second test joins three databases: label contents from D_Demostart.mdb, field
// boxes from Demostart.mdb and register series from register.mdb. Label columns are numbered from
// 1 but field rows from 0, so column n belongs to row n - 1.
const Tabelle& demoBogen() { return inhalt(datenOrdner() + "Demostart.mdb").tabelle("Bogen"); }

// The Kestra type whose name is the demo's sheet name; empty when there is none.
std::string kestraTypDerDemo() {
  const Tabelle& formate = inhalt(datenOrdner() + "Kestra/Database.mdb").tabelle("Formate");
  for (int i = 0; i < formate.anzahl(); ++i)
    if (formate.wert(i, "Bezeichnung") == demoBogen().wert(0, "Bogen_Name")) return formate.wert(i, "Name");
  return {};
}

// The label program opens the demo on the geometry of this type and stores its labels there.
TEST(Demo, BogenIstEinKestraTypMitGleicherGeometrie) {
  const std::string typ = kestraTypDerDemo();
  // Without a match the path built below would end at the Kestra folder instead of a database.
  ASSERT_FALSE(typ.empty()) << demoBogen().wert(0, "Bogen_Name");
  const Datenbankinhalt& demo = inhalt(datenOrdner() + "Demostart.mdb");
  const Datenbankinhalt& kestra = inhalt(datenOrdner() + "Kestra/" + typ);
  for (const char* t : {"Bogen", "Aufkleber", "Feld", "Logos"}) {
    EXPECT_EQ(demo.tabelle(t).spalten, kestra.tabelle(t).spalten) << t;
    EXPECT_EQ(demo.tabelle(t).zeilen, kestra.tabelle(t).zeilen) << t;
  }
}

// Holds the parts of a Type_ value, whose fourth part is the series: "0;0;1;;0; " gives typ 0,
// jahrKurz 0, ausrichtung 1, an empty serie and drehung 0.
struct Attribute {
  int typ, jahrKurz, ausrichtung, drehung;
  std::string serie;
};

TEST(Demo, GespeicherteSchilderHabenGueltigeFelder) {
  using varnelo::test::ganzerTreffer, varnelo::test::ganzesMuster, varnelo::test::gruppe;
  static const QRegularExpression typeForm = ganzesMuster("([0-3]);([01]);([0-2]);([^;]*);(-?[0-9]+); ");
  static const QRegularExpression fontForm =
      ganzesMuster("([^;]+);([0-9]+);(-?[0-9]+);([0-9]+);([01]);([01]);([01]);([0-9]+); ");
  const Tabelle& schilder = inhalt(datenOrdner() + "D_Demostart.mdb").tabelle("Inhalt_Feld");
  const Tabelle& felder = inhalt(datenOrdner() + "Demostart.mdb").tabelle("Feld");
  const Datenbankinhalt& registerDb = inhalt(datenOrdner() + "register.mdb");
  const Tabelle& serien = registerDb.tabelle("Registernamen");
  ASSERT_GE(schilder.anzahl(), 1);

  bool jahr = false, serie = false, text = false;
  for (int z = 0; z < schilder.anzahl(); ++z) {
    for (int n = 1; n <= felder.anzahl(); ++n) {
      SCOPED_TRACE("Schild " + std::to_string(z) + " Feld " + std::to_string(n));
      const std::string& inhaltText = schilder.wert(z, "Text_" + std::to_string(n));
      const std::string& type = schilder.wert(z, "Type_" + std::to_string(n));
      const std::string& font = schilder.wert(z, "Font_" + std::to_string(n));
      const QRegularExpressionMatch t = ganzerTreffer(type, typeForm);
      // Must stop the test here, since std::stoi below throws on the empty group of a failed
      // match.
      ASSERT_TRUE(t.hasMatch()) << type;
      const QRegularExpressionMatch f = ganzerTreffer(font, fontForm);
      ASSERT_TRUE(f.hasMatch()) << font;
      Attribute a{std::stoi(gruppe(t, 1)), std::stoi(gruppe(t, 2)), std::stoi(gruppe(t, 3)), std::stoi(gruppe(t, 5)),
                  gruppe(t, 4)};

      if (a.typ == 2) {
        EXPECT_TRUE(varnelo::test::passtGanz(inhaltText, "[12][0-9]{3}")) << inhaltText;
        // Only the first label counts for the final expectation, and a flag once set stays set.
        jahr = jahr || z == 0;
      } else {
        EXPECT_EQ(a.jahrKurz, 0);
      }
      if (a.typ == 3) {
        auto namen = serien.spalte("Bezeichnung");
        auto it = std::find(namen.begin(), namen.end(), a.serie);
        // The position in namen serves as the row number below, so end() must not get past this
        // line.
        ASSERT_NE(it, namen.end()) << a.serie;
        // A series field shows its first register, as the assignment leaves it.
        const Tabelle& reg = registerDb.tabelle(serien.wert(static_cast<int>(it - namen.begin()), "Name"));
        // Von "A" and Bis "E" give "A - E"; an empty Bis leaves just "A".
        std::string erstes = reg.wert(0, "Von");
        if (!reg.wert(0, "Bis").empty()) erstes += " - " + reg.wert(0, "Bis");
        EXPECT_EQ(inhaltText, erstes);
        serie = serie || z == 0;
      } else {
        EXPECT_EQ(a.serie, "");
      }
      if (a.typ == 0 && !inhaltText.empty()) text = text || z == 0;

      // An empty text would otherwise still be measured as one line.
      if (inhaltText.empty()) continue;
      // Letters of |height| / 3 mm per line must fit across the field, and the longest line
      // (glyphs about half as wide as high) along it.
      bool senkrecht = felder.wert(n - 1, "Feld_Eigenschaften") == "1";
      double w = alsMass(felder.wert(n - 1, "Feld_W")), h = alsMass(felder.wert(n - 1, "Feld_H"));
      double quer = senkrecht ? w : h, laengs = senkrecht ? h : w;
      double hoehe = std::abs(std::stoi(gruppe(f, 3))) / 3.0;
      int zeilen = 1;
      std::size_t laengste = 0, anfang = 0;
      // Each pass closes one line and the rest is measured after the loop: "AB\r\nCDE" gives a
      // length of 2 here, then 7 - 4 = 3, so two lines and a longest of 3.
      for (std::size_t pos; (pos = inhaltText.find("\r\n", anfang)) != std::string::npos; anfang = pos + 2) {
        ++zeilen;
        laengste = std::max(laengste, pos - anfang);
      }
      laengste = std::max(laengste, inhaltText.size() - anfang);
      // A stored height of -12 means 4 mm per line, so two lines take 8 mm and need a field at
      // least 10 mm across.
      EXPECT_LE(zeilen * hoehe, quer - 2) << inhaltText;
      EXPECT_LE(laengste * hoehe * 0.5, laengs - 2) << inhaltText;
      // Stored line breaks are carriage return and line feed.
      for (std::size_t i = 0; i < inhaltText.size(); ++i)
        if (inhaltText[i] == '\n') {
          EXPECT_TRUE(i > 0 && inhaltText[i - 1] == '\r') << inhaltText;
        }
    }
    EXPECT_EQ(schilder.wert(z, "Aufkleber_Vorlage"), "");
  }
  EXPECT_TRUE(text && jahr && serie) << "the first demo label shows a text, a year and a register series";
}

}  // namespace
}  // namespace varnelo::daten::test
