// The archive server over TLS: a checked certificate carries the labels encrypted, and a
// connection that asks for TLS and cannot have it is refused with a German message instead of
// going on unencrypted or unchecked.
#include <filesystem>
#include <string>
#include <vector>

#include "TestHilfe.h"
#include "storage/Archivablage.h"
#include "storage/Serververbindung.h"
#include "tests/support/Postgresserver.h"

namespace varnelo::storage::test {
namespace {

using varnelo::test::Postgresserver;

Archivzeile schild(const std::string& text) {
  Archivzeile z;
  GespeichertesFeld f;
  f.text = text;
  f.schriftliste = "Arial;0;-16;400;0;0;0;0; ";
  z.felder = {f};
  return z;
}

class Verschluesselung : public Ordnertest {
 protected:
  void SetUp() override {
    Ordnertest::SetUp();
    archiv_ = pfad("Marke/D_Typ.mdb");
    std::filesystem::create_directories(pfad("Marke"));
  }
  void TearDown() override {
    setzeArchivserver("", "");
    trenneServer();
    Ordnertest::TearDown();
  }
  std::string archiv_;
};

TEST_F(Verschluesselung, GeprueftesZertifikatTraegtDieSchilderVerschluesselt) {
  Postgresserver& server = Postgresserver::mitTls();
  if (!server.verfuegbar()) GTEST_SKIP() << server.grund();
  const std::string datenbank = server.neuerDatenbankname();
  const std::string verbindung =
      server.netzverbindung(datenbank) + " sslmode=verify-full sslrootcert=" + server.stammzertifikat();
  setzeArchivserver(ordner_, verbindung);
  archivablage(archiv_).archivAnlegen(archiv_, 1);
  std::vector<Archivzeile> zeilen = {schild("Akten 2026"), schild("Müller & Söhne")};
  std::vector<Archivzeile*> auftrag = {&zeilen[0], &zeilen[1]};
  archivablage(archiv_).schreibeAufkleber(archiv_, auftrag);

  // The server itself says that the program's session is encrypted (the pooled connection of
  // the store is still open), and no session of the program went without.
  EXPECT_EQ(server.abfrage(datenbank, "SELECT bool_and(s.ssl), count(*) > 0 FROM pg_stat_ssl s JOIN pg_stat_activity a "
                                      "USING (pid) WHERE a.datname = current_database() AND a.client_addr IS NOT NULL"),
            "t|t\n");

  // Read back over a fresh TLS connection, and over the socket to see that they are on that server.
  trenneServer();
  const auto gelesen = archivablage(archiv_).leseArchivzeilen(archiv_, 1);
  ASSERT_EQ(gelesen.size(), 2u);
  EXPECT_EQ(gelesen[0].felder[0].text, "Akten 2026");
  EXPECT_EQ(gelesen[1].felder[0].text, "Müller & Söhne");
  EXPECT_EQ(server.abfrage(datenbank, "SELECT \"Texte\"[1] FROM \"Inhalt_Feld\" ORDER BY \"Kennung\""),
            "Akten 2026\nMüller & Söhne\n");
}

TEST_F(Verschluesselung, OhneMoeglichesTlsAbgelehntMitMeldung) {
  struct Fall {
    const char* wie;
    Postgresserver& server;
    std::string tls;  // appended to the connection string
    const char* erwartet;
  };
  Postgresserver& mit = Postgresserver::mitTls();
  Postgresserver& ohne = Postgresserver::ohneTls();
  if (!mit.verfuegbar()) GTEST_SKIP() << mit.grund();
  if (!ohne.verfuegbar()) GTEST_SKIP() << ohne.grund();
  const std::vector<Fall> faelle = {
      {"Server ohne TLS", ohne, " sslmode=require", "keine verschlüsselte Verbindung"},
      {"Server ohne TLS, geprüft", ohne, " sslmode=verify-full sslrootcert=" + mit.stammzertifikat(),
       "keine verschlüsselte Verbindung"},
      {"fremdes Stammzertifikat", mit, " sslmode=verify-full sslrootcert=" + mit.fremdesStammzertifikat(),
       "Zertifikat"},
      {"fremdes Stammzertifikat, nur CA", mit, " sslmode=verify-ca sslrootcert=" + mit.fremdesStammzertifikat(),
       "Zertifikat"},
      {"Stammzertifikat fehlt", mit, " sslmode=verify-full sslrootcert=" + pfad("fehlt.crt"), "fehlt.crt"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.wie);
    const std::string datenbank = fall.server.neuerDatenbankname();
    const std::string verbindung = fall.server.netzverbindung(datenbank) + fall.tls;
    setzeArchivserver(ordner_, verbindung);
    try {
      archivablage(archiv_).archivAnlegen(archiv_, 1);
      ADD_FAILURE() << "angenommen";
    } catch (const Datenbankfehler& f) {
      EXPECT_THAT(f.what(), ::testing::HasSubstr(fall.erwartet));
      EXPECT_THAT(f.what(), ::testing::HasSubstr(servername(verbindung)));
      EXPECT_THAT(f.what(), ::testing::Not(::testing::HasSubstr("nicht erreichbar")));
    }
    // Nothing reached the server: not even the archive's tables.
    EXPECT_EQ(fall.server.abfrage(datenbank, "SELECT count(*) FROM pg_tables WHERE schemaname = 'public'"), "0\n");
  }
}

// Finding out why TLS failed must not hand the password to a server that asks for it in the
// clear: the login never succeeds, though the password file holds the right password.
TEST_F(Verschluesselung, UrsachensucheSendetKeinPasswort) {
  Postgresserver& ohne = Postgresserver::ohneTls();
  if (!ohne.verfuegbar()) GTEST_SKIP() << ohne.grund();
  const std::string passwortdatei = pfad("pgpass");
  schreibeDatei(passwortdatei,
                "*:*:*:" + std::string(Postgresserver::passwortBenutzer) + ":" + Postgresserver::passwort + "\n");
  std::filesystem::permissions(passwortdatei, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  setenv("PGPASSFILE", passwortdatei.c_str(), 1);
  setenv("PGPASSWORD", Postgresserver::passwort, 1);
  const std::string verbindung = "host=localhost port=" + std::to_string(ohne.port()) +
                                 " dbname=postgres user=" + Postgresserver::passwortBenutzer + " sslmode=require";
  setzeArchivserver(ordner_, verbindung);
  try {
    archivablage(archiv_).archivAnlegen(archiv_, 1);
    ADD_FAILURE() << "angenommen";
  } catch (const Datenbankfehler& f) {
    EXPECT_THAT(f.what(), ::testing::HasSubstr("keine verschlüsselte Verbindung"));
  }
  unsetenv("PGPASSFILE");
  unsetenv("PGPASSWORD");
  // Neither the password nor the login's name went over the line without TLS.
  EXPECT_THAT(ohne.protokoll(), ::testing::Not(::testing::HasSubstr("connection authorized: user=" +
                                                                    std::string(Postgresserver::passwortBenutzer))));
  EXPECT_THAT(ohne.protokoll(), ::testing::Not(::testing::HasSubstr(Postgresserver::passwortBenutzer)));
}

}  // namespace
}  // namespace varnelo::storage::test
