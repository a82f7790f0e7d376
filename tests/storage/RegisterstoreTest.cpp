// The register series of register.mdb on a real file: lookups, stepping to a register,
// writing, creating and deleting series.
#include "TestHilfe.h"
#include "storage/Archivablage.h"
#include "storage/Passwort.h"
#include "storage/Registerstore.h"

namespace varnelo::storage::test {
namespace {

using Texte = std::vector<std::string>;

// Tests the register series kept in one file, where Registernamen lists each series with its table
// name, label and count, and a separate table per series holds the Von and Bis pairs. Calls go
// through archivablage with the file's path and find a series by its label, then step to a
// register by position. SetUp builds the same six series for each test, and the sqlcipher client
// serves as an independent reader and writer. Unknown labels give false, while a missing table, a
// locked file or a missing file raises Datenbankfehler.
Texte texte(const std::vector<Register>& register_) {
  Texte aus;
  for (const Register& r : register_) aus.push_back(registerText(r));
  return aus;
}

class RegisterstoreTest : public Ordnertest {
 protected:
  // The base SetUp runs first, before pfad is used. The connection is local and closes on return,
  // so no test starts with the file still open from here.
  void SetUp() override {
    Ordnertest::SetUp();
    datei_ = pfad("register.mdb");
    Datenbank::erstellen(datei_, datenbankPasswort());
    Datenbank db(datei_, Oeffnungsmodus::GeteiltSchreiben);
    // The counts do not all agree with the tables: "O'Neill" claims 4 registers but its table has
    // one row, and "Ohne Tabelle" claims 5 without having a table. This shows whether a call
    // relies on the entry or on the rows.
    fuelleTabelle(db, "Registernamen", {"Name", "Bezeichnung", "Anzahl"},
                  {{"Reg_3", "Drei", "3"},
                   {"Reg_Zahlen", "Zahlen 1-2", "2"},
                   {"Reg_Apostroph", "O'Neill", "4"},
                   {"Reg_Prozent", "100% Kunden", "1"},
                   {"Reg_Leer", "Leer", "0"},
                   {"Reg_Fehlt", "Ohne Tabelle", "5"}});
    fuelleTabelle(db, "Reg_3", {"Von", "Bis"}, {{"Aa", "Fz"}, {"Ga", "Kz "}, {"La", "Zz"}});
    fuelleTabelle(db, "Reg_Zahlen", {"Von", "Bis"}, {{"1", ""}, {"2", ""}});
    fuelleTabelle(db, "Reg_Apostroph", {"Von", "Bis"}, {{"O'a", "O'z"}});
    // Von and Bis hold format placeholders as plain data, which would be altered if stored text
    // were ever used as a format string.
    fuelleTabelle(db, "Reg_Prozent", {"Von", "Bis"}, {{"%d", "%s"}});
    fuelleTabelle(db, "Reg_Leer", {"Von", "Bis"}, {});
  }
  // The sqlcipher client as the second reader and writer.
  std::string sql(const std::string& anweisungen) {
    return sqlcipher(datei_, "PRAGMA key='" + datenbankPasswort() + "'; " + anweisungen);
  }
  std::string datei_;
};

TEST_F(RegisterstoreTest, AnzahlNachBezeichnung) {
  struct Fall {
    std::string serie;
    bool gefunden;
    int anzahl;
  };
  // The count comes from the entry, hence 4 for "O'Neill". "Leer" is found with 0, which is
  // distinct from not found, where the preset -7 must survive. "100%" must not match "100% Kunden"
  // as a prefix or pattern.
  const std::vector<Fall> faelle = {
      {"Drei", true, 3},    {"drei", true, 3},  // Jet compares without regard to case
      {"O'Neill", true, 4}, {"ONeill", false, -7}, {"100% Kunden", true, 1},
      {"100%", false, -7},  {"Leer", true, 0},     {"Fehlt ganz", false, -7},
  };
  for (const Fall& f : faelle) {
    int anzahl = -7;
    EXPECT_EQ(archivablage(datei_).leseRegisterAnzahl(datei_, f.serie, anzahl), f.gefunden) << f.serie;
    EXPECT_EQ(anzahl, f.anzahl) << f.serie;
  }
}

TEST_F(RegisterstoreTest, SerienUndRegisterListen) {
  Texte serien;
  // The list is built from the entries alone, so the series without a table is counted too.
  EXPECT_EQ(archivablage(datei_).listeRegisterserien(datei_, serien), 6);
  EXPECT_EQ(serien, (Texte{"Drei", "Zahlen 1-2", "O'Neill", "100% Kunden", "Leer", "Ohne Tabelle"}));

  std::vector<Register> register_;
  ASSERT_TRUE(archivablage(datei_).listeRegister(datei_, "Drei", register_));
  EXPECT_EQ(texte(register_), (Texte{"Aa - Fz", "Ga - Kz ", "La - Zz"}));  // trailing blank kept
  ASSERT_TRUE(archivablage(datei_).listeRegister(datei_, "Zahlen 1-2", register_));
  EXPECT_EQ(texte(register_), (Texte{"1", "2"}));  // an empty Bis shows Von alone
  ASSERT_TRUE(archivablage(datei_).listeRegister(datei_, "O'Neill", register_));
  EXPECT_EQ(texte(register_), (Texte{"O'a - O'z"}));

  // Empty series table and unknown names leave the list as it was.
  EXPECT_FALSE(archivablage(datei_).listeRegister(datei_, "Leer", register_));
  EXPECT_FALSE(archivablage(datei_).listeRegister(datei_, "Unbekannt", register_));
  EXPECT_EQ(texte(register_), (Texte{"O'a - O'z"}));
  // An entry whose table is missing is an engine error.
  EXPECT_THROW(archivablage(datei_).listeRegister(datei_, "Ohne Tabelle", register_), Datenbankfehler);
  Register r;
  EXPECT_THROW(archivablage(datei_).leseRegister(datei_, "Ohne Tabelle", 0, r), Datenbankfehler);
  EXPECT_THROW(archivablage(datei_).schreibeRegister(datei_, "Ohne Tabelle", 0, "a", "b"), Datenbankfehler);
}

TEST_F(RegisterstoreTest, LeereRegisternamen) {
  // Only the entries go; the series tables remain. "Drei" must still count as unknown, because a
  // series is reached through its entry.
  sql("DELETE FROM Registernamen;");
  Texte serien{"bleibt"};
  EXPECT_EQ(archivablage(datei_).listeRegisterserien(datei_, serien), 0);
  EXPECT_EQ(serien, Texte{"bleibt"});
  int anzahl = -7;
  EXPECT_FALSE(archivablage(datei_).leseRegisterAnzahl(datei_, "Drei", anzahl));
  EXPECT_EQ(anzahl, -7);
  Register r;
  EXPECT_FALSE(archivablage(datei_).leseRegister(datei_, "Drei", 0, r));
  EXPECT_FALSE(archivablage(datei_).loescheRegisterserie(datei_, "Drei"));
}

// Stepping towards r: the row past the last one has no current row (an engine error), any
// further position meets the end first and reports 0.
TEST_F(RegisterstoreTest, RegisterPositionen) {
  Register r{"x", "y"};
  ASSERT_TRUE(archivablage(datei_).leseRegister(datei_, "Drei", 0, r));
  EXPECT_EQ(registerText(r), "Aa - Fz");
  ASSERT_TRUE(archivablage(datei_).leseRegister(datei_, "Drei", 2, r));
  EXPECT_EQ(registerText(r), "La - Zz");
  EXPECT_THROW(archivablage(datei_).leseRegister(datei_, "Drei", 3, r), Datenbankfehler);
  EXPECT_FALSE(archivablage(datei_).leseRegister(datei_, "Drei", 4, r));
  // An empty table reports false even at position 0, although that is also the position just past
  // its last row.
  EXPECT_FALSE(archivablage(datei_).leseRegister(datei_, "Leer", 0, r));
  EXPECT_FALSE(archivablage(datei_).leseRegister(datei_, "Unbekannt", 0, r));
  // The failed reads since position 2 have left r untouched.
  EXPECT_EQ(registerText(r), "La - Zz");
  EXPECT_FALSE(archivablage(datei_).schreibeRegister(datei_, "Drei", 4, "a", "b"));
  EXPECT_THROW(archivablage(datei_).schreibeRegister(datei_, "Drei", 3, "a", "b"), Datenbankfehler);
  // Neither the write that returned false nor the one that threw may have changed a row.
  EXPECT_EQ(spalteVon(datei_, "Reg_3", "Von"), (Texte{"Aa", "Ga", "La"}));
}

TEST_F(RegisterstoreTest, RegisterSchreibenWieGetippt) {
  // Position 1 is the second row, "Ga - Kz "; both of its texts are replaced and its neighbours
  // stay as they are.
  ASSERT_TRUE(archivablage(datei_).schreibeRegister(datei_, "Drei", 1, "Ma ", "Mz  "));
  ASSERT_TRUE(archivablage(datei_).schreibeRegister(datei_, "O'Neill", 0, "100%", "it's"));
  // The sqlcipher client reads what the store wrote, blanks and quotes included.
  EXPECT_EQ(sql("SELECT '[' || Von || '|' || Bis || ']' FROM Reg_3 ORDER BY rowid;"), "[Aa|Fz]\n[Ma |Mz  ]\n[La|Zz]\n");
  Register r;
  ASSERT_TRUE(archivablage(datei_).leseRegister(datei_, "O'Neill", 0, r));
  EXPECT_EQ(r.von, "100%");
  EXPECT_EQ(r.bis, "it's");
}

TEST_F(RegisterstoreTest, NeueSerieMitPlatzhaltern) {
  ASSERT_FALSE(archivablage(datei_).hatRegistertabelle(datei_, "REG_0512312026"));
  // A new series takes two separate calls, one for the entry and one for the table. With only the
  // first, listing the series would be an engine error, as for "Ohne Tabelle".
  ASSERT_TRUE(archivablage(datei_).fuegeRegisterserieHinzu(datei_, "REG_0512312026", "Kunden", 3));
  // The %d in each pattern is replaced by the register's number, counted from 1, so 3 registers
  // run from _von1 to _von3.
  archivablage(datei_).erstelleRegistertabelle(datei_, "REG_0512312026", 3, "_von%d", "_bis%d");
  EXPECT_TRUE(archivablage(datei_).hatRegistertabelle(datei_, "reg_0512312026"));

  EXPECT_EQ(sql("SELECT Name || '|' || Bezeichnung || '|' || Anzahl FROM Registernamen "
                "ORDER BY rowid DESC LIMIT 1;"),
            "REG_0512312026|Kunden|3\n");
  std::vector<Register> register_;
  // "Kunden" is also the end of "100% Kunden", an earlier entry, so the lookup has to compare
  // whole labels to reach the new series.
  ASSERT_TRUE(archivablage(datei_).listeRegister(datei_, "Kunden", register_));
  EXPECT_EQ(texte(register_), (Texte{"_von1 - _bis1", "_von2 - _bis2", "_von3 - _bis3"}));
  int anzahl = 0;
  ASSERT_TRUE(archivablage(datei_).leseRegisterAnzahl(datei_, "Kunden", anzahl));
  EXPECT_EQ(anzahl, 3);

  // A series of 0 registers gets an empty table.
  archivablage(datei_).fuegeRegisterserieHinzu(datei_, "REG_Null", "Null", 0);
  archivablage(datei_).erstelleRegistertabelle(datei_, "REG_Null", 0, "_von%d", "_bis%d");
  EXPECT_TRUE(archivablage(datei_).hatRegistertabelle(datei_, "REG_Null"));
  EXPECT_FALSE(archivablage(datei_).listeRegister(datei_, "Null", register_));
  // A table name that is taken is an engine error, never a second table.
  EXPECT_THROW(archivablage(datei_).erstelleRegistertabelle(datei_, "Reg_3", 1, "_von%d", "_bis%d"), Datenbankfehler);
  // The failed creation must leave the rows of the existing table as they were.
  EXPECT_EQ(spalteVon(datei_, "Reg_3", "Von"), (Texte{"Aa", "Ga", "La"}));
}

TEST_F(RegisterstoreTest, LoeschenLaesstTabelleStehen) {
  EXPECT_TRUE(archivablage(datei_).loescheRegisterserie(datei_, "O'Neill"));
  // The first call removed the entry, so the second finds nothing and returns false.
  EXPECT_FALSE(archivablage(datei_).loescheRegisterserie(datei_, "O'Neill"));
  EXPECT_EQ(spalteVon(datei_, "Registernamen", "Bezeichnung"),
            (Texte{"Drei", "Zahlen 1-2", "100% Kunden", "Leer", "Ohne Tabelle"}));
  // Only the entry is deleted. The table keeps its name, so creating a series under that table
  // name again would fail.
  EXPECT_TRUE(archivablage(datei_).hatRegistertabelle(datei_, "Reg_Apostroph"));
  int anzahl = -7;
  EXPECT_FALSE(archivablage(datei_).leseRegisterAnzahl(datei_, "O'Neill", anzahl));
}

TEST_F(RegisterstoreTest, GesperrteDateiIstEnginefehler) {
  // Held until the test ends, this exclusive open shuts out reads as well as writes, so even
  // leseRegisterAnzahl throws.
  Datenbank andere(datei_, Oeffnungsmodus::Exklusiv);
  EXPECT_THROW(archivablage(datei_).schreibeRegister(datei_, "Drei", 0, "Xa", "Xz"), Datenbankfehler);
  EXPECT_THROW(archivablage(datei_).fuegeRegisterserieHinzu(datei_, "REG_X", "X", 1), Datenbankfehler);
  int anzahl = 0;
  EXPECT_THROW(archivablage(datei_).leseRegisterAnzahl(datei_, "Drei", anzahl), Datenbankfehler);
}

TEST_F(RegisterstoreTest, FehlendeDateiIstEnginefehler) {
  Texte serien;
  // A missing file is an error, unlike an empty Registernamen table, which gives 0.
  EXPECT_THROW(archivablage(pfad("fehlt.mdb")).listeRegisterserien(pfad("fehlt.mdb"), serien), Datenbankfehler);
}

}  // namespace
}  // namespace varnelo::storage::test
