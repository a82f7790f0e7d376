// Creation of format databases and their reads, on real protected files read back through a
// fresh open and through the sqlcipher client.
#include <locale>

#include <sqlite3.h>
#include "schildtyp/model/Bogenbeschreibung.h"
#include "schildtyp/model/Gelesenerschildtyp.h"
#include "storage/Passwort.h"
#include "tests/storage/TestHilfe.h"

namespace varnelo::storage::test {
namespace {

using ::testing::HasSubstr;
using platform::operator""_mm;
using schildtyp::Bogenbeschreibung;
using schildtyp::erstelleFormatdatenbank;
using schildtyp::leseSchildtyp;
using schildtyp::Schildtyp;
using Texte = std::vector<std::string>;

// Decimal comma, as a German desktop has it: the stored numbers must not follow it.
struct Komma : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

// Holds the comma locale for its own scope and puts the old one back at the end. C++ streams
// follow the global std::locale while printf and atof follow the C locale, so both are switched.
class DeutschesGebietsschema {
 public:
  // std::locale counts references to the facet and deletes it, so the new needs no owner here. A
  // locale combined this way has no name, so the C side is set by hand in the body.
  DeutschesGebietsschema() : alt_(std::locale::global(std::locale(std::locale::classic(), new Komma))) {
    // Called with nullptr, setlocale only asks. The text it returns may be overwritten by the next
    // call, so it is copied before the switch.
    if (const char* c = setlocale(LC_ALL, nullptr)) altC_ = c;
    setlocale(LC_ALL, "de_DE.UTF-8");  // where the machine has it
  }
  // The order matters: setting a named std::locale also sets the C locale, so the saved C name has
  // to come last.
  ~DeutschesGebietsschema() {
    std::locale::global(alt_);
    setlocale(LC_ALL, altC_.c_str());
  }

