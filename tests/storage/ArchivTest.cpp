// Rows of Inhalt_Feld: attribute lists, stored fields by the marker method, deletes, templates.
#include "TestHilfe.h"
#include "storage/Archiv.h"

namespace varnelo::storage::test {
namespace {

using Texte = std::vector<std::string>;

TEST(Attributliste, SchreibenUndLesen) {
  Feldattribute a;
  a.typ = 3;
  a.ausrichtung = 1;
  a.serie = "Registerserien,12-teilig";
  EXPECT_EQ(attributlisteSchreiben(a), "3;0;1;Registerserien,12-teilig;0; ");

  Feldattribute gelesen;
  ASSERT_TRUE(attributlisteLesen("3;0;1;Registerserien,12-teilig;0; ", gelesen));
  EXPECT_EQ(gelesen.typ, 3);
  EXPECT_EQ(gelesen.jahrKurz, 0);
  EXPECT_EQ(gelesen.ausrichtung, 1);
  EXPECT_EQ(gelesen.serie, "Registerserien,12-teilig");
  EXPECT_EQ(gelesen.drehung, 0);
  ASSERT_TRUE(attributlisteLesen("2;1;2;;1;", gelesen));
  EXPECT_EQ(gelesen.jahrKurz, 1);
  EXPECT_EQ(gelesen.drehung, 1);
  EXPECT_EQ(gelesen.serie, "");

  for (const char* ungueltig : {"", "xxx", "1;0;1;Serie;0"}) {
    SCOPED_TRACE(ungueltig);
    Feldattribute bleibt = a;
    EXPECT_FALSE(attributlisteLesen(ungueltig, bleibt));
    EXPECT_EQ(bleibt.serie, a.serie);
    EXPECT_EQ(bleibt.typ, 3);
  }
}

class ArchivTest : public Ordnertest {
 protected:
  void SetUp() override {
    Ordnertest::SetUp();
    archiv_ = pfad("D_Format.mdb");
  }
  Feldattribute attribute(int typ) {
    Feldattribute a;
    a.typ = typ;
    return a;
  }
  std::string archiv_;
};

TEST_F(ArchivTest, NeuesEtikettBekommtEineZeile) {
  legeArchivAn(archiv_, 3, {{"alt"}});
  int nummer = -1;
  for (int feld = 0; feld < 3; ++feld)
    nummer = schreibeGespeichertesFeld(archiv_, feld, nummer, "Text " + std::to_string(feld),
                                       attribute(feld), "Arial;0;-16;700;0;0;0;0; ");
  EXPECT_EQ(nummer, 1);
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_1"), (Texte{"alt", "Text 0"}));
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_3"), (Texte{"", "Text 2"}));
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Type_1")[1], "0;0;0;;0; ");
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Font_2")[1], "Arial;0;-16;700;0;0;0;0; ");

  // Storing again overwrites the row and appends nothing.
  EXPECT_EQ(schreibeGespeichertesFeld(archiv_, 1, 1, "geändert", attribute(2), "f"), 1);
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_2"), (Texte{"", "geändert"}));

  GespeichertesFeld feld;
  ASSERT_TRUE(leseGespeichertesFeld(archiv_, 1, 1, feld));
  EXPECT_EQ(feld.text, "geändert");
  EXPECT_EQ(feld.attribute.typ, 2);
  EXPECT_EQ(feld.schriftliste, "f");
  // An empty attribute list keeps what the caller has.
  feld.attribute.serie = "bleibt";
  ASSERT_TRUE(leseGespeichertesFeld(archiv_, 0, 1, feld));
  EXPECT_EQ(feld.attribute.serie, "bleibt");
  EXPECT_EQ(feld.text, "");
}

TEST_F(ArchivTest, FremderMarkerWirdNichtUeberschrieben) {
  legeArchivAn(archiv_, 1, {{"halb gespeichert", "xxx"}});
  EXPECT_EQ(schreibeGespeichertesFeld(archiv_, 0, -1, "neu", attribute(0), ""), 1);
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Type_1"), (Texte{"xxx", "0;0;0;;0; "}));
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_1"), (Texte{"halb gespeichert", "neu"}));
}

TEST_F(ArchivTest, LeeresArchivUndFehlendeSpalten) {
  legeArchivAn(archiv_, 1);
  EXPECT_EQ(schreibeGespeichertesFeld(archiv_, 0, 0, "x", attribute(0), ""), 0);
  GespeichertesFeld feld;
  EXPECT_FALSE(leseGespeichertesFeld(archiv_, 0, 0, feld));
  EXPECT_FALSE(loescheGespeicherteZeile(archiv_, 0));
  EXPECT_EQ(schreibeGespeichertesFeld(archiv_, 0, -1, "erste", attribute(0), ""), 0);
  // A field index beyond the table's columns is an engine error.
  EXPECT_THROW(schreibeGespeichertesFeld(archiv_, 1, 0, "x", attribute(0), ""), Datenbankfehler);
  EXPECT_THROW(leseGespeichertesFeld(archiv_, 0, 1, feld), Datenbankfehler);
  EXPECT_THROW(schreibeGespeichertesFeld(archiv_, 0, 1, "x", attribute(0), ""), Datenbankfehler);
  EXPECT_THROW(schreibeGespeichertesFeld(pfad("fehlt.mdb"), 0, -1, "x", attribute(0), ""), Datenbankfehler);
}

TEST_F(ArchivTest, LoeschenVerschiebtSpaetereZeilen) {
  legeArchivAn(archiv_, 1, {{"r0"}, {"r1"}, {"r2"}, {"r3"}, {"r4"}});
  EXPECT_TRUE(loescheGespeicherteZeile(archiv_, 2));
  GespeichertesFeld feld;
  ASSERT_TRUE(leseGespeichertesFeld(archiv_, 2, 0, feld));
  EXPECT_EQ(feld.text, "r3");
  ASSERT_TRUE(leseGespeichertesFeld(archiv_, 3, 0, feld));
  EXPECT_EQ(feld.text, "r4");
  EXPECT_TRUE(loescheGespeicherteZeile(archiv_, 0));
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_1"), (Texte{"r1", "r3", "r4"}));
  EXPECT_THROW(loescheGespeicherteZeile(archiv_, 3), Datenbankfehler);
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_1").size(), 3u);
}

TEST_F(ArchivTest, Vorlagen) {
  const std::string vorlagen = pfad("V_Format.mdb");
  legeArchivAn(vorlagen, 1);
  Texte liste{"bleibt"};
  EXPECT_EQ(findeVorlage(vorlagen, "Jahr"), -1);
  EXPECT_EQ(listeVorlagen(vorlagen, liste), 0);
  EXPECT_EQ(liste, Texte{"bleibt"});
  {
    Datenbank db(vorlagen, Oeffnungsmodus::Exklusiv);
    Ergebnismenge m = db.abfrage("Inhalt_Feld");
    for (const char* name : {"Ordner 2024", "Jahr", "Jahr"}) {
      m.anhaengen();
      m.letzteZeile();
      m.schreiben("Aufkleber_Vorlage", name);
    }
  }
  EXPECT_EQ(findeVorlage(vorlagen, "Jahr"), 1);
  EXPECT_EQ(findeVorlage(vorlagen, "jahr"), 1);
  EXPECT_EQ(findeVorlage(vorlagen, "Monat"), -1);
  EXPECT_EQ(listeVorlagen(vorlagen, liste), 3);
  EXPECT_EQ(liste, (Texte{"Ordner 2024", "Jahr", "Jahr"}));
}

}  // namespace
}  // namespace varnelo::storage::test
