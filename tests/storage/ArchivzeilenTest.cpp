// The archive dialogs' row operations on Inhalt_Feld and the template database created from a
// label type's layout, on real protected files; the year update is read back through the
// sqlcipher client.
#include "TestHilfe.h"

#include "schildtyp/model/Schildtyp.h"
#include "storage/Archivablage.h"
#include "storage/Datenbankfehler.h"
#include "storage/Erstellung.h"
#include "storage/Formate.h"
#include "storage/Passwort.h"
#include "storage/Tabellenlesen.h"
#include "storage/Vorlagendatenbank.h"

namespace varnelo::storage::test {

using platform::operator""_mm;
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Archivzeilen : public Ordnertest {
 protected:
  // An archive with two fields: rows of (Text_1, Type_1, Text_2, Type_2).
  std::string archiv(const Zeilen& zeilen) {
    const std::string datei = pfad("D_Format.mdb");
    legeDateiAn(datei, "Inhalt_Feld",
                {"Text_1", "Type_1", "Font_1", "Text_2", "Type_2", "Font_2", "Aufkleber_Gruppe", "Aufkleber_Vorlage"},
                zeilen);
    return datei;
  }
  std::string perClient(const std::string& datei, const std::string& sql) {
    return sqlcipher(datei, "PRAGMA key='" + datenbankPasswort() + "'; " + sql);
  }
};

TEST_F(Archivzeilen, GruppenlisteWirdInIhreZeileGeschriebenUndGelesen) {
  const std::string datei = archiv({{"a"}, {"b"}, {"c"}});
  EXPECT_TRUE(archivablage(datei).schreibeGruppenliste(datei, 1, "Einkauf;Lager;"));
  std::string gelesen;
  EXPECT_TRUE(archivablage(datei).leseGruppenliste(datei, 1, gelesen));
  EXPECT_EQ(gelesen, "Einkauf;Lager;");
  EXPECT_THAT(spalteVon(datei, "Inhalt_Feld", "Aufkleber_Gruppe"), ElementsAre("", "Einkauf;Lager;", ""));
}

TEST_F(Archivzeilen, LeereTabelleSchreibtKeineGruppe) {
  const std::string datei = archiv({});
  std::string gelesen = "unverändert";
  EXPECT_FALSE(archivablage(datei).schreibeGruppenliste(datei, 0, "A;"));
  EXPECT_FALSE(archivablage(datei).leseGruppenliste(datei, 0, gelesen));
  EXPECT_EQ(gelesen, "unverändert");
}

TEST_F(Archivzeilen, GruppenlisteNimmtDieDateiAllein) {
  const std::string datei = archiv({{"a"}});
  Datenbank anderer(datei, Oeffnungsmodus::GeteiltLesen);
  EXPECT_THROW(archivablage(datei).schreibeGruppenliste(datei, 0, "A;"), Datenbankfehler);
}

TEST_F(Archivzeilen, VorlagenzeileKommtAnsEnde) {
  const std::string datei = archiv({{"x"}});
  EXPECT_EQ(archivablage(datei).haengeVorlageAn(datei, "Jahresordner"), 1);
  EXPECT_EQ(archivablage(datei).haengeVorlageAn(datei, "O'Neill *"), 2);
  EXPECT_THAT(spalteVon(datei, "Inhalt_Feld", "Aufkleber_Vorlage"), ElementsAre("", "Jahresordner", "O'Neill *"));
}

TEST_F(Archivzeilen, JahreszahlPlusEinsNurImErstenJahresfeld) {
  const std::string datei = archiv({{"2005", "2;0;0;;0; ", "", "2010", "2;1;0;;0; "},
                                    {"Text", "0;0;0;;0; ", "", "07 Akten", "2;0;0;;0; "},
                                    {"ohne Jahr", "0;0;0;;0; "}});
  EXPECT_TRUE(archivablage(datei).aktualisiereJahreszahl(datei, 0, 2, false, ""));
  EXPECT_TRUE(archivablage(datei).aktualisiereJahreszahl(datei, 1, 2, false, ""));
  EXPECT_FALSE(archivablage(datei).aktualisiereJahreszahl(datei, 2, 2, false, ""));
  EXPECT_EQ(perClient(datei, "SELECT Text_1, Text_2 FROM Inhalt_Feld ORDER BY rowid;"),
            "2006|2010\nText|8\nohne Jahr|\n");
}

// A year field shown as a code is still the label's year field: the update finds it, and a
// text field shown as a code is not one.
TEST_F(Archivzeilen, JahreszahlAlsCodeWirdAktualisiert) {
  const std::string datei = archiv({{"2005", "4;0;1;QR:M;0; ", "", "2010", "4;1;0;QR;0;2; "}});
  EXPECT_TRUE(archivablage(datei).aktualisiereJahreszahl(datei, 0, 2, false, ""));
  EXPECT_EQ(perClient(datei, "SELECT Text_1, Text_2, Type_2 FROM Inhalt_Feld ORDER BY rowid;"),
            "2005|2011|4;1;0;QR;0;2; \n");
  EXPECT_EQ(feldtypAusAttributen("4;1;0;QR;0;2; "), feldtypJahreszahl);
  EXPECT_EQ(feldtypAusAttributen("4;0;1;QR:M;0; "), 0);
  EXPECT_EQ(feldtypAusAttributen("2;0;0;;0; "), feldtypJahreszahl);
}

TEST_F(Archivzeilen, JahreszahlOhneZiffernWirdEins) {
  const std::string datei = archiv({{"neu", "2;0;0;;0; "}, {"0099", "2;0;0;;0; "}});
  archivablage(datei).aktualisiereJahreszahl(datei, 0, 2, false, "");
  archivablage(datei).aktualisiereJahreszahl(datei, 1, 2, false, "");
  EXPECT_THAT(spalteVon(datei, "Inhalt_Feld", "Text_1"), ElementsAre("1", "100"));
}

TEST_F(Archivzeilen, JahreszahlSetzenUebernimmtDenTextAuchLeer) {
  const std::string datei = archiv({{"2005", "2;0;0;;0; ", "", "2005", "2;0;0;;0; "}, {"2005", "2;0;0;;0; "}});
  archivablage(datei).aktualisiereJahreszahl(datei, 0, 2, true, "2010");
  archivablage(datei).aktualisiereJahreszahl(datei, 1, 2, true, "");
  EXPECT_EQ(perClient(datei, "SELECT Text_1, Text_2 FROM Inhalt_Feld ORDER BY rowid;"), "2010|2005\n|\n");
}

TEST_F(Archivzeilen, JahresfeldJenseitsDerFeldanzahlZaehltNicht) {
  const std::string datei = archiv({{"Text", "0;0;0;;0; ", "", "2005", "2;0;0;;0; "}});
  EXPECT_FALSE(archivablage(datei).aktualisiereJahreszahl(datei, 0, 1, false, ""));
  EXPECT_THAT(spalteVon(datei, "Inhalt_Feld", "Text_2"), ElementsAre("2005"));
}

TEST_F(Archivzeilen, SpaltenWerdenInTabellenfolgeGelesen) {
  const std::string datei = archiv({{"a", "1"}, {"b", "2"}});
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  EXPECT_EQ(spaltenAnzahl(db, "Inhalt_Feld"), 8);
  const auto zeilen = leseSpalten(db, "Inhalt_Feld", {"Type_1", "Text_1"});
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_THAT(zeilen[1], ElementsAre("2", "b"));
  EXPECT_THROW(leseSpalten(db, "Inhalt_Feld", {"Text_3"}), Datenbankfehler);
  EXPECT_THROW(spaltenAnzahl(db, "Fehlt"), Datenbankfehler);
}

// Rows handed on in blocks: every row once and in order across block borders, also when rows
// before a border are deleted meanwhile; false from the reader stops it.
TEST_F(Archivzeilen, ZeilenInBloeckenJedeEinmalInFolge) {
  const std::string datei = archiv({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}});
  Datenbank db(datei, Oeffnungsmodus::GeteiltSchreiben);
  std::vector<std::string> gelesen;
  durchlaufeSpalten(
      db, "Inhalt_Feld", {"Text_1"},
      [&](std::vector<std::string>& zeile) {
        gelesen.push_back(zeile.at(0));
        if (gelesen.size() == 2) {
          Ergebnismenge m = db.abfrage("Inhalt_Feld");
          m.loeschen();  // the first row, already read
        }
        return true;
      },
      2);
  EXPECT_THAT(gelesen, ElementsAre("a", "b", "c", "d", "e"));
  gelesen.clear();
  durchlaufeSpalten(
      db, "Inhalt_Feld", {"Text_1"},
      [&](std::vector<std::string>& zeile) {
        gelesen.push_back(zeile.at(0));
        return gelesen.size() < 3;
      },
      2);
  EXPECT_THAT(gelesen, ElementsAre("b", "c", "d"));
  EXPECT_THROW(durchlaufeSpalten(db, "Inhalt_Feld", {"Text_3"}, [](std::vector<std::string>&) { return true; }),
               Datenbankfehler);
}