 private:
  std::locale alt_;
  std::string altC_ = "C";
};

class Formaterstellung : public Ordnertest {
 protected:
  // Two fields and one logo on a single label. Tests change a copy, so every value they leave
  // alone is the one written here.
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
    // A step is the gap between neighbours, added to the size of the box; -1 keeps the position in
    // that direction. Here the second field stays at x 3 and goes down to y 5 + 10 + 2 = 17.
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

TEST_F(Formaterstellung, FelderUntereinander) {
  const Bogenbeschreibung b = beschreibung();
  erstelleFormatdatenbank(b);
  // The extra parentheses keep the commas inside the braces from being taken for further arguments
  // of the macro; a single value needs none.
  EXPECT_EQ(spalteVon(b.pfad, "Feld", "Feld_X"), (Texte{"3.0", "3.0"}));
  EXPECT_EQ(spalteVon(b.pfad, "Feld", "Feld_Y"), (Texte{"5.0", "17.0"}));
  EXPECT_EQ(spalteVon(b.pfad, "Feld", "Feld_H"), (Texte{"10.0", "10.0"}));
  EXPECT_EQ(spalteVon(b.pfad, "Aufkleber", "Aufkleber_Feld_Type"), Texte{"Feld"});
  EXPECT_EQ(spalteVon(b.pfad, "Logos", "Aufkleber_Name"), Texte{"logo.bmp"});
  EXPECT_EQ(spalteVon(b.pfad, "Logos", "Aufkleber_Bild"), Texte{""});

  const Schildtyp bogen = leseSchildtyp(b.pfad);
  EXPECT_EQ(bogen.aufkleber.size(), 1u);
  EXPECT_EQ(bogen.name, "Ordnerrücken breit");
  EXPECT_EQ(bogen.breite.wert(), 210);
  EXPECT_EQ(bogen.hoehe.wert(), 297);
  // The description sets no colour, so this is the value a created sheet has without one.
  EXPECT_EQ(bogen.farbe, 16777215);
  EXPECT_EQ(spalteVon(b.pfad, "Bogen", "Bogen_ArikelNr"), Texte{"K-4711"});
  EXPECT_EQ(spalteVon(b.pfad, "Aufkleber", "Feld_Anzahl"), Texte{"2"});
  EXPECT_EQ(spalteVon(b.pfad, "Aufkleber", "Anzahl_Logos"), Texte{"1"});
  EXPECT_EQ(bogen.felder.size(), 2u);
  EXPECT_EQ(bogen.logos.size(), 1u);
  EXPECT_DOUBLE_EQ(bogen.ecke.wert(), 2.5);
}

TEST_F(Formaterstellung, AufkleberNebeneinanderAuchMitDezimalkomma) {
  // Stands before the creation and lives to the end of the test, so both the write and the read
  // run under the comma.
  DeutschesGebietsschema deutsch;
  Bogenbeschreibung b = beschreibung();
  b.aufkleberAnzahl = 3;
  b.aufkleberSchrittX = 2.0;
  b.aufkleberSchrittY = -1;
  b.aufkleberW = 50.0;
  b.ecke = 7.5;
  erstelleFormatdatenbank(b);
  // Each label starts one width and one gap after the last: 10, 10 + 50 + 2 = 62, 62 + 52 = 114.
  // The step of -1 keeps all three at y 20.
  EXPECT_EQ(spalteVon(b.pfad, "Aufkleber", "Aufkleber_X"), (Texte{"10.0", "62.0", "114.0"}));
  EXPECT_EQ(spalteVon(b.pfad, "Aufkleber", "Aufkleber_Y"), (Texte{"20.0", "20.0", "20.0"}));
  EXPECT_EQ(spalteVon(b.pfad, "Aufkleber", "Aufkleber_Ecke")[2], "7.5");
  EXPECT_EQ(spalteVon(b.pfad, "Bogen", "Aufkleber_Anzahl"), Texte{"3"});
  const Schildtyp t = leseSchildtyp(b.pfad);
  ASSERT_EQ(t.aufkleber.size(), 3u);
  EXPECT_DOUBLE_EQ(t.aufkleber[2].x.wert(), 114.0);
  // The fraction is what tests the read: a parser expecting a comma would stop at the point and
  // give 7, while 114.0 would come out right either way.
  EXPECT_DOUBLE_EQ(t.ecke.wert(), 7.5);
}

// A step of 0 is not the same as -1: the boxes then touch, so x moves by the whole width, 3, 47,
// 91. As y moves too, by 10 + 1, each field lies to the right of and below the one before.
TEST_F(Formaterstellung, BeideSchritteGehenDiagonal) {
  Bogenbeschreibung b = beschreibung();
  b.felderJeAufkleber = 3;
  b.feldSchrittX = 0;
  b.feldSchrittY = 1;
  erstelleFormatdatenbank(b);
  EXPECT_EQ(spalteVon(b.pfad, "Feld", "Feld_X"), (Texte{"3.0", "47.0", "91.0"}));
  EXPECT_EQ(spalteVon(b.pfad, "Feld", "Feld_Y"), (Texte{"5.0", "16.0", "27.0"}));
}

TEST_F(Formaterstellung, FormatdatenbankIstGeschuetzt) {
  const Bogenbeschreibung b = beschreibung();
  erstelleFormatdatenbank(b);
  // The empty password is passed explicitly; the two-argument form used elsewhere opens protected
  // files. The inner parentheses again shield the commas from the macro.
  EXPECT_THROW((Datenbank{b.pfad, Oeffnungsmodus::GeteiltLesen, ""}), Datenbankfehler);
  EXPECT_EQ(sqlcipher(b.pfad, "PRAGMA key='" + datenbankPasswort() + "'; SELECT Bogen_W FROM Bogen;"), "210.0\n");
  // Without the key SQLite cannot recognise the encrypted header and reports the file as no
  // database at all.
  EXPECT_THAT(sqlcipher(b.pfad, "SELECT Bogen_W FROM Bogen;"), HasSubstr("not a database"));
  // The lengths of the columns stay with the table; a value is not required, the default is ''.
  const std::string spalten = sqlcipher(b.pfad, "PRAGMA key='" + datenbankPasswort() + "'; PRAGMA table_info(Bogen);");
  // Each line of table_info gives position, name, declared type, not-null flag, default and
  // primary-key flag, so this also fixes the order of the columns.
  EXPECT_THAT(spalten, HasSubstr("0|Aufkleber_Anzahl|VARCHAR(9)|0|''|0"));
  EXPECT_THAT(spalten, HasSubstr("3|Bogen_Name|VARCHAR(255)|0|''|0"));
  // Another client may clear a value to NULL; the store reads it as the empty text.
  EXPECT_EQ(sqlcipher(b.pfad, "PRAGMA key='" + datenbankPasswort() +
                                  "'; UPDATE Bogen SET Bogen_Name = NULL; SELECT count(*) FROM Bogen;"),
            "1\n");
  EXPECT_EQ(leseSchildtyp(b.pfad).name, "");
}

// Creation must refuse a path that is taken, even when the content is no database, and must not
// touch a byte of it. A missing folder is an error as well.
TEST_F(Formaterstellung, VorhandeneDateiBleibtUnberuehrt) {
  const Bogenbeschreibung b = beschreibung();
  schreibeDatei(b.pfad, "nicht meins");
  EXPECT_THROW(erstelleFormatdatenbank(b), Datenbankfehler);
  EXPECT_EQ(leseDatei(b.pfad), "nicht meins");
  Bogenbeschreibung ohneOrdner = b;
  ohneOrdner.pfad = pfad("fehlt/V_Format.mdb");
  EXPECT_THROW(erstelleFormatdatenbank(ohneOrdner), Datenbankfehler);
}

// A format file written by another program, its values as atof reads them; the label rows
// name their field and logo counts.
class Formatlesen : public Ordnertest {
 protected:
  // Builds the file table by table without erstelleFormatdatenbank, so the read is tested on texts
  // which that function would not write, such as an empty measure.
  void SetUp() override {
    Ordnertest::SetUp();
    format_ = pfad("Format.mdb");
    Datenbank::erstellen(format_, "q2w7e4t9%\xC3\xB6");
    // This connection is local to SetUp and is closed before a test opens the file itself.
    Datenbank db(format_, Oeffnungsmodus::GeteiltSchreiben);
    fuelleTabelle(
        db, "Bogen",
        {"Aufkleber_Anzahl", "Bogen_W", "Bogen_H", "Bogen_Name", "Bogen_ArikelNr", "Bogen_Ausrichtung", "Bogen_Farbe"},
        {{"21", "297.5", "210.0", "Register A-Z", "", "2", "16777215"}});
    Zeilen aufkleber;
    // The 21 rows match the count in Bogen, with x running from 7.5 to 27.5. Each names two fields
    // and no logos, which agrees with the rows of the other two tables.
    for (int i = 0; i < 21; ++i)
      aufkleber.push_back({"2", "0", std::to_string(7 + i) + ".5", "", "63.5", " 38.1mm", "0", "Feld", "3.0"});
    fuelleTabelle(db, "Aufkleber",
                  {"Feld_Anzahl", "Anzahl_Logos", "Aufkleber_X", "Aufkleber_Y", "Aufkleber_W", "Aufkleber_H",
                   "Aufkleber_Type", "Aufkleber_Feld_Type", "Aufkleber_Ecke"},
                  aufkleber);
    fuelleTabelle(db, "Feld", {"Feld_X", "Feld_Y", "Feld_W", "Feld_H", "Feld_Eigenschaften"},
                  {{"1.0", "2.0", "3.0", "4.0", "0"}, {"5.0", "6.0", "7.0", "8.0", "1"}});
    // The table has to exist even without rows: no logos is a valid type, but a missing table may
    // fail the read.
    fuelleTabelle(db, "Logos",
                  {"Aufkleber_Logo_X", "Aufkleber_Logo_Y", "Aufkleber_Logo_W", "Aufkleber_Logo_H", "Aufkleber_Name",
                   "Aufkleber_Bild"},
                  {});
  }
  std::string format_;
};

TEST_F(Formatlesen, BogenUndAufkleberUmgerechnet) {
  const Schildtyp b = leseSchildtyp(format_);
  EXPECT_EQ(b.aufkleber.size(), 21u);
  EXPECT_EQ(b.breite.wert(), 297.5);
  // 297.5 becomes 297, so the fraction is cut off, not rounded to the nearest.
  EXPECT_EQ(b.breite.ganzeMillimeter(), 297) << "the sheet's whole millimetres, as documents and pages take it";
  EXPECT_EQ(b.hoehe.wert(), 210);
  EXPECT_EQ(b.ausrichtung, 2);
  EXPECT_EQ(b.farbe, 16777215);
  EXPECT_EQ(b.name, "Register A-Z");

  const schildtyp::Aufkleberlage& a = b.aufkleber[20];
  EXPECT_EQ(b.felder.size(), 2u);
  EXPECT_DOUBLE_EQ(a.x.wert(), 27.5);
  EXPECT_DOUBLE_EQ(a.y.wert(), 0.0);  // empty text
  EXPECT_DOUBLE_EQ(a.w.wert(), 63.5);
  EXPECT_DOUBLE_EQ(a.h.wert(), 38.1);  // leading blank and trailing text as atof reads them
  EXPECT_EQ(b.felder[1].eigenschaften, 1);
  EXPECT_DOUBLE_EQ(b.felder[1].h.wert(), 8.0);
  {
    // The inner block closes the connection before the file is read again. The count now says 22
    // while the table holds 21 rows.
    Datenbank db(format_, Oeffnungsmodus::GeteiltSchreiben);
    db.abfrage("Bogen").schreiben("Aufkleber_Anzahl", "22");
  }
  EXPECT_THROW(leseSchildtyp(format_), Datenbankfehler) << "a label row past the end";
}

// An empty Logos table is fine because the label rows name 0 logos; an empty Bogen table is not,
// since the sheet itself is missing.
TEST_F(Formatlesen, LeereTabellen) {
  EXPECT_TRUE(leseSchildtyp(format_).logos.empty());
  {
    Datenbank db(format_, Oeffnungsmodus::GeteiltSchreiben);
    Ergebnismenge m = db.abfrage("Bogen");
    m.loeschen();
  }
  EXPECT_THROW(leseSchildtyp(format_), Datenbankfehler);  // no first row
}

// A field box written goes into the file with one decimal, as every measure.
TEST_F(Formatlesen, FeldSchreibenUndLesen) {
  Schildtyp t = leseSchildtyp(format_);
  // The values try the rounding to one decimal: 12.25 lies exactly halfway and goes to the even
  // digit, 12.2; 40.04 goes down to 40.0 and 9.96 up to 10.0.
  t.felder[1] = {12.25_mm, 5_mm, 40.04_mm, 9.96_mm, 1};
  const std::string neu = pfad("Neu.mdb");
  ASSERT_TRUE(schildtyp::schreibeSchildtyp(neu, t));
  EXPECT_EQ(spalteVon(neu, "Feld", "Feld_X"), (Texte{"1.0", "12.2"}));
  EXPECT_EQ(spalteVon(neu, "Feld", "Feld_W"), (Texte{"3.0", "40.0"}));
  EXPECT_EQ(spalteVon(neu, "Feld", "Feld_H"), (Texte{"4.0", "10.0"}));
  EXPECT_EQ(spalteVon(neu, "Feld", "Feld_Eigenschaften"), (Texte{"0", "1"}));
  {
    Datenbank db(neu, Oeffnungsmodus::GeteiltSchreiben);
    sqlite3_exec(db.handle(), "DROP TABLE Feld", nullptr, nullptr, nullptr);
  }
  // A lost table must raise an error and not pass as a type without fields.
  EXPECT_THROW(leseSchildtyp(neu), Datenbankfehler);
}

// The shared read follows a file another workstation changes.
TEST_F(Formatlesen, GeteilteLesungNachAenderungNeu) {
  const std::shared_ptr<const Schildtyp> f = schildtyp::gelesenerSchildtyp(format_);
  EXPECT_EQ(f->name, "Register A-Z");
  ASSERT_EQ(f->aufkleber.size(), 21u);
  // Compares the pointers, so it must be the very same object and not merely an equal one.
  EXPECT_EQ(schildtyp::gelesenerSchildtyp(format_), f) << "one read shared while the file stays as it was";
  {
    Datenbank db(format_, Oeffnungsmodus::GeteiltSchreiben);
    // Nothing tells the shared read about this write, so it has to notice the change from the
    // file.
    db.abfrage("Bogen").schreiben("Bogen_Name", "Register 1-31");
  }
  EXPECT_EQ(schildtyp::gelesenerSchildtyp(format_)->name, "Register 1-31");
  EXPECT_EQ(f->name, "Register A-Z") << "a read in use stays as it was";
}

}  // namespace
}  // namespace varnelo::storage::test
