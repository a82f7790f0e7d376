// The store primitives on real files: opening and its engine errors, natural order and
// positions, finds with bound values, identifiers, transactions.
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "TestHilfe.h"
#include "storage/Passwort.h"

namespace varnelo::storage::test {
namespace {

using ::testing::HasSubstr;

// Runs the store against real files, from opening them to reading, finding, changing and rolling
// back rows. A typical test builds a file with legeDateiAn, opens a Datenbank on it in a chosen
// Oeffnungsmodus and works on the current row of the Ergebnismenge that abfrage returns. Results
// are checked through that set or by reading the file again with spalteVon. Where an exclusive
// open or an unconfirmed transaction must be over before the file is read again, an inner scope
// ends it. Failures arrive as Datenbankfehler, and fehlertext turns them into text for matching.
class DatenbankTest : public Ordnertest {};

// The fallback text contains none of the expected fragments, so an action that fails to throw
// makes the HasSubstr check fail with a readable message. Other exception types pass through to
// the test framework.
std::string fehlertext(const std::function<void()>& aktion) {
  try {
    aktion();
  } catch (const Datenbankfehler& f) {
    return f.what();
  }
  return "(kein Fehler)";
}

TEST_F(DatenbankTest, OeffnenMeldetEnginefehler) {
  legeDateiAn(pfad("gut.mdb"), "T", {"A"}, {{"eins"}});
  const std::string gut = leseDatei(pfad("gut.mdb"));
  schreibeDatei(pfad("leer.mdb"), "");
  // 700 bytes is no whole number of pages, since SQLite page sizes are powers of two from 512 up.
  schreibeDatei(pfad("abgeschnitten.mdb"), gut.substr(0, 700));
  schreibeDatei(pfad("text.mdb"), std::string(4096, 'x'));
  // The explicit length 16 keeps the NUL that ends SQLite's header string; without it the string
  // would stop after 15 characters. The file thus starts like a plain database and continues with
  // garbage.
  schreibeDatei(pfad("kaputt.mdb"), std::string("SQLite format 3\0", 16) + std::string(4000, '\x7f'));

  struct Fall {
    const char* datei;
    std::string passwort;
    const char* meldung;
  };
  // SQLCipher reports a wrong key and a garbage file with the same "not a database" error, so
  // these rows require the store to tell the two apart in its message. The check for kaputt.mdb is
  // looser and accepts any text with "Datenbank" in it.
  const Fall faelle[] = {
      {"fehlt.mdb", datenbankPasswort(), "wurde nicht gefunden"},
      {"leer.mdb", datenbankPasswort(), "ist keine Datenbank"},
      {"abgeschnitten.mdb", datenbankPasswort(), "ist keine Datenbank"},
      {"text.mdb", datenbankPasswort(), "ist keine Datenbank"},
      {"kaputt.mdb", datenbankPasswort(), "Datenbank"},
      {"gut.mdb", "falsch", "Kennwort ist falsch"},
      {"gut.mdb", "", "Kennwort ist falsch"},
  };
  for (const Fall& f : faelle) {
    // The inner parentheses build a std::string first; adding the two character pointers from left
    // to right would not compile.
    SCOPED_TRACE(f.datei + (" / " + f.passwort));
    for (auto modus : {Oeffnungsmodus::GeteiltLesen, Oeffnungsmodus::Exklusiv}) {
      const std::string text = fehlertext([&] { Datenbank db(pfad(f.datei), modus, f.passwort); });
      EXPECT_THAT(text, HasSubstr(f.meldung));
      EXPECT_THAT(text, HasSubstr(pfad(f.datei)));
    }
    // Only the first five rows are really tested here: the two gut.mdb rows carry another
    // password, which makes the condition false whatever kannOeffnen returns.
    EXPECT_FALSE(kannOeffnen(pfad(f.datei)) && f.passwort == datenbankPasswort());
  }
  // SQLite would create a missing file; the store must not.
  EXPECT_FALSE(std::filesystem::exists(pfad("fehlt.mdb")));
  // The rejected opens, exclusive ones included, must leave the good file usable.
  EXPECT_TRUE(kannOeffnen(pfad("gut.mdb")));
}

TEST_F(DatenbankTest, AbgeschnitteneTabelleIstEnginefehler) {
  Zeilen viele;
  // Each row holds over 200 bytes, about 80 KB in all, so cutting the file in half removes table
  // content and not just a tail.
  for (int i = 0; i < 400; ++i) viele.push_back({"Zeile " + std::to_string(i) + std::string(200, 'z')});
  legeDateiAn(pfad("gross.mdb"), "T", {"A"}, viele);
  std::filesystem::resize_file(pfad("gross.mdb"), std::filesystem::file_size(pfad("gross.mdb")) / 2);
  // Opening and reading share one block because either may be the first to notice the missing
  // half.
  EXPECT_THROW(
      {
        Datenbank db(pfad("gross.mdb"), Oeffnungsmodus::GeteiltLesen);
        db.abfrage("T").spalteListen("A");
      },
      Datenbankfehler);
}

TEST_F(DatenbankTest, FehlendeTabelleSpalteUndZeile) {
  legeDateiAn(pfad("a.mdb"), "T", {"A", "B"}, {{"a0", "b0"}});
  Datenbank db(pfad("a.mdb"), Oeffnungsmodus::GeteiltSchreiben);
  EXPECT_THAT(fehlertext([&] { db.abfrage("Fehlt"); }), HasSubstr("Tabelle \"Fehlt\""));
  Ergebnismenge m = db.abfrage("T");
  // A bare "Fehlt" would read back as the text 'Fehlt'; it has to be an error.
  EXPECT_THAT(fehlertext([&] { m.lesen("Fehlt"); }), HasSubstr("Spalte"));
  EXPECT_THROW(m.schreiben("Fehlt", "x"), Datenbankfehler);
  EXPECT_THROW(m.spalteListen("Fehlt"), Datenbankfehler);
  EXPECT_THROW(m.findeErste("Fehlt", "x"), Datenbankfehler);
  m.geheZuPosition(5);  // stops at the end
  EXPECT_TRUE(m.amEnde());
  EXPECT_THAT(fehlertext([&] { m.lesen("A"); }), HasSubstr("Kein aktueller Datensatz"));
  EXPECT_THROW(m.schreiben("A", "x"), Datenbankfehler);
  EXPECT_THROW(m.position(), Datenbankfehler);
  // Running past the end is not final: ersteZeile makes row 0 current again, which loeschen needs.
  m.ersteZeile();
  m.loeschen();
  EXPECT_THROW(m.lesen("A"), Datenbankfehler);  // deleted: no current row
  // A second set on the same connection already sees the deletion. Moving to the first row of an
  // empty set is no error in itself; only the read that follows throws.
  Ergebnismenge leer = db.abfrage("T");
  EXPECT_TRUE(leer.leer());
  leer.ersteZeile();
  EXPECT_THROW(leer.lesen("A"), Datenbankfehler);
}

TEST_F(DatenbankTest, PositionenNachLoeschen) {
  legeDateiAn(pfad("a.mdb"), "T", {"A"}, {{"r0"}, {"r1"}, {"r2"}, {"r3"}, {"r4"}});
  {
    // The exclusive open has to end with this scope, before the file is opened again below.
    Datenbank db(pfad("a.mdb"), Oeffnungsmodus::Exklusiv);
    Ergebnismenge m = db.abfrage("T");
    m.geheZuPosition(2);
    m.loeschen();
    m.naechsteZeile();  // the row behind the deleted one
    EXPECT_EQ(m.lesen("A"), "r3");
    // Positions count the rows still present: with r2 gone, only r0 and r1 precede r3, so it moves
    // from 3 to 2.
    EXPECT_EQ(m.position(), 2);
  }
  Datenbank db(pfad("a.mdb"), Oeffnungsmodus::GeteiltSchreiben);
  Ergebnismenge m = db.abfrage("T");
  EXPECT_EQ(m.zeilenAnzahl(), 4);
  m.geheZuPosition(2);
  EXPECT_EQ(m.lesen("A"), "r3");
  m.geheZuPosition(3);
  EXPECT_EQ(m.lesen("A"), "r4");
  // Appending after deleting the last row still puts the new row last.
  m.letzteZeile();
  m.loeschen();
  // anhaengen does not select the new row, so letzteZeile must follow before schreiben can fill
  // it.
  m.anhaengen();
  m.letzteZeile();
  m.schreiben("A", "neu");
  EXPECT_EQ(spalteVon(pfad("a.mdb"), "T", "A"), (std::vector<std::string>{"r0", "r1", "r3", "neu"}));
}

TEST_F(DatenbankTest, AnhaengenLaesstAktuelleZeile) {
  legeDateiAn(pfad("a.mdb"), "T", {"A"}, {{"r0"}, {"r1"}});
  Datenbank db(pfad("a.mdb"), Oeffnungsmodus::GeteiltSchreiben);
  Ergebnismenge m = db.abfrage("T");
  m.anhaengen();
  // The set stays on r0 although the count has risen from 2 to 3.
  EXPECT_EQ(m.position(), 0);
  EXPECT_EQ(m.zeilenAnzahl(), 3);
  // 99 is past the three rows, so the set stands at the end, and appending must not pull it onto
  // the new row.
  m.geheZuPosition(99);
  m.anhaengen();
  EXPECT_TRUE(m.amEnde());
  m.letzteZeile();
  EXPECT_EQ(m.position(), 3);
  EXPECT_EQ(m.lesen("A"), "");  // a new row holds empty texts
}

TEST_F(DatenbankTest, FindenMitGebundenemWertOhneGrossKlein) {
  // Positions run from 0. "O'Neill" at 2 and "o'neill" at 4 are equal without case, so the first
  // one must win, and "ONeill" at 1 must not match.
  legeDateiAn(pfad("a.mdb"), "T", {"Bezeichnung"},
              {{"O'Neil"}, {"ONeill"}, {"O'Neill"}, {"Müller"}, {"o'neill"}, {"' OR '1'='1"}});
  Datenbank db(pfad("a.mdb"), Oeffnungsmodus::GeteiltLesen);
  Ergebnismenge m = db.abfrage("T");
  struct Fall {
    const char* wert;
    std::optional<int> position;
  };
  // The "MÜLLER" row needs case folding beyond ASCII, which SQLite's built-in NOCASE lacks. The
  // two values with OR would match other rows if they were pasted into the SQL text; bound, one
  // finds only itself at 5 and the other nothing.
  const Fall faelle[] = {
      {"O'Neill", 2},
      {"o'NEILL", 2},
      {"MÜLLER", 3},
      {"müller", 3},
      {"' OR '1'='1", 5},
      {"x' OR 'a'='a", std::nullopt},
      {"Mueller", std::nullopt},
      {"", std::nullopt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wert);
    // Starting each case on the same row keeps its result independent of where the previous find
    // stopped.
    m.ersteZeile();
    EXPECT_EQ(m.findeErste("Bezeichnung", f.wert), f.position);
    if (f.position) {
      EXPECT_EQ(m.position(), *f.position);
    }
  }
}

TEST_F(DatenbankTest, BezeichnerWerdenNichtAlsSqlGelesen) {
  // The names contain the characters that end a quoted SQL identifier, a double quote and a
  // closing bracket. Pasted in unescaped, the table name could drop T, which is why T is filled
  // first and read last.
  const std::string tabelle = "Serie \"A\"; DROP TABLE T; --";
  const std::string spalte = "Von]\"";
  Datenbank::erstellen(pfad("a.mdb"), datenbankPasswort());
  Datenbank db(pfad("a.mdb"), Oeffnungsmodus::GeteiltSchreiben);
  fuelleTabelle(db, "T", {"A"}, {{"bleibt"}});
  fuelleTabelle(db, tabelle, {spalte}, {{"Aa"}});
  EXPECT_TRUE(db.hatTabelle(tabelle));
  EXPECT_TRUE(db.hatTabelle("t"));
  // "Serie" is what would remain if the name were cut at its first quote.
  EXPECT_FALSE(db.hatTabelle("Serie"));
  EXPECT_EQ(db.abfrage(tabelle).spalteListen(spalte), std::vector<std::string>{"Aa"});
  EXPECT_EQ(db.abfrage("T").spalteListen("A"), std::vector<std::string>{"bleibt"});
}

TEST_F(DatenbankTest, NullLiestSichAlsLeererText) {
  Datenbank::erstellen(pfad("a.mdb"), datenbankPasswort());
  Datenbank db(pfad("a.mdb"), Oeffnungsmodus::GeteiltSchreiben);
  // Installed tables may have columns without a default.
  ASSERT_EQ(sqlite3_exec(db.handle(), "CREATE TABLE T (A TEXT, B TEXT); INSERT INTO T (A) VALUES ('x')", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  Ergebnismenge m = db.abfrage("T");
  EXPECT_EQ(m.lesen("B"), "");
  m.anhaengen();
  m.letzteZeile();
  EXPECT_EQ(m.lesen("A"), "");
}

TEST_F(DatenbankTest, NurLesenSchreibtNichts) {
  legeDateiAn(pfad("a.mdb"), "T", {"A"}, {{"r0"}});
  {
    Datenbank db(pfad("a.mdb"), Oeffnungsmodus::GeteiltSchreiben);
    // The second argument makes this set read-only although the connection itself may write.
    Ergebnismenge m = db.abfrage("T", true);
    EXPECT_THROW(m.schreiben("A", "x"), Datenbankfehler);
    EXPECT_THROW(m.anhaengen(), Datenbankfehler);
    EXPECT_THROW(m.loeschen(), Datenbankfehler);
  }
  {
    Datenbank db(pfad("a.mdb"), Oeffnungsmodus::GeteiltLesen);
    Ergebnismenge m = db.abfrage("T");  // a read-only open gives read-only sets
    EXPECT_THROW(m.schreiben("A", "x"), Datenbankfehler);
    EXPECT_THROW(db.tabelleErstellen("U", {{"A", 9}}), Datenbankfehler);
  }
  EXPECT_EQ(spalteVon(pfad("a.mdb"), "T", "A"), std::vector<std::string>{"r0"});
}

TEST_F(DatenbankTest, TransaktionOhneBestaetigungSchreibtNichts) {
  legeDateiAn(pfad("a.mdb"), "T", {"A"}, {{"r0"}});
  {
    Datenbank db(pfad("a.mdb"), Oeffnungsmodus::GeteiltSchreiben);
    // Locals are destroyed in reverse order, so t ends before db closes. Nothing confirms it, so
    // both the changed text and the appended row are dropped.
    Transaktion t = db.transaktion();
    Ergebnismenge m = db.abfrage("T");
    m.schreiben("A", "geaendert");
    m.anhaengen();
  }
  EXPECT_EQ(spalteVon(pfad("a.mdb"), "T", "A"), std::vector<std::string>{"r0"});
}

TEST_F(DatenbankTest, ErstellenUeberschreibtNichts) {
  legeDateiAn(pfad("a.mdb"), "T", {"A"}, {{"r0"}});
  const std::string vorher = leseDatei(pfad("a.mdb"));
  EXPECT_THAT(fehlertext([&] { Datenbank::erstellen(pfad("a.mdb"), ""); }), HasSubstr("existiert bereits"));
  // Comparing the bytes shows that the refused call did not even rewrite the file with equal
  // content.
  EXPECT_EQ(leseDatei(pfad("a.mdb")), vorher);
  EXPECT_THAT(fehlertext([&] { Datenbank::erstellen(pfad("fehlt/a.mdb"), ""); }), HasSubstr("wurde nicht gefunden"));
}

TEST_F(DatenbankTest, UmlauteUeberstehenDenWeg) {
  legeDateiAn(pfad("a.mdb"), "T", {"Text"}, {{"Ordnerrücken Größe ß\r\nzweite Zeile"}});
  EXPECT_EQ(spalteVon(pfad("a.mdb"), "T", "Text")[0], "Ordnerrücken Größe ß\r\nzweite Zeile");
  // The round trip above would also pass if the store used some other encoding both ways; the
  // client's hex output shows the stored bytes.
  EXPECT_THAT(sqlcipher(pfad("a.mdb"), "PRAGMA key='" + datenbankPasswort() + "'; SELECT hex(Text) FROM T;"),
              HasSubstr("C3BC"));  // ü as UTF-8
}

}  // namespace
}  // namespace varnelo::storage::test
