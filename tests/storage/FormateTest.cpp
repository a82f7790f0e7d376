// Reads of the catalogue and the brand list.
#include "TestHilfe.h"
#include "storage/Formate.h"

namespace varnelo::storage::test {

namespace {

using Texte = std::vector<std::string>;

// Reads a small catalogue and a brand list through the lookup functions, which open the file by
// path on each call and hand results back through reference parameters. Hits, misses and empty
// tables are covered, along with what each leaves in the caller's variables.
class FormateTest : public Ordnertest {};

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
  // Both entries start with this word, but a find compares the whole text; the miss also leaves
  // name as it was.
  EXPECT_FALSE(findeSchildtyp(katalog, "Ordnerrücken", name));
  EXPECT_EQ(name, "ord_breit.mdb");
  Texte liste;
  ASSERT_TRUE(listeSchildtypen(katalog, liste));
  EXPECT_EQ(liste, (Texte{"Ordnerrücken breit", "Ordnerrücken schmal"}));

  const std::string leer = pfad("leer.mdb");
  legeDateiAn(leer, "Formate", {"Name", "Bezeichnung"}, {});
  EXPECT_EQ(zaehleSchildtypen(leer), 0);
  // An empty catalogue returns false and keeps the two entries from the earlier call.
  EXPECT_FALSE(listeSchildtypen(leer, liste));
  EXPECT_EQ(liste.size(), 2u);
  EXPECT_FALSE(leseSchildtyp(leer, 0, name, bezeichnung));

  const std::string marken = pfad("Marken.mdb");
  legeDateiAn(marken, "Marken", {"Markenname", "Verzeichnis", "Text"},
              {{"Kestra", "Kestra\\", "Ordnerrücken von Kestra"}, {"Zweckform", "Zweckform\\", "Etiketten"}});
  {
    Datenbank db(marken, Oeffnungsmodus::GeteiltSchreiben);
    // Two rows show that leseProgrammname takes the first.
    fuelleTabelle(db, "ProgrammName", {"Name"}, {{"Varnelo"}, {"zweiter"}});
    fuelleTabelle(db, "DefaultStartMarke", {"Name"}, {});
  }
  std::string verzeichnis, text;
  ASSERT_TRUE(findeMarke(marken, "Zweckform", verzeichnis, text));
  EXPECT_EQ(verzeichnis, "Zweckform\\");
  EXPECT_EQ(text, "Etiketten");
  EXPECT_FALSE(findeMarke(marken, "Avery", verzeichnis, text));
  EXPECT_EQ(leseProgrammname(marken), "Varnelo");
  // The table exists but has no row, which is an error here and not an empty result.
  EXPECT_THROW(leseDefaultStartMarke(marken), Datenbankfehler);
}

}  // namespace
}  // namespace varnelo::storage::test
