// The password: its compiled default, files that any SQLCipher client opens with it (and only
// with it), and changing it.
#include <filesystem>

#include "TestHilfe.h"
#include "storage/Passwort.h"
#include "storage/Schluessel.h"

namespace varnelo::storage::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class PasswortTest : public Ordnertest {
 protected:
  std::string mitSchluessel(const std::string& passwort, const std::string& sql) {
    return "PRAGMA key='" + passwort + "';\n" + sql;
  }
};

TEST_F(PasswortTest, VorgabeKommtByteGenauAusDemBau) { EXPECT_EQ(datenbankPasswort(), "q2w7e4t9%\xC3\xB6"); }

TEST_F(PasswortTest, ErstellteDateiOeffnetImClientNurMitPasswort) {
  legeDateiAn(pfad("a.mdb"), "Marken", {"Markenname"}, {{"Kestra"}});
  EXPECT_EQ(sqlcipher(pfad("a.mdb"), mitSchluessel(datenbankPasswort(), "SELECT Markenname FROM Marken;")), "Kestra\n");
  EXPECT_THAT(sqlcipher(pfad("a.mdb"), "SELECT Markenname FROM Marken;"), HasSubstr("not a database"));
  EXPECT_THAT(sqlcipher(pfad("a.mdb"), mitSchluessel("q2w7e4t9%o", "SELECT Markenname FROM Marken;")),
              HasSubstr("not a database"));
  // Nothing of the content is readable in the file itself.
  EXPECT_THAT(leseDatei(pfad("a.mdb")), Not(HasSubstr("Kestra")));
  EXPECT_THAT(leseDatei(pfad("a.mdb")), Not(HasSubstr("SQLite format 3")));
}

TEST_F(PasswortTest, DateiDesClientsOeffnetMitPasswort) {
  // A file keyed by the client from the passphrase, with a salt of its own choosing: the
  // store derives the same key.
  sqlcipher(pfad("fremd.mdb"),
            mitSchluessel(datenbankPasswort(), "CREATE TABLE T (A); INSERT INTO T VALUES ('vom Client');"));
  leereSchluesselspeicher();
  EXPECT_EQ(spalteVon(pfad("fremd.mdb"), "T", "A"), std::vector<std::string>{"vom Client"});
  EXPECT_THROW((Datenbank{pfad("fremd.mdb"), Oeffnungsmodus::GeteiltLesen, "anders"}), Datenbankfehler);
}

TEST_F(PasswortTest, SchluesselStimmtMitDemClientUeberein) {
  // Passwords around the 64-byte block of the key's hash, where a longer one is hashed
  // first, and one with UTF-8 letters; each file is keyed by one side and read by the other.
  const std::vector<std::string> passwoerter = {
      "k", std::string(63, 'x'), std::string(64, 'y'), std::string(65, 'z'), std::string(150, 'w') + "ä", "Grüße-ß%9"};
  for (std::size_t i = 0; i < passwoerter.size(); ++i) {
    const std::string& passwort = passwoerter[i];
    SCOPED_TRACE("password of " + std::to_string(passwort.size()) + " bytes");
    const std::string vomClient = pfad("client" + std::to_string(i) + ".mdb");
    sqlcipher(vomClient, mitSchluessel(passwort, "CREATE TABLE T (A); INSERT INTO T VALUES ('c');"));
    leereSchluesselspeicher();
    {
      Datenbank db(vomClient, Oeffnungsmodus::GeteiltLesen, passwort);
      EXPECT_EQ(db.abfrage("T").spalteListen("A"), std::vector<std::string>{"c"});
    }

    leereSchluesselspeicher();  // a fresh salt, derived anew
    const std::string vomStore = pfad("store" + std::to_string(i) + ".mdb");
    Datenbank::erstellen(vomStore, passwort);
    {
      Datenbank db(vomStore, Oeffnungsmodus::GeteiltSchreiben, passwort);
      fuelleTabelle(db, "T", {"A"}, {{"s"}});
    }
    EXPECT_EQ(sqlcipher(vomStore, mitSchluessel(passwort, "SELECT A FROM T;")), "s\n");
  }
}

