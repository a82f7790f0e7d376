// Rows of Inhalt_Feld: attribute lists, stored fields by the marker method, deletes, templates.
#include <filesystem>
#include "TestHilfe.h"

#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Erstellung.h"
#include "storage/Passwort.h"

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

// A field shown as a code is kind 4 with the code's kind where series fields keep their
// series; year and series fields keep their own kind behind the five parts. Lists written
// before codes existed read exactly as before, and a list read after a code forgets it.
TEST(Attributliste, CodesAlsArtVierUndAlteListenUnveraendert) {
  struct Fall {
    Feldattribute attribute;
    const char* liste;
  };
  const Fall faelle[] = {
      {{0, 0, 1, "", 0, "QR:M"}, "4;0;1;QR:M;0; "},
      {{0, 0, 0, "", 1, "EAN13"}, "4;0;0;EAN13;1; "},
      {{2, 1, 2, "", 0, "DataMatrix"}, "4;1;2;DataMatrix;0;2; "},
      {{3, 0, 1, "Registerserien,12-teilig", 0, "Code128"}, "4;0;1;Code128;0;3;Registerserien,12-teilig; "},
      {{3, 0, 1, "Registerserien,12-teilig", 0, ""}, "3;0;1;Registerserien,12-teilig;0; "},
      {{2, 1, 0, "", 0, ""}, "2;1;0;;0; "},
      {{0, 0, 0, "", 0, ""}, "0;0;0;;0; "},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.liste);
    EXPECT_EQ(attributlisteSchreiben(fall.attribute), fall.liste);
    // Read over the attributes of a code field, so that nothing of it may stay behind.
    Feldattribute gelesen{3, 1, 2, "Alte Serie", 1, "QR:H"};
    ASSERT_TRUE(attributlisteLesen(fall.liste, gelesen));
    EXPECT_EQ(gelesen.typ, fall.attribute.typ);
    EXPECT_EQ(gelesen.jahrKurz, fall.attribute.jahrKurz);
    EXPECT_EQ(gelesen.ausrichtung, fall.attribute.ausrichtung);
    EXPECT_EQ(gelesen.serie, fall.attribute.serie);
    EXPECT_EQ(gelesen.drehung, fall.attribute.drehung);
    EXPECT_EQ(gelesen.code, fall.attribute.code);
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
    nummer = archivablage(archiv_).schreibeGespeichertesFeld(archiv_, feld, nummer, "Text " + std::to_string(feld),
                                                             attribute(feld), "Arial;0;-16;700;0;0;0;0; ");
  EXPECT_EQ(nummer, 1);
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_1"), (Texte{"alt", "Text 0"}));
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_3"), (Texte{"", "Text 2"}));
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Type_1")[1], "0;0;0;;0; ");
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Font_2")[1], "Arial;0;-16;700;0;0;0;0; ");

  // Storing again overwrites the row and appends nothing.
  EXPECT_EQ(archivablage(archiv_).schreibeGespeichertesFeld(archiv_, 1, 1, "geändert", attribute(2), "f"), 1);
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_2"), (Texte{"", "geändert"}));

  GespeichertesFeld feld;
  ASSERT_TRUE(archivablage(archiv_).leseGespeichertesFeld(archiv_, 1, 1, feld));
  EXPECT_EQ(feld.text, "geändert");
  EXPECT_EQ(feld.attribute.typ, 2);
  EXPECT_EQ(feld.schriftliste, "f");
  // An empty attribute list keeps what the caller has.
  feld.attribute.serie = "bleibt";
  ASSERT_TRUE(archivablage(archiv_).leseGespeichertesFeld(archiv_, 0, 1, feld));
  EXPECT_EQ(feld.attribute.serie, "bleibt");
  EXPECT_EQ(feld.text, "");
}

