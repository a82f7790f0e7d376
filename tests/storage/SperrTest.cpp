// Open modes across processes: a second process holds the file, this one tries to open it.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestHilfe.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Formate.h"
#include "storage/Passwort.h"

extern char** environ;

namespace varnelo::storage::test {
namespace {

// The helper process with the file open; it closes the file when this object goes.
class AndererProzess {
 public:
  AndererProzess(const std::string& datei, const std::string& modus) {
    int ein[2], aus[2];
    EXPECT_EQ(pipe(ein), 0);
    EXPECT_EQ(pipe(aus), 0);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, ein[0], 0);
    posix_spawn_file_actions_adddup2(&aktionen, aus[1], 1);
    posix_spawn_file_actions_addclose(&aktionen, ein[1]);
    posix_spawn_file_actions_addclose(&aktionen, aus[0]);
    std::string programm = STORAGE_SPERRHELFER;
    char* argumente[] = {programm.data(), const_cast<char*>(datei.c_str()), const_cast<char*>(modus.c_str()), nullptr};
    EXPECT_EQ(posix_spawn(&pid_, programm.c_str(), &aktionen, nullptr, argumente, environ), 0);
    posix_spawn_file_actions_destroy(&aktionen);
    close(ein[0]);
    close(aus[1]);
    eingabe_ = ein[1];
    char c;
    while (read(aus[0], &c, 1) == 1 && c != '\n') antwort_ += c;
    close(aus[0]);
  }
  ~AndererProzess() {
    close(eingabe_);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  const std::string& antwort() const { return antwort_; }

 private:
  pid_t pid_ = -1;
  int eingabe_ = -1;
  std::string antwort_;
};

class SperrTest : public Ordnertest {
 protected:
  void SetUp() override {
    Ordnertest::SetUp();
    datei_ = pfad("D_a.mdb");
    legeArchivAn(datei_, 1, {{"erste"}, {"zweite"}});
  }
  std::string datei_;
};

TEST_F(SperrTest, GeteiltGeoeffnetVerhindertExklusiv) {
  for (const char* modus : {"lesen", "schreiben"}) {
    SCOPED_TRACE(modus);
    AndererProzess anderer(datei_, modus);
    ASSERT_EQ(anderer.antwort(), "offen");
    try {
      Datenbank db(datei_, Oeffnungsmodus::Exklusiv);
      ADD_FAILURE() << "exklusiv geöffnet, obwohl ein anderer die Datei offen hat";
    } catch (const Datenbankfehler& f) {
      EXPECT_THAT(f.what(), ::testing::HasSubstr("nicht exklusiv"));
    }
    // Store operations that need the file alone fail and change nothing.
    EXPECT_THROW(archivablage(datei_).loescheGespeicherteZeile(datei_, 0), Datenbankfehler);
    EXPECT_THROW(passwortSetzen(datei_, datenbankPasswort(), "anders"), Datenbankfehler);
    EXPECT_EQ(spalteVon(datei_, "Inhalt_Feld", "Text_1"), (std::vector<std::string>{"erste", "zweite"}));
    // Shared opens live side by side, writers included.
    Datenbank db(datei_, Oeffnungsmodus::GeteiltSchreiben);
    Ergebnismenge m = db.abfrage("Inhalt_Feld");
    m.ersteZeile();
    m.schreiben("Aufkleber_Gruppe", "A;");
    EXPECT_EQ(m.lesen("Aufkleber_Gruppe"), "A;");
  }
  // Once the other process is gone, the file is free.
  EXPECT_TRUE(archivablage(datei_).loescheGespeicherteZeile(datei_, 0));
  EXPECT_EQ(spalteVon(datei_, "Inhalt_Feld", "Text_1"), std::vector<std::string>{"zweite"});
}

TEST_F(SperrTest, ExklusivGeoeffnetVerhindertJedesOeffnen) {
  AndererProzess anderer(datei_, "exklusiv");
  ASSERT_EQ(anderer.antwort(), "offen");
  for (auto modus : {Oeffnungsmodus::GeteiltLesen, Oeffnungsmodus::GeteiltSchreiben, Oeffnungsmodus::Exklusiv})
    EXPECT_THROW((Datenbank{datei_, modus}), Datenbankfehler);
  EXPECT_FALSE(kannOeffnen(datei_));
  AndererProzess dritter(datei_, "lesen");
  EXPECT_THAT(dritter.antwort(), ::testing::StartsWith("fehler "));
}

TEST_F(SperrTest, ExklusivImEigenenProzess) {
  Datenbank geteilt(datei_, Oeffnungsmodus::GeteiltLesen);
  EXPECT_THROW((Datenbank{datei_, Oeffnungsmodus::Exklusiv}), Datenbankfehler);
  {
    Datenbank zweite(datei_, Oeffnungsmodus::GeteiltLesen);
    EXPECT_EQ(zweite.abfrage("Inhalt_Feld").zeilenAnzahl(), 2);
  }
  // Closing the second open must leave the first one's lock in force for other processes.
  AndererProzess anderer(datei_, "exklusiv");
  EXPECT_THAT(anderer.antwort(), ::testing::StartsWith("fehler "));
  EXPECT_EQ(geteilt.abfrage("Inhalt_Feld").zeilenAnzahl(), 2);
}

TEST_F(SperrTest, SchliessenEinerZweitenOeffnungLaesstSqliteSperrenStehen) {
  Datenbank schreiber(datei_, Oeffnungsmodus::GeteiltSchreiben);
  Transaktion t = schreiber.transaktion();  // holds SQLite's write lock
  { Datenbank leser(datei_, Oeffnungsmodus::GeteiltLesen); }
  AndererProzess anderer(datei_, "schreibversuch");
  EXPECT_EQ(anderer.antwort(), "gesperrt");
}

}  // namespace
}  // namespace varnelo::storage::test