class Vorlagendatenbank : public Ordnertest {};

TEST_F(Vorlagendatenbank, KopiertDasLayoutUndLegtInhaltFeldAn) {
  schildtyp::Schildtyp f;
  f.breite = 210_mm;
  f.hoehe = 297_mm;
  f.name = "Rücken breit";
  f.farbe = 255;
  f.aufkleber = {{10_mm, 10_mm, 60_mm, 280_mm}, {72.5_mm, 10_mm, 60_mm, 280_mm}};
  f.ecke = 3_mm;
  f.felder = {{5_mm, 5_mm, 50_mm, 20_mm, 1}, {5_mm, 30_mm, 50_mm, 20_mm, 0}, {5_mm, 60_mm, 50_mm, 20_mm, 1}};
  f.logos = {{1_mm, 1_mm, 8_mm, 8_mm, "1680"}};
  const std::string format = pfad("Format.mdb");
  ASSERT_TRUE(schildtyp::schreibeSchildtyp(format, f));

  const std::string vorlage = pfad("V_Format.mdb");
  erstelleVorlagendatenbank(vorlage, format);
  EXPECT_THAT(spalteVon(vorlage, "Aufkleber", "Aufkleber_X"), ElementsAre("10.0", "72.5"));
  EXPECT_THAT(spalteVon(vorlage, "Feld", "Feld_Eigenschaften"), ElementsAre("1", "0", "1"));
  EXPECT_THAT(spalteVon(vorlage, "Logos", "Aufkleber_Name"), ElementsAre("1680"));
  EXPECT_EQ(schildtyp::leseSchildtyp(vorlage).name, "Rücken breit");
  EXPECT_EQ(schildtyp::leseSchildtyp(vorlage).farbe, 16777215) << "created template files hold a white sheet";
  EXPECT_EQ(archivablage(vorlage).haengeVorlageAn(vorlage, "Erste"), 0);
  const std::string tabelle =
      sqlcipher(vorlage, "PRAGMA key='" + datenbankPasswort() + "'; PRAGMA table_info(Inhalt_Feld);");
  std::vector<std::string> spalten;
  std::size_t anfang = 0;
  while ((anfang = tabelle.find('|', anfang)) != std::string::npos) {
    const std::size_t ende = tabelle.find('|', anfang + 1);
    spalten.push_back(tabelle.substr(anfang + 1, ende - anfang - 1));
    anfang = tabelle.find('\n', ende);
  }
  EXPECT_THAT(spalten, ElementsAre("Text_1", "Type_1", "Font_1", "Text_2", "Type_2", "Font_2", "Text_3", "Type_3",
                                   "Font_3", "Aufkleber_Gruppe", "Aufkleber_Vorlage"));
}

TEST_F(Vorlagendatenbank, OhneBogenzeileEntstehtKeineDatei) {
  const std::string format = pfad("Leer.mdb");
  legeDateiAn(format, "Bogen",
              {"Bogen_W", "Bogen_H", "Bogen_Name", "Bogen_ArikelNr", "Bogen_Ausrichtung", "Bogen_Farbe"}, {});
  EXPECT_THROW(erstelleVorlagendatenbank(pfad("V_Leer.mdb"), format), Datenbankfehler);
  EXPECT_FALSE(std::filesystem::exists(pfad("V_Leer.mdb")));
}

}  // namespace
}  // namespace varnelo::storage::test