TEST_F(ArchivTest, FremderMarkerWirdNichtUeberschrieben) {
  legeArchivAn(archiv_, 1, {{"halb gespeichert", "xxx"}});
  EXPECT_EQ(archivablage(archiv_).schreibeGespeichertesFeld(archiv_, 0, -1, "neu", attribute(0), ""), 1);
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Type_1"), (Texte{"xxx", "0;0;0;;0; "}));
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_1"), (Texte{"halb gespeichert", "neu"}));
}

TEST_F(ArchivTest, LeeresArchivUndFehlendeSpalten) {
  legeArchivAn(archiv_, 1);
  EXPECT_EQ(archivablage(archiv_).schreibeGespeichertesFeld(archiv_, 0, 0, "x", attribute(0), ""), 0);
  GespeichertesFeld feld;
  EXPECT_FALSE(archivablage(archiv_).leseGespeichertesFeld(archiv_, 0, 0, feld));
  EXPECT_FALSE(archivablage(archiv_).loescheGespeicherteZeile(archiv_, 0));
  EXPECT_EQ(archivablage(archiv_).schreibeGespeichertesFeld(archiv_, 0, -1, "erste", attribute(0), ""), 0);
  // A field index beyond the table's columns is an engine error.
  EXPECT_THROW(archivablage(archiv_).schreibeGespeichertesFeld(archiv_, 1, 0, "x", attribute(0), ""), Datenbankfehler);
  EXPECT_THROW(archivablage(archiv_).leseGespeichertesFeld(archiv_, 0, 1, feld), Datenbankfehler);
  EXPECT_THROW(archivablage(archiv_).schreibeGespeichertesFeld(archiv_, 0, 1, "x", attribute(0), ""), Datenbankfehler);
  EXPECT_THROW(
      archivablage(pfad("fehlt.mdb")).schreibeGespeichertesFeld(pfad("fehlt.mdb"), 0, -1, "x", attribute(0), ""),
      Datenbankfehler);
}

TEST_F(ArchivTest, LoeschenVerschiebtSpaetereZeilen) {
  legeArchivAn(archiv_, 1, {{"r0"}, {"r1"}, {"r2"}, {"r3"}, {"r4"}});
  EXPECT_TRUE(archivablage(archiv_).loescheGespeicherteZeile(archiv_, 2));
  GespeichertesFeld feld;
  ASSERT_TRUE(archivablage(archiv_).leseGespeichertesFeld(archiv_, 2, 0, feld));
  EXPECT_EQ(feld.text, "r3");
  ASSERT_TRUE(archivablage(archiv_).leseGespeichertesFeld(archiv_, 3, 0, feld));
  EXPECT_EQ(feld.text, "r4");
  EXPECT_TRUE(archivablage(archiv_).loescheGespeicherteZeile(archiv_, 0));
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_1"), (Texte{"r1", "r3", "r4"}));
  EXPECT_THROW(archivablage(archiv_).loescheGespeicherteZeile(archiv_, 3), Datenbankfehler);
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_1").size(), 3u);
}

// Labels as the store command writes them: whole rows in one transaction, found again by
// their identity.
class Schildzeilen : public ArchivTest {
 protected:
  static Archivzeile schild(const std::string& text, int felder = 2) {
    Archivzeile z;
    for (int j = 0; j < felder; ++j)
      z.felder.push_back({text + "/" + std::to_string(j + 1), {}, "Arial;0;-16;400;0;0;0;0; "});
    return z;
  }
  void schreibe(std::vector<Archivzeile*> zeilen) { archivablage(archiv_).schreibeAufkleber(archiv_, zeilen); }
};

