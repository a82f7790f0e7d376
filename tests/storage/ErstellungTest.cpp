// Creation of format and brand databases, read back through a fresh open of the file.
#include <locale>

#include "TestHilfe.h"
#include "storage/Erstellung.h"
#include "storage/Formate.h"
#include "storage/Passwort.h"

namespace varnelo::storage::test {
namespace {

using ::testing::HasSubstr;
using Texte = std::vector<std::string>;

// Decimal comma, as a German desktop has it: the stored numbers must not follow it.
struct Komma : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

class DeutschesGebietsschema {
 public:
  DeutschesGebietsschema() : alt_(std::locale::global(std::locale(std::locale::classic(), new Komma))) {
    if (const char* c = setlocale(LC_ALL, nullptr)) altC_ = c;
    setlocale(LC_ALL, "de_DE.UTF-8");  // where the machine has it
  }
  ~DeutschesGebietsschema() {
    std::locale::global(alt_);
    setlocale(LC_ALL, altC_.c_str());
  }

 private:
  std::locale alt_;
  std::string altC_ = "C";
};

class ErstellungTest : public Ordnertest {
 protected:
  Bogenbeschreibung beschreibung() {
    Bogenbeschreibung b;
    b.pfad = pfad("V_Format.mdb");
    b.aufkleberAnzahl = 1;
    b.bogenBreite = 210;
    b.bogenHoehe = 297;
    b.bogenName = "Ordnerrücken breit";
    b.artikelNummer = "K-4711";
    b.felderJeAufkleber = 2;
    b.logosJeAufkleber = 1;
    b.aufkleberX = 10;
    b.aufkleberY = 20;
    b.aufkleberW = 50;
    b.aufkleberH = 190;
    b.ecke = 2.5;
    b.feldX = 3;
    b.feldY = 5;
    b.feldW = 44;
    b.feldH = 10;
    b.feldSchrittX = -1;
    b.feldSchrittY = 2;
    b.logoX = 5;
    b.logoY = 150;
    b.logoW = 40;
    b.logoH = 30;
    b.logoName = "logo.bmp";
    return b;
  }
};

TEST_F(ErstellungTest, FelderUntereinander) {
  const Bogenbeschreibung b = beschreibung();
  erstelleFormatdatenbank(b);
  EXPECT_EQ(spalteVon(b.pfad, "Feld", "Feld_X"), (Texte{"3.0", "3.0"}));
  EXPECT_EQ(spalteVon(b.pfad, "Feld", "Feld_Y"), (Texte{"5.0", "17.0"}));
  EXPECT_EQ(spalteVon(b.pfad, "Feld", "Feld_H"), (Texte{"10.0", "10.0"}));
  EXPECT_EQ(spalteVon(b.pfad, "Aufkleber", "Aufkleber_Feld_Type"), Texte{"Feld"});
  EXPECT_EQ(spalteVon(b.pfad, "Logos", "Aufkleber_Name"), Texte{"logo.bmp"});
  EXPECT_EQ(spalteVon(b.pfad, "Logos", "Aufkleber_Bild"), Texte{""});

  const Bogendaten bogen = leseBogen(b.pfad);
  EXPECT_EQ(bogen.aufkleberAnzahl, 1);
  EXPECT_EQ(bogen.name, "Ordnerrücken breit");
  EXPECT_EQ(bogen.breite.wert(), 210);
  EXPECT_EQ(bogen.hoehe.wert(), 297);
  EXPECT_EQ(bogen.farbe, 16777215);
  EXPECT_EQ(spalteVon(b.pfad, "Bogen", "Bogen_ArikelNr"), Texte{"K-4711"});
  Aufkleberposition a;
  ASSERT_TRUE(leseAufkleberposition(b.pfad, 0, a));
  EXPECT_EQ(a.feldAnzahl, 2);
  EXPECT_EQ(a.logoAnzahl, 1);
  EXPECT_DOUBLE_EQ(a.ecke.wert(), 2.5);
}

TEST_F(ErstellungTest, AufkleberNebeneinanderAuchMitDezimalkomma) {
  DeutschesGebietsschema deutsch;
  Bogenbeschreibung b = beschreibung();
  b.aufkleberAnzahl = 3;
  b.aufkleberSchrittX = 2.0;
  b.aufkleberSchrittY = -1;
  b.aufkleberW = 50.0;
  b.ecke = 7.5;
  erstelleFormatdatenbank(b);
  EXPECT_EQ(spalteVon(b.pfad, "Aufkleber", "Aufkleber_X"), (Texte{"10.0", "62.0", "114.0"}));
  EXPECT_EQ(spalteVon(b.pfad, "Aufkleber", "Aufkleber_Y"), (Texte{"20.0", "20.0", "20.0"}));
  EXPECT_EQ(spalteVon(b.pfad, "Aufkleber", "Aufkleber_Ecke")[2], "7.5");
  EXPECT_EQ(spalteVon(b.pfad, "Bogen", "Aufkleber_Anzahl"), Texte{"3"});
  Aufkleberposition a;
  ASSERT_TRUE(leseAufkleberposition(b.pfad, 2, a));
  EXPECT_DOUBLE_EQ(a.x.wert(), 114.0);
  EXPECT_DOUBLE_EQ(a.ecke.wert(), 7.5);
}

TEST_F(ErstellungTest, BeideSchritteGehenDiagonal) {
  Bogenbeschreibung b = beschreibung();
  b.felderJeAufkleber = 3;
  b.feldSchrittX = 0;
  b.feldSchrittY = 1;
  erstelleFormatdatenbank(b);
  EXPECT_EQ(spalteVon(b.pfad, "Feld", "Feld_X"), (Texte{"3.0", "47.0", "91.0"}));
  EXPECT_EQ(spalteVon(b.pfad, "Feld", "Feld_Y"), (Texte{"5.0", "16.0", "27.0"}));
}

TEST_F(ErstellungTest, FormatdatenbankIstGeschuetzt) {
  const Bogenbeschreibung b = beschreibung();
  erstelleFormatdatenbank(b);
  EXPECT_THROW((Datenbank{b.pfad, Oeffnungsmodus::GeteiltLesen, ""}), Datenbankfehler);
  EXPECT_EQ(sqlcipher(b.pfad, "PRAGMA key='" + datenbankPasswort() + "'; SELECT Bogen_W FROM Bogen;"), "210.0\n");
  EXPECT_THAT(sqlcipher(b.pfad, "SELECT Bogen_W FROM Bogen;"), HasSubstr("not a database"));
  // The lengths of the columns stay with the table; a value is not required, the default is ''.
  const std::string spalten = sqlcipher(b.pfad, "PRAGMA key='" + datenbankPasswort() + "'; PRAGMA table_info(Bogen);");
  EXPECT_THAT(spalten, HasSubstr("0|Aufkleber_Anzahl|VARCHAR(9)|0|''|0"));
  EXPECT_THAT(spalten, HasSubstr("3|Bogen_Name|VARCHAR(255)|0|''|0"));
  // Another client may clear a value to NULL; the store reads it as the empty text.
  EXPECT_EQ(sqlcipher(b.pfad, "PRAGMA key='" + datenbankPasswort() +
                                  "'; UPDATE Bogen SET Bogen_Name = NULL; SELECT count(*) FROM Bogen;"),
            "1\n");
  EXPECT_EQ(leseBogen(b.pfad).name, "");
}

TEST_F(ErstellungTest, VorhandeneDateiBleibtUnberuehrt) {
  const Bogenbeschreibung b = beschreibung();
  schreibeDatei(b.pfad, "nicht meins");
  EXPECT_THROW(erstelleFormatdatenbank(b), Datenbankfehler);
  EXPECT_EQ(leseDatei(b.pfad), "nicht meins");
  EXPECT_THROW(erstelleMarkendatenbank(b.pfad), Datenbankfehler);
  EXPECT_EQ(leseDatei(b.pfad), "nicht meins");
  Bogenbeschreibung ohneOrdner = b;
  ohneOrdner.pfad = pfad("fehlt/V_Format.mdb");
  EXPECT_THROW(erstelleFormatdatenbank(ohneOrdner), Datenbankfehler);
}

TEST_F(ErstellungTest, MarkendatenbankOhnePasswort) {
  const std::string datei = pfad("Marken.mdb");
  erstelleMarkendatenbank(datei);
  for (const std::string& passwort : {datenbankPasswort(), std::string()}) {
    Datenbank db(datei, Oeffnungsmodus::GeteiltLesen, passwort);
    Ergebnismenge m = db.abfrage("Marken");
    EXPECT_EQ(m.spalteListen("Markenname"), (Texte{"Kestra", "Zweckform"}));
    EXPECT_EQ(m.spalteListen("Verzeichnis"), (Texte{"", ""}));
    EXPECT_EQ(m.spalteListen("Text"), (Texte{"", ""}));
  }
  EXPECT_EQ(sqlcipher(datei, "SELECT Markenname FROM Marken;"), "Kestra\nZweckform\n");
  std::vector<std::string> liste{"alt"};
  EXPECT_TRUE(listeMarken(datei, liste));
  EXPECT_EQ(liste, (Texte{"Kestra", "Zweckform"}));
}

}  // namespace
}  // namespace varnelo::storage::test
