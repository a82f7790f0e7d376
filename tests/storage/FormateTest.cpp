// Reads of sheet geometry, catalogue and brand list, and the field-box write.
#include "TestHilfe.h"
#include "storage/Formatdaten.h"
#include "storage/Formate.h"

namespace varnelo::storage::test {

using platform::operator""_mm;
namespace {

using Texte = std::vector<std::string>;

class FormateTest : public Ordnertest {
 protected:
  void SetUp() override {
    Ordnertest::SetUp();
    format_ = pfad("Format.mdb");
    Datenbank::erstellen(format_, "q2w7e4t9%\xC3\xB6");
    Datenbank db(format_, Oeffnungsmodus::GeteiltSchreiben);
    fuelleTabelle(
        db, "Bogen",
        {"Aufkleber_Anzahl", "Bogen_W", "Bogen_H", "Bogen_Name", "Bogen_ArikelNr", "Bogen_Ausrichtung", "Bogen_Farbe"},
        {{"21", "297.5", "210.0", "Register A-Z", "", "2", "16777215"}});
    Zeilen aufkleber;
    for (int i = 0; i < 21; ++i)
      aufkleber.push_back({"5", "1", std::to_string(7 + i) + ".5", "", "63.5", " 38.1mm", "0", "Feld", "3.0"});
    fuelleTabelle(db, "Aufkleber",
                  {"Feld_Anzahl", "Anzahl_Logos", "Aufkleber_X", "Aufkleber_Y", "Aufkleber_W", "Aufkleber_H",
                   "Aufkleber_Type", "Aufkleber_Feld_Type", "Aufkleber_Ecke"},
                  aufkleber);
    fuelleTabelle(db, "Feld", {"Feld_X", "Feld_Y", "Feld_W", "Feld_H", "Feld_Eigenschaften"},
                  {{"1.0", "2.0", "3.0", "4.0", "0"}, {"5.0", "6.0", "7.0", "8.0", "1"}});
    fuelleTabelle(db, "Logos",
                  {"Aufkleber_Logo_X", "Aufkleber_Logo_Y", "Aufkleber_Logo_W", "Aufkleber_Logo_H", "Aufkleber_Name",
                   "Aufkleber_Bild"},
                  {});
  }
  std::string format_;
};

TEST_F(FormateTest, BogenUndAufkleberUmgerechnet) {
  const Bogendaten b = leseBogen(format_);
  EXPECT_EQ(b.aufkleberAnzahl, 21);
  EXPECT_EQ(b.breite.wert(), 297);  // a measure read as an integer
  EXPECT_EQ(b.hoehe.wert(), 210);
  EXPECT_EQ(b.ausrichtung, 2);
  EXPECT_EQ(b.farbe, 16777215);
  EXPECT_EQ(b.name, "Register A-Z");

  Aufkleberposition a;
  ASSERT_TRUE(leseAufkleberposition(format_, 20, a));
  EXPECT_EQ(a.feldAnzahl, 5);
  EXPECT_DOUBLE_EQ(a.x.wert(), 27.5);
  EXPECT_DOUBLE_EQ(a.y.wert(), 0.0);  // empty text
  EXPECT_DOUBLE_EQ(a.w.wert(), 63.5);
  EXPECT_DOUBLE_EQ(a.h.wert(), 38.1);  // leading blank and trailing text as atof reads them
  EXPECT_THROW(leseAufkleberposition(format_, 21, a), Datenbankfehler);
  EXPECT_THROW(leseAufkleberposition(format_, 25, a), Datenbankfehler);
}

TEST_F(FormateTest, LeereTabellen) {
  Logobox logo;
  logo.name = "unberührt";
  EXPECT_FALSE(leseLogobox(format_, 0, logo));
  EXPECT_EQ(logo.name, "unberührt");
  EXPECT_FALSE(schreibeFeldbox(format_, "Logos", 0, Feldbox{}));
  {
    Datenbank db(format_, Oeffnungsmodus::GeteiltSchreiben);
    Ergebnismenge m = db.abfrage("Bogen");
    m.loeschen();
  }
  EXPECT_THROW(leseBogen(format_), Datenbankfehler);  // no first row
}

TEST_F(FormateTest, FeldboxSchreibenUndLesen) {
  Feldbox f;
  ASSERT_TRUE(leseFeldbox(format_, "Feld", 1, f));
  EXPECT_EQ(f.eigenschaften, 1);
  EXPECT_DOUBLE_EQ(f.h.wert(), 8.0);
  EXPECT_TRUE(schreibeFeldbox(format_, "Feld", 1, Feldbox{12.25_mm, 5_mm, 40.04_mm, 9.96_mm, 1}));
  EXPECT_EQ(spalteVon(format_, "Feld", "Feld_X"), (Texte{"1.0", "12.2"}));
  EXPECT_EQ(spalteVon(format_, "Feld", "Feld_W"), (Texte{"3.0", "40.0"}));
  EXPECT_EQ(spalteVon(format_, "Feld", "Feld_H"), (Texte{"4.0", "10.0"}));
  EXPECT_EQ(spalteVon(format_, "Feld", "Feld_Eigenschaften"), (Texte{"0", "1"}));
  EXPECT_THROW(schreibeFeldbox(format_, "Feld", 2, Feldbox{}), Datenbankfehler);
  EXPECT_THROW(leseFeldbox(format_, "Fehlt", 0, f), Datenbankfehler);
}

// The whole format in one read gives what the single reads give, rows past the end and empty
// tables included; the shared read follows a field box the program writes and a file replaced
// under it.
TEST_F(FormateTest, FormatdatenWieDieEinzelnenLesungenUndNachAenderungNeu) {
  const std::shared_ptr<const Formatdaten> f = formatdaten(format_);
  EXPECT_EQ(f->bogen.aufkleberAnzahl, leseBogen(format_).aufkleberAnzahl);
  EXPECT_EQ(f->bogen.name, "Register A-Z");
  ASSERT_EQ(f->aufkleber.size(), 21u);
  Aufkleberposition a, b;
  ASSERT_TRUE(f->position(20, a));
  ASSERT_TRUE(leseAufkleberposition(format_, 20, b));
  EXPECT_DOUBLE_EQ(a.x.wert(), b.x.wert());
  EXPECT_DOUBLE_EQ(a.h.wert(), b.h.wert());
  EXPECT_EQ(a.feldAnzahl, b.feldAnzahl);
  EXPECT_THROW(f->position(21, a), Datenbankfehler);
  Logobox logo;
  logo.name = "unberührt";
  EXPECT_FALSE(f->logo(0, logo));
  EXPECT_EQ(logo.name, "unberührt");
  EXPECT_EQ(formatdaten(format_), f) << "one read shared while the file stays as it was";

  ASSERT_TRUE(schreibeFeldbox(format_, "Feld", 1, Feldbox{12.25_mm, 5_mm, 40.04_mm, 9.96_mm, 0}));
  Feldbox feld;
  ASSERT_TRUE(formatdaten(format_)->feld(1, feld));
  EXPECT_DOUBLE_EQ(feld.x.wert(), 12.2);
  EXPECT_EQ(feld.eigenschaften, 0);

  // Another workstation replaces the file: the next read sees its sheet.
  {
    Datenbank db(format_, Oeffnungsmodus::GeteiltSchreiben);
    db.abfrage("Bogen").schreiben("Bogen_Name", "Register 1-31");
  }
  EXPECT_EQ(formatdaten(format_)->bogen.name, "Register 1-31");
  EXPECT_EQ(f->bogen.name, "Register A-Z") << "a read in use stays as it was";
}

TEST_F(FormateTest, KatalogUndMarken) {
  const std::string katalog = pfad("Database.mdb");
  legeDateiAn(katalog, "Formate", {"Name", "Bezeichnung"},
              {{"ord_breit.mdb", "Ordnerrücken breit"}, {"ord_schmal.mdb", "Ordnerrücken schmal"}});
  EXPECT_EQ(zaehleSchildtypen(katalog), 2);
  std::string name = "alt", bezeichnung;
  ASSERT_TRUE(leseSchildtyp(katalog, 1, name, bezeichnung));
  EXPECT_EQ(name, "ord_schmal.mdb");
  EXPECT_EQ(bezeichnung, "Ordnerrücken schmal");
  ASSERT_TRUE(findeSchildtyp(katalog, "ORDNERRÜCKEN BREIT", name));
  EXPECT_EQ(name, "ord_breit.mdb");
  EXPECT_FALSE(findeSchildtyp(katalog, "Ordnerrücken", name));
  EXPECT_EQ(name, "ord_breit.mdb");
  Texte liste;
  ASSERT_TRUE(listeSchildtypen(katalog, liste));
  EXPECT_EQ(liste, (Texte{"Ordnerrücken breit", "Ordnerrücken schmal"}));

  const std::string leer = pfad("leer.mdb");
  legeDateiAn(leer, "Formate", {"Name", "Bezeichnung"}, {});
  EXPECT_EQ(zaehleSchildtypen(leer), 0);
  EXPECT_FALSE(listeSchildtypen(leer, liste));
  EXPECT_EQ(liste.size(), 2u);
  EXPECT_FALSE(leseSchildtyp(leer, 0, name, bezeichnung));

  const std::string marken = pfad("Marken.mdb");
  legeDateiAn(marken, "Marken", {"Markenname", "Verzeichnis", "Text"},
              {{"Kestra", "Kestra\\", "Ordnerrücken von Kestra"}, {"Zweckform", "Zweckform\\", "Etiketten"}});
  {
    Datenbank db(marken, Oeffnungsmodus::GeteiltSchreiben);
    fuelleTabelle(db, "ProgrammName", {"Name"}, {{"Varnelo"}, {"zweiter"}});
    fuelleTabelle(db, "DefaultStartMarke", {"Name"}, {});
  }
  std::string verzeichnis, text;
  ASSERT_TRUE(findeMarke(marken, "Zweckform", verzeichnis, text));
  EXPECT_EQ(verzeichnis, "Zweckform\\");
  EXPECT_EQ(text, "Etiketten");
  EXPECT_FALSE(findeMarke(marken, "Avery", verzeichnis, text));
  EXPECT_EQ(leseProgrammname(marken), "Varnelo");
  EXPECT_THROW(leseDefaultStartMarke(marken), Datenbankfehler);
}

}  // namespace
}  // namespace varnelo::storage::test