TEST_F(Schildzeilen, NeueSchilderBekommenJeEineZeileUndFindenSieWieder) {
  legeArchivAn(archiv_, 2, {{"alt"}});
  Archivzeile a = schild("A"), b = schild("B");
  schreibe({&a, &b});
  EXPECT_EQ(a.position, 1);
  EXPECT_EQ(b.position, 2);
  EXPECT_NE(a.kennung, 0);
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_2"), (Texte{"", "A/2", "B/2"}));
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Type_1"), (Texte{"", "0;0;0;;0; ", "0;0;0;;0; "}));

  Archivzeile gelesen;
  std::vector<bool> da;
  ASSERT_TRUE(archivablage(archiv_).leseAufkleber(archiv_, 2, 3, gelesen, da));
  EXPECT_EQ(gelesen.kennung, b.kennung);
  EXPECT_EQ(da, (std::vector<bool>{true, true, false})) << "the archive has no third field";
  EXPECT_EQ(gelesen.felder[1].text, "B/2");
  EXPECT_EQ(gelesen.felder[0].schriftliste, "Arial;0;-16;400;0;0;0;0; ");
  EXPECT_FALSE(archivablage(archiv_).leseAufkleber(archiv_, 3, 2, gelesen, da));
}

// Another workstation deletes rows in front of an open label, or the label's own row, and
// appends new ones. A store then writes the label's own row wherever it moved, or a new row
// when its row is gone, and never anybody else's.
TEST_F(Schildzeilen, LoeschenAnDererArbeitsplaetzeLenktNieInFremdeZeilen) {
  legeArchivAn(archiv_, 2, {{"r0"}, {"r1"}});
  Archivzeile a = schild("A"), b = schild("B");
  schreibe({&a, &b});  // rows 2 and 3
  ASSERT_TRUE(archivablage(archiv_).loescheGespeicherteZeile(archiv_, 0));
  EXPECT_EQ(archivablage(archiv_).positionDerKennung(archiv_, a.kennung), 1);
  a.felder[0].text = "A neu";
  schreibe({&a});
  EXPECT_EQ(a.position, 1) << "moved forward by the delete";
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_1"), (Texte{"r1", "A neu", "B/1"}));

  // B's row (the last one) goes; someone appends a label that SQLite would give B's old rowid.
  ASSERT_TRUE(archivablage(archiv_).loescheGespeicherteZeile(archiv_, 2));
  EXPECT_EQ(archivablage(archiv_).positionDerKennung(archiv_, b.kennung), -1);
  Archivzeile fremd = schild("fremd");
  schreibe({&fremd});
  EXPECT_NE(fremd.kennung, b.kennung);
  b.felder[0].text = "B neu";
  schreibe({&b});
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_1"), (Texte{"r1", "A neu", "fremd/1", "B neu"}));
  EXPECT_EQ(b.position, 3);

  // A label that only knows a position beyond the table gets a new row as well.
  Archivzeile ohneKennung = schild("C");
  ohneKennung.position = 17;
  schreibe({&ohneKennung});
  EXPECT_EQ(ohneKennung.position, 4);
}

// A row changed by someone else since the label last read or wrote it is not written over:
// the label comes back marked, with the row as it is now. Its own last write is no conflict,
// and a row deleted meanwhile makes the label a new one, as before.
TEST_F(Schildzeilen, FremdGeaenderteZeileWirdNichtUeberschrieben) {
  legeArchivAn(archiv_, 2);
  Archivzeile a = schild("A"), b = schild("B");
  schreibe({&a, &b});
  ASSERT_EQ(a.stand, rohfelder(a.felder));
  a.felder[0].text = "A zwei";
  schreibe({&a});
  EXPECT_FALSE(a.konflikt) << "its own write";

  ASSERT_EQ(archivablage(archiv_).schreibeGespeichertesFeld(archiv_, 0, 0, "anderswo", {}, ""), 0);
  a.felder[0].text = "A drei";
  b.felder[0].text = "B zwei";
  schreibe({&a, &b});
  EXPECT_TRUE(a.konflikt);
  EXPECT_FALSE(b.konflikt);
  ASSERT_EQ(a.fremd.size(), 2u);
  EXPECT_EQ(a.fremd[0], (Rohfeld{"anderswo", "0;0;0;;0; ", ""}));
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_1"), (Texte{"anderswo", "B zwei"}));

  // Told about it, the writer may overwrite that version (and only that one).
  a.stand = a.fremd;
  schreibe({&a});
  EXPECT_FALSE(a.konflikt);
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_1"), (Texte{"A drei", "B zwei"}));

  ASSERT_TRUE(archivablage(archiv_).loescheGespeicherteZeile(archiv_, 0));
  schreibe({&a});
  EXPECT_FALSE(a.konflikt);
  EXPECT_EQ(a.position, 1);
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_1"), (Texte{"B zwei", "A drei"}));
}

