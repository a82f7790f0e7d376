// The data folder as a whole: every file protected by the password and holding only text,
// the brand list, and the catalogue of every brand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "Sqlcipher.h"

namespace varnelo::daten::test {
namespace {

namespace fs = std::filesystem;

// The tests read the delivered databases themselves, either by running SQL through sqlcipher or
// through inhalt, which gives a file's tables and rows. Paths are made by plain joining, so
// datenOrdner() must end with a separator. The brand list in Marken.mdb leads to each brand's
// folder, and the Formate table there says which files the folder must hold.
TEST(Datenordner, JedeDateiOeffnetNurMitDemPasswort) {
  auto dateien = alleDatenbanken();
  // Naming these files keeps the loop below from passing on an empty or incomplete list.
  for (const char* noetig : {"Marken.mdb", "register.mdb", "Demostart.mdb", "D_Demostart.mdb"})
    EXPECT_NE(std::find(dateien.begin(), dateien.end(), noetig), dateien.end()) << noetig;
  for (const std::string& d : dateien) {
    SCOPED_TRACE(d);
    const std::string pfad = datenOrdner() + d;
    // SQLCipher notices a wrong key only when it first reads a page, so the query has to touch the
    // schema.
    const std::string sql = "SELECT count(*) FROM sqlite_master;\n";
    Aufruf mit = sqlcipher(pfad, passwort(), sql);
    ASSERT_TRUE(mit.erfolgreich) << mit.fehler;
    // A new, empty database would open as well but count 0.
    EXPECT_GT(std::stoi(mit.ausgabe), 0);
    EXPECT_FALSE(sqlcipher(pfad, std::nullopt, sql).erfolgreich);
    EXPECT_FALSE(sqlcipher(pfad, passwort() + "x", sql).erfolgreich);
  }
}

TEST(Datenordner, JederWertIstText) {
  for (const std::string& d : alleDatenbanken()) {
    const Datenbankinhalt& db = inhalt(datenOrdner() + d);
    for (const auto& [name, tabelle] : db.tabellen) EXPECT_EQ(tabelle.nichtText, 0) << d << " " << name;
  }
}

TEST(Datenordner, MarkenlisteUndStartvorgaben) {
  const Datenbankinhalt& db = inhalt(datenOrdner() + "Marken.mdb");
  const Tabelle& marken = db.tabelle("Marken");
  // The count is settled first because the rows are then accessed by index.
  ASSERT_EQ(marken.anzahl(), 2);
  EXPECT_EQ(marken.spalten, (std::vector<std::string>{"Markenname", "Verzeichnis", "Text"}));
  EXPECT_EQ(marken.zeilen[0], (std::vector<std::string>{"Kestra", "Kestra/", "Ordnerrücken von Kestra"}));
  EXPECT_EQ(marken.zeilen[1], (std::vector<std::string>{"Zweckform", "Zweckform/", "Ordnerrücken von Zweckform"}));
  ASSERT_GE(db.tabelle("ProgrammName").anzahl(), 1);
  EXPECT_EQ(db.tabelle("ProgrammName").wert(0, "Name"), "Varnelo Classic für Ordnerrücken");
  ASSERT_GE(db.tabelle("DefaultStartMarke").anzahl(), 1);
  EXPECT_EQ(db.tabelle("DefaultStartMarke").wert(0, "Name"), "Kestra");
}

// Every listed type has its format database and its archive; nothing else lies in the folder.
TEST(Datenordner, KatalogJederMarke) {
  const Tabelle& marken = inhalt(datenOrdner() + "Marken.mdb").tabelle("Marken");
  for (int m = 0; m < marken.anzahl(); ++m) {
    const std::string verzeichnis = marken.wert(m, "Verzeichnis");
    SCOPED_TRACE(verzeichnis);
    // The slash is required because the file name is appended directly.
    ASSERT_TRUE(!verzeichnis.empty() && verzeichnis.back() == '/');
    EXPECT_EQ(verzeichnis.find('\\'), std::string::npos);
    const std::string ordner = datenOrdner() + verzeichnis;
    const Tabelle& formate = inhalt(ordner + "Database.mdb").tabelle("Formate");
    EXPECT_GE(formate.anzahl(), 8);

    // Each row adds two files: "X.mdb" brings "X.mdb" and "D_X.mdb". Database.mdb is not listed in
    // its own table and is entered beforehand.
    std::set<std::string> erwartet = {"Database.mdb"}, bezeichnungen;
    for (int i = 0; i < formate.anzahl(); ++i) {
      const std::string name = formate.wert(i, "Name"), bezeichnung = formate.wert(i, "Bezeichnung");
      EXPECT_FALSE(bezeichnung.empty());
      EXPECT_TRUE(bezeichnungen.insert(bezeichnung).second) << "doppelt: " << bezeichnung;
      // insert reports false for a name already present, so a file listed twice is caught, as is
      // one that equals the "D_" file of an earlier row.
      EXPECT_TRUE(erwartet.insert(name).second) << "doppelt: " << name;
      erwartet.insert("D_" + name);
    }
    std::set<std::string> vorhanden;
    for (const auto& e : fs::directory_iterator(ordner)) vorhanden.insert(e.path().filename().string());
    // Comparing whole sets finds both missing and surplus files.
    EXPECT_EQ(vorhanden, erwartet);
  }
}

TEST(Datenordner, KestraFuehrtDenVorgabetypDesFormatstarts) {
  auto bezeichnungen = inhalt(datenOrdner() + "Kestra/Database.mdb").tabelle("Formate").spalte("Bezeichnung");
  // The comparison is exact, so renaming this type in the catalogue fails here.
  EXPECT_NE(std::find(bezeichnungen.begin(), bezeichnungen.end(), "KESTRA 1680 Breit kurz Karton"),
            bezeichnungen.end());
}

}  // namespace
}  // namespace varnelo::daten::test