TEST_F(PasswortTest, NeueDateienTeilenDasSalz) {
  leereSchluesselspeicher();
  Datenbank::erstellen(pfad("a.mdb"), datenbankPasswort());
  Datenbank::erstellen(pfad("b.mdb"), datenbankPasswort());
  const std::string a = leseDatei(pfad("a.mdb")).substr(0, 16);
  EXPECT_EQ(leseDatei(pfad("b.mdb")).substr(0, 16), a);
  // After a cold start the first file opened supplies the salt for the next new one.
  leereSchluesselspeicher();
  { Datenbank db(pfad("a.mdb"), Oeffnungsmodus::GeteiltLesen); }
  Datenbank::erstellen(pfad("c.mdb"), datenbankPasswort());
  EXPECT_EQ(leseDatei(pfad("c.mdb")).substr(0, 16), a);
  EXPECT_THAT(sqlcipher(pfad("c.mdb"), mitSchluessel(datenbankPasswort(), "PRAGMA user_version;")), "0\n");
}

TEST_F(PasswortTest, PasswortSetzenVonKeinemUeberAnderesZuKeinem) {
  Datenbank::erstellen(pfad("a.mdb"), "");
  {
    Datenbank db(pfad("a.mdb"), Oeffnungsmodus::GeteiltSchreiben, "");
    fuelleTabelle(db, "T", {"A"}, {{"r0"}, {"r1"}, {"r2"}});
    Ergebnismenge m = db.abfrage("T");
    m.geheZuPosition(1);
    m.loeschen();  // a gap in the rowids: the order must survive the copy
  }
  const auto inhalt = [&](const std::string& passwort) {
    Datenbank db(pfad("a.mdb"), Oeffnungsmodus::GeteiltLesen, passwort);
    return db.abfrage("T").spalteListen("A");
  };
  const std::vector<std::string> erwartet{"r0", "r2"};

  passwortSetzen(pfad("a.mdb"), "", datenbankPasswort());
  EXPECT_EQ(inhalt(datenbankPasswort()), erwartet);
  EXPECT_THROW(inhalt(""), Datenbankfehler);
  EXPECT_EQ(sqlcipher(pfad("a.mdb"), mitSchluessel(datenbankPasswort(), "SELECT A FROM T;")), "r0\nr2\n");

  passwortSetzen(pfad("a.mdb"), datenbankPasswort(), "Zweites-ö");
  EXPECT_EQ(inhalt("Zweites-ö"), erwartet);
  EXPECT_THROW(inhalt(datenbankPasswort()), Datenbankfehler);
  EXPECT_EQ(sqlcipher(pfad("a.mdb"), mitSchluessel("Zweites-ö", "SELECT A FROM T;")), "r0\nr2\n");

  EXPECT_THROW(passwortSetzen(pfad("a.mdb"), "falsch", "x"), Datenbankfehler);
  passwortSetzen(pfad("a.mdb"), "Zweites-ö", "");
  EXPECT_EQ(inhalt(""), erwartet);
  EXPECT_EQ(inhalt(datenbankPasswort()), erwartet);  // a plain file opens with the password too
  EXPECT_EQ(sqlcipher(pfad("a.mdb"), "SELECT A FROM T;"), "r0\nr2\n");
  // No copies are left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner_), {}), 1);
}

TEST_F(PasswortTest, ErsetztesPasswortGiltFuerNeueOeffnungen) {
  const std::string vorher = datenbankPasswort();
  setzeDatenbankPasswort("aus inst.ini");
  legeDateiAn(pfad("a.mdb"), "T", {"A"}, {{"x"}});
  EXPECT_THROW((Datenbank{pfad("a.mdb"), Oeffnungsmodus::GeteiltLesen, vorher}), Datenbankfehler);
  EXPECT_EQ(spalteVon(pfad("a.mdb"), "T", "A"), std::vector<std::string>{"x"});
  setzeDatenbankPasswort(vorher);
  EXPECT_THROW(spalteVon(pfad("a.mdb"), "T", "A"), Datenbankfehler);
}

}  // namespace
}  // namespace varnelo::storage::test