// A label that may be in the archive already as it is takes a row that holds exactly its
// fields instead of a second one; a new label's groups go in with its first row.
TEST_F(Schildzeilen, HoechstensEinmalUndGruppenDerErstenZeile) {
  legeArchivAn(archiv_, 2, {{"alt"}});
  Archivzeile erstes = schild("Demo");
  erstes.hoechstensEinmal = true;
  erstes.gruppen = "Abteilung A;";
  schreibe({&erstes});
  EXPECT_EQ(erstes.position, 1);
  Archivzeile zweites = schild("Demo");
  zweites.hoechstensEinmal = true;
  schreibe({&zweites});
  EXPECT_EQ(zweites.position, 1);
  EXPECT_EQ(zweites.kennung, erstes.kennung);
  Archivzeile ohne = schild("Demo");
  schreibe({&ohne});
  EXPECT_EQ(ohne.position, 2) << "without the flag a label is its own";
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Aufkleber_Gruppe"), (Texte{"", "Abteilung A;", ""}));
}

TEST_F(Schildzeilen, EinSchildWirdGanzOderGarNichtGeschrieben) {
  legeArchivAn(archiv_, 2);
  Archivzeile a = schild("A"), zuBreit = schild("X", 3), c = schild("C");
  EXPECT_THROW(schreibe({&a, &zuBreit, &c}), Datenbankfehler);
  // The label before the error is stored; the failing one left no row, not even a marker;
  // the one after it was not touched.
  EXPECT_EQ(spalteVon(archiv_, "Inhalt_Feld", "Text_1"), Texte{"A/1"});
  EXPECT_EQ(a.position, 0);
  EXPECT_EQ(zuBreit.position, -1);
  EXPECT_EQ(c.position, -1);
}

TEST_F(Schildzeilen, FehlendesArchivWirdVollstaendigAngelegt) {
  EXPECT_TRUE(erstelleArchivdatenbank(archiv_, 2));
  EXPECT_FALSE(erstelleArchivdatenbank(archiv_, 5)) << "someone else's file is kept";
  EXPECT_THAT(sqlcipher(archiv_, "PRAGMA key='" + datenbankPasswort() + "'; PRAGMA table_info(Inhalt_Feld);"),
              ::testing::AllOf(::testing::HasSubstr("Font_2"), ::testing::HasSubstr("Aufkleber_Vorlage"),
                               ::testing::Not(::testing::HasSubstr("Text_3"))));
  int dateien = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(ordner_)) ++dateien;
  EXPECT_EQ(dateien, 1) << "no file left from building it";
}

TEST_F(ArchivTest, Vorlagen) {
  const std::string vorlagen = pfad("V_Format.mdb");
  legeArchivAn(vorlagen, 1);
  Texte liste{"bleibt"};
  EXPECT_EQ(archivablage(vorlagen).findeVorlage(vorlagen, "Jahr"), -1);
  EXPECT_EQ(archivablage(vorlagen).listeVorlagen(vorlagen, liste), 0);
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
  EXPECT_EQ(archivablage(vorlagen).findeVorlage(vorlagen, "Jahr"), 1);
  EXPECT_EQ(archivablage(vorlagen).findeVorlage(vorlagen, "jahr"), 1);
  EXPECT_EQ(archivablage(vorlagen).findeVorlage(vorlagen, "Monat"), -1);
  EXPECT_EQ(archivablage(vorlagen).listeVorlagen(vorlagen, liste), 3);
  EXPECT_EQ(liste, (Texte{"Ordner 2024", "Jahr", "Jahr"}));
}

}  // namespace
}  // namespace varnelo::storage::test
