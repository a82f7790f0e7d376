// Creation of brand and archive databases, read back through a fresh open of the file.
#include "TestHilfe.h"
#include "storage/Erstellung.h"
#include "storage/Formate.h"
#include "storage/Passwort.h"

namespace varnelo::storage::test {
namespace {

using ::testing::HasSubstr;
using Texte = std::vector<std::string>;

// Checks that creating a database leaves a file already at the path alone, and that a new brand
// database holds its starting rows without a password. The new file is read through the store, the
// sqlcipher client and listeMarken.
class ErstellungTest : public Ordnertest {};

TEST_F(ErstellungTest, VorhandeneDateiBleibtUnberuehrt) {
  const std::string datei = pfad("V_Format.mdb");
  schreibeDatei(datei, "nicht meins");
  EXPECT_THROW(erstelleMarkendatenbank(datei), Datenbankfehler);
  EXPECT_EQ(leseDatei(datei), "nicht meins");
  // Unlike erstelleMarkendatenbank, which throws, this one reports the occupied path by returning
  // false.
  EXPECT_FALSE(erstelleArchivdatenbank(datei, 2)) << "someone else's file is theirs";
  EXPECT_EQ(leseDatei(datei), "nicht meins");
}

TEST_F(ErstellungTest, MarkendatenbankOhnePasswort) {
  const std::string datei = pfad("Marken.mdb");
  erstelleMarkendatenbank(datei);
  // A file without a password opens with the default one as well as with none.
  for (const std::string& passwort : {datenbankPasswort(), std::string()}) {
    Datenbank db(datei, Oeffnungsmodus::GeteiltLesen, passwort);
    Ergebnismenge m = db.abfrage("Marken");
    EXPECT_EQ(m.spalteListen("Markenname"), (Texte{"Kestra", "Zweckform"}));
    EXPECT_EQ(m.spalteListen("Verzeichnis"), (Texte{"", ""}));
    EXPECT_EQ(m.spalteListen("Text"), (Texte{"", ""}));
  }
  // No key is given here, so an encrypted file would fail.
  EXPECT_EQ(sqlcipher(datei, "SELECT Markenname FROM Marken;"), "Kestra\nZweckform\n");
  std::vector<std::string> liste{"alt"};
  EXPECT_TRUE(listeMarken(datei, liste));
  EXPECT_EQ(liste, (Texte{"Kestra", "Zweckform"}));
}

}  // namespace
}  // namespace varnelo::storage::test
