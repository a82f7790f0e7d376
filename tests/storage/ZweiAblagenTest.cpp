// The archive behaves the same in its files and on the server: every case runs against both
// homes and is checked by what a fresh read (and, on the server, psql) finds afterwards.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "TestHilfe.h"
#include "storage/Archivablage.h"
#include "storage/Serververbindung.h"
#include "tests/support/Postgresserver.h"

namespace varnelo::storage::test {
namespace {

enum class Heim { Dateien, Server };

std::string psql(const std::string& verbindung, const std::string& sql) {
  const std::string befehl = std::string(VARNELO_PSQL) + " -X -At -d '" + verbindung + "' -c \"" + sql + "\" 2>&1";
  FILE* rohr = popen(befehl.c_str(), "r");
  std::string aus;
  char puffer[512];
  while (rohr && std::fgets(puffer, sizeof puffer, rohr)) aus += puffer;
  if (rohr) pclose(rohr);
  return aus;
}

GespeichertesFeld feld(const std::string& text, int typ = 0) {
  GespeichertesFeld f;
  f.text = text;
  f.attribute.typ = typ;
  f.schriftliste = "Arial;0;-16;400;0;0;0;0; ";
  return f;
}

Archivzeile neu(std::vector<GespeichertesFeld> felder) {
  Archivzeile z;
  z.felder = std::move(felder);
  return z;
}

void speichere(const std::string& datei, std::vector<Archivzeile>& zeilen) {
  std::vector<Archivzeile*> auftrag;
  for (auto& z : zeilen) auftrag.push_back(&z);
  archivablage(datei).schreibeAufkleber(datei, auftrag);
}

std::vector<std::string> ersteTexte(const std::string& datei) {
  std::vector<std::string> texte;
  for (const auto& z : archivablage(datei).leseArchivzeilen(datei, 1)) texte.push_back(z.felder[0].text);
  return texte;
}

class ZweiAblagen : public Ordnertest, public ::testing::WithParamInterface<Heim> {
 protected:
  void SetUp() override {
    Ordnertest::SetUp();
    archiv_ = pfad("Marke/D_Typ.mdb");
    vorlagen_ = pfad("Marke/V_Typ.mdb");
    register_ = pfad("register.mdb");
    std::filesystem::create_directories(pfad("Marke"));
    if (GetParam() == Heim::Server) {
      auto& server = varnelo::test::Postgresserver::gemeinsam();
      if (!server.verfuegbar()) GTEST_SKIP() << server.grund();
      verbindung_ = server.neueDatenbank();
      setzeArchivserver(ordner_, verbindung_);
      archivablage(archiv_).archivAnlegen(archiv_, 3);
      archivablage(vorlagen_).archivAnlegen(vorlagen_, 3);
    } else {
      setzeArchivserver(ordner_, "");
      legeArchivAn(archiv_, 3);
      legeArchivAn(vorlagen_, 3);
      legeDateiAn(register_, "Registernamen", {"Name", "Bezeichnung", "Anzahl"}, {});
    }
  }
  void TearDown() override {
    setzeArchivserver("", "");
    Ordnertest::TearDown();
  }
  std::string archiv_, vorlagen_, register_, verbindung_;
};

TEST_P(ZweiAblagen, SpeichernWiederoeffnenUndLoeschen) {
  std::vector<Archivzeile> zeilen = {neu({feld("Akten 2026"), feld("Müller & Söhne")}), neu({feld("Belege")}),
                                     neu({feld("Verträge"), feld("A–Z"), feld("\"zitiert\" \\ {x}")})};
  speichere(archiv_, zeilen);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(zeilen[static_cast<std::size_t>(i)].position, i);
  EXPECT_EQ(ersteTexte(archiv_), (std::vector<std::string>{"Akten 2026", "Belege", "Verträge"}));

  // A second store of the same labels writes into their rows and appends nothing.
  zeilen[1].felder[0].text = "Belege 2027";
  speichere(archiv_, zeilen);
  EXPECT_EQ(ersteTexte(archiv_), (std::vector<std::string>{"Akten 2026", "Belege 2027", "Verträge"}));

  Archivzeile gelesen;
  std::vector<bool> da;
  ASSERT_TRUE(archivablage(archiv_).leseAufkleber(archiv_, 2, 3, gelesen, da));
  EXPECT_EQ(gelesen.kennung, zeilen[2].kennung);
  EXPECT_EQ(gelesen.felder[2].text, "\"zitiert\" \\ {x}");
  EXPECT_EQ(gelesen.felder[1].schriftliste, "Arial;0;-16;400;0;0;0;0; ");
  EXPECT_EQ(da, (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(archivablage(archiv_).leseAufkleber(archiv_, 3, 3, gelesen, da));

  // Row 0 goes: the label that stood at 2 now answers at 1, and its store finds its own row.
  ASSERT_TRUE(archivablage(archiv_).loescheGespeicherteZeile(archiv_, 0));
  EXPECT_EQ(archivablage(archiv_).positionDerKennung(archiv_, zeilen[2].kennung), 1);
  EXPECT_EQ(archivablage(archiv_).positionDerKennung(archiv_, zeilen[0].kennung), -1);
  zeilen[2].felder[0].text = "Verträge alt";
  std::vector<Archivzeile> nurDritte = {zeilen[2]};
  speichere(archiv_, nurDritte);
  EXPECT_EQ(nurDritte[0].position, 1);
  EXPECT_EQ(ersteTexte(archiv_), (std::vector<std::string>{"Belege 2027", "Verträge alt"}));
  // The deleted label is stored again as a new row, not into someone else's.
  std::vector<Archivzeile> ersteWieder = {zeilen[0]};
  speichere(archiv_, ersteWieder);
  EXPECT_EQ(ersteWieder[0].position, 2);
  EXPECT_EQ(ersteTexte(archiv_), (std::vector<std::string>{"Belege 2027", "Verträge alt", "Akten 2026"}));

  if (GetParam() == Heim::Server) {
    EXPECT_EQ(psql(verbindung_, "SELECT \\\"Texte\\\"[1] FROM \\\"Inhalt_Feld\\\" i JOIN \\\"Archiv\\\" a ON "
                                "a.\\\"Nummer\\\" = i.\\\"Archiv\\\" WHERE a.\\\"Datei\\\" = 'marke/d_typ.mdb' "
                                "ORDER BY \\\"Kennung\\\""),
              "Belege 2027\nVerträge alt\nAkten 2026\n");
  }
}

TEST_P(ZweiAblagen, SpaeteresSpeichernMachtFremdeAenderungNichtRueckgaengig) {
  std::vector<Archivzeile> zeilen = {neu({feld("Stand")})};
  speichere(archiv_, zeilen);
  Archivzeile platzA = zeilen[0], platzB = zeilen[0];
  platzA.felder[0].text = "von A";
  std::vector<Archivzeile> a = {platzA};
  speichere(archiv_, a);
  ASSERT_FALSE(a[0].konflikt);
  platzB.felder[0].text = "von B";
  std::vector<Archivzeile> b = {platzB};
  speichere(archiv_, b);
  EXPECT_TRUE(b[0].konflikt);
  ASSERT_EQ(b[0].fremd.size(), 1u);
  EXPECT_EQ(b[0].fremd[0].text, "von A");
  EXPECT_EQ(ersteTexte(archiv_), (std::vector<std::string>{"von A"}));
}

// Within one store each label sees what the labels before it wrote: two labels that saw the
// same row do not both write it, and a demo label finds the row another label just filled.
TEST_P(ZweiAblagen, SchilderEinesSpeichernsSehenEinanderInDerReihe) {
  std::vector<Archivzeile> zeilen = {neu({feld("Stand")}), neu({feld("Rest")})};
  speichere(archiv_, zeilen);
  std::vector<Archivzeile> zweiAufEiner = {zeilen[0], zeilen[0], zeilen[1]};
  zweiAufEiner[0].felder[0].text = "erstes";
  zweiAufEiner[1].felder[0].text = "zweites";
  zweiAufEiner[2].felder[0].text = "Rest neu";
  speichere(archiv_, zweiAufEiner);
  EXPECT_FALSE(zweiAufEiner[0].konflikt);
  ASSERT_TRUE(zweiAufEiner[1].konflikt);
  ASSERT_EQ(zweiAufEiner[1].fremd.size(), 1u);
  EXPECT_EQ(zweiAufEiner[1].fremd[0].text, "erstes");
  EXPECT_EQ(zweiAufEiner[1].position, 0);
  EXPECT_FALSE(zweiAufEiner[2].konflikt);
  EXPECT_EQ(zweiAufEiner[2].position, 1);
  EXPECT_EQ(ersteTexte(archiv_), (std::vector<std::string>{"erstes", "Rest neu"}));

  std::vector<Archivzeile> demoDahinter = {zweiAufEiner[2], neu({feld("Demo")})};
  demoDahinter[0].felder[0].text = "Demo";
  demoDahinter[1].hoechstensEinmal = true;
  speichere(archiv_, demoDahinter);
  EXPECT_TRUE(demoDahinter[1].schonDa);
  EXPECT_EQ(demoDahinter[1].position, 1);
  EXPECT_EQ(demoDahinter[1].kennung, demoDahinter[0].kennung);
  EXPECT_EQ(ersteTexte(archiv_), (std::vector<std::string>{"erstes", "Demo"}));
}

TEST_P(ZweiAblagen, UnberuehrtesDemoschildNurEinmal) {
  for (int lauf = 0; lauf < 2; ++lauf) {
    std::vector<Archivzeile> z = {neu({feld("Demo")})};
    z[0].hoechstensEinmal = true;
    speichere(archiv_, z);
    EXPECT_EQ(z[0].position, 0);
  }
  EXPECT_EQ(ersteTexte(archiv_), (std::vector<std::string>{"Demo"}));
}

TEST_P(ZweiAblagen, GruppenVorlagenUndJahreszahl) {
  std::vector<Archivzeile> zeilen = {neu({feld("Kasse"), feld("2025", 2)}), neu({feld("ohne Jahr")})};
  zeilen[0].gruppen = "Buchhaltung;";
  speichere(archiv_, zeilen);
  std::string gruppen;
  ASSERT_TRUE(archivablage(archiv_).leseGruppenliste(archiv_, 0, gruppen));
  EXPECT_EQ(gruppen, "Buchhaltung;");
  ASSERT_TRUE(archivablage(archiv_).schreibeGruppenliste(archiv_, 1, "A;B;"));
  ASSERT_TRUE(archivablage(archiv_).leseGruppenliste(archiv_, 1, gruppen));
  EXPECT_EQ(gruppen, "A;B;");

  EXPECT_TRUE(archivablage(archiv_).aktualisiereJahreszahl(archiv_, 0, 2, false, ""));
  EXPECT_FALSE(archivablage(archiv_).aktualisiereJahreszahl(archiv_, 1, 2, false, ""));
  Archivzeile gelesen;
  std::vector<bool> da;
  ASSERT_TRUE(archivablage(archiv_).leseAufkleber(archiv_, 0, 2, gelesen, da));
  EXPECT_EQ(gelesen.felder[1].text, "2026");
  EXPECT_TRUE(archivablage(archiv_).aktualisiereJahreszahl(archiv_, 0, 2, true, "07"));
  ASSERT_TRUE(archivablage(archiv_).leseAufkleber(archiv_, 0, 2, gelesen, da));
  EXPECT_EQ(gelesen.felder[1].text, "07");

  EXPECT_EQ(archivablage(vorlagen_).findeVorlage(vorlagen_, "Quartal"), -1);
  EXPECT_EQ(archivablage(vorlagen_).haengeVorlageAn(vorlagen_, "Quartal"), 0);
  EXPECT_EQ(archivablage(vorlagen_).haengeVorlageAn(vorlagen_, "O'Neill"), 1);
  EXPECT_EQ(archivablage(vorlagen_).haengeVorlageAn(vorlagen_, "Quartal"), 2);
  EXPECT_EQ(archivablage(vorlagen_).findeVorlage(vorlagen_, "Quartal"), 0);
  EXPECT_EQ(archivablage(vorlagen_).findeVorlage(vorlagen_, "O'Neill"), 1);
  std::vector<std::string> namen;
  EXPECT_EQ(archivablage(vorlagen_).listeVorlagen(vorlagen_, namen), 3);
  EXPECT_EQ(namen, (std::vector<std::string>{"Quartal", "O'Neill", "Quartal"}));

  const auto spalten = archivablage(archiv_).leseInhaltspalten(archiv_, {"Text_1", "Type_2", "Aufkleber_Gruppe"});
  ASSERT_EQ(spalten.size(), 2u);
  EXPECT_EQ(spalten[0], (std::vector<std::string>{"Kasse", "2;0;0;;0; ", "Buchhaltung;"}));
  EXPECT_EQ(spalten[1], (std::vector<std::string>{"ohne Jahr", "", "A;B;"}));
  EXPECT_EQ(archivablage(archiv_).feldspaltenAnzahl(archiv_), 3);
}

TEST_P(ZweiAblagen, Registerserien) {
  std::vector<std::string> serien;
  EXPECT_EQ(archivablage(register_).listeRegisterserien(register_, serien), 0);
  ASSERT_TRUE(archivablage(register_).fuegeRegisterserieHinzu(register_, "Reg_1", "Eigene, 3-teilig", 3));
  archivablage(register_).erstelleRegistertabelle(register_, "Reg_1", 3, "_von%d", "_bis%d");
  EXPECT_TRUE(archivablage(register_).hatRegistertabelle(register_, "reg_1"));
  EXPECT_FALSE(archivablage(register_).hatRegistertabelle(register_, "Reg_2"));
  int anzahl = 0;
  ASSERT_TRUE(archivablage(register_).leseRegisterAnzahl(register_, "Eigene, 3-teilig", anzahl));
  EXPECT_EQ(anzahl, 3);
  ASSERT_TRUE(archivablage(register_).schreibeRegister(register_, "Eigene, 3-teilig", 1, "Aa", ""));
  std::vector<Register> liste;
  ASSERT_TRUE(archivablage(register_).listeRegister(register_, "Eigene, 3-teilig", liste));
  std::vector<std::string> texte;
  for (const auto& r : liste) texte.push_back(registerText(r));
  EXPECT_EQ(texte, (std::vector<std::string>{"_von1 - _bis1", "Aa", "_von3 - _bis3"}));
  Register r;
  EXPECT_TRUE(archivablage(register_).leseRegister(register_, "Eigene, 3-teilig", 2, r));
  EXPECT_EQ(r.von, "_von3");
  EXPECT_THROW(archivablage(register_).leseRegister(register_, "Eigene, 3-teilig", 3, r), Datenbankfehler);
  EXPECT_FALSE(archivablage(register_).leseRegister(register_, "Eigene, 3-teilig", 4, r));
  EXPECT_FALSE(archivablage(register_).leseRegister(register_, "Keine", 0, r));
  EXPECT_EQ(archivablage(register_).listeRegisterserien(register_, serien), 1);
  EXPECT_TRUE(archivablage(register_).loescheRegisterserie(register_, "Eigene, 3-teilig"));
  EXPECT_FALSE(archivablage(register_).loescheRegisterserie(register_, "Eigene, 3-teilig"));
  // The series table stays.
  EXPECT_TRUE(archivablage(register_).hatRegistertabelle(register_, "Reg_1"));
}

INSTANTIATE_TEST_SUITE_P(Heime, ZweiAblagen, ::testing::Values(Heim::Dateien, Heim::Server),
                         [](const ::testing::TestParamInfo<Heim>& p) {
                           return p.param == Heim::Dateien ? "Dateien" : "Server";
                         });

// The server alone: its schema, its messages, its loss in the middle of work.
class Archivserver : public Ordnertest {
 protected:
  void SetUp() override {
    Ordnertest::SetUp();
    if (!server().verfuegbar()) GTEST_SKIP() << server().grund();
    verbindung_ = server().neueDatenbank();
    archiv_ = pfad("Marke/D_Typ.mdb");
    setzeArchivserver(ordner_, verbindung_);
  }
  void TearDown() override {
    setzeArchivserver("", "");
    if (!server().verfuegbar() && !server().ordner().empty()) server().starten();
    Ordnertest::TearDown();
  }
  static varnelo::test::Postgresserver& server() { return varnelo::test::Postgresserver::gemeinsam(); }
  std::string verbindung_, archiv_;
};

TEST_F(Archivserver, SchemaBeimErstenGebrauchMitVersion) {
  EXPECT_FALSE(archivablage(archiv_).archivVorhanden(archiv_));
  EXPECT_EQ(psql(verbindung_, "SELECT \\\"Version\\\" FROM \\\"Schemaversion\\\""), "2\n");
  archivablage(archiv_).archivAnlegen(archiv_, 5);
  EXPECT_TRUE(archivablage(archiv_).archivVorhanden(archiv_));
  // A newer layout is refused rather than written into.
  const std::string neuere = server().neueDatenbank();
  psql(neuere,
       "CREATE TABLE \\\"Schemaversion\\\" (\\\"Version\\\" integer); INSERT INTO \\\"Schemaversion\\\" VALUES (7)");
  setzeArchivserver(ordner_, neuere);
  try {
    archivablage(archiv_).archivVorhanden(archiv_);
    ADD_FAILURE() << "kein Fehler";
  } catch (const Datenbankfehler& f) {
    EXPECT_THAT(f.what(), ::testing::HasSubstr("Aufbau 7"));
  }
}

TEST_F(Archivserver, MeldungenNennenServerUndWasZuTunIst) {
  struct Fall {
    std::string verbindung, erwartet;
  };
  const std::vector<Fall> faelle = {
      {"host=" + ordner_ + "/nirgends dbname=x user=y", "nicht erreichbar"},
      {"host=" + server().ordner() + " dbname=postgres user=niemand_hier", "Anmeldung"},
      {"host=" + server().ordner() + " dbname=gibt_es_nicht user=varnelo_test", "createdb"},
      // A password in the string is refused before anything is sent, in both of libpq's forms.
      {"host=" + server().ordner() + " dbname=postgres user=varnelo_test password=geheim", "pgpass"},
      {"postgresql://varnelo_test:geheim@localhost/postgres", "pgpass"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.verbindung);
    setzeArchivserver(ordner_, fall.verbindung);
    try {
      archivablage(archiv_).archivVorhanden(archiv_);
      ADD_FAILURE() << "kein Fehler";
    } catch (const Datenbankfehler& f) {
      EXPECT_THAT(f.what(), ::testing::HasSubstr(fall.erwartet));
      if (fall.erwartet == "pgpass") EXPECT_EQ(f.what(), passwortmeldung());
      else EXPECT_THAT(f.what(), ::testing::HasSubstr(servername(fall.verbindung)));
      EXPECT_THAT(f.what(), ::testing::Not(::testing::HasSubstr("geheim")));
    }
  }
}

// The password comes from the password file libpq reads; a missing or wrong one is told so,
// with the server's name and what to do, and the password never shows.
TEST_F(Archivserver, PasswortAusDerPasswortdatei) {
  using varnelo::test::Postgresserver;
  const std::string passwortdatei = pfad("pgpass");
  setenv("PGPASSFILE", passwortdatei.c_str(), 1);
  const std::string eigene = "passwortprobe_" + std::to_string(getpid());
  psql(server().verbindung("postgres"),
       "CREATE DATABASE " + eigene + " OWNER " + std::string(Postgresserver::passwortBenutzer));
  const std::string anmeldung = " user=" + std::string(Postgresserver::passwortBenutzer);
  const std::string richtig = "*:*:*:" + std::string(Postgresserver::passwortBenutzer) + ":" + Postgresserver::passwort;
  struct Fall {
    std::string zeile;  // of the password file; empty: no entry
    std::string datenbank;
    const char* erwartet;  // in the message; nullptr: it works
  };
  for (const Fall& fall :
       {Fall{"", eigene, "Anmeldung"},
        Fall{"*:*:*:" + std::string(Postgresserver::passwortBenutzer) + ":falsch-geraten", eigene, "Anmeldung"},
        Fall{richtig, eigene, nullptr},
        // Logged in, but in a database whose tables it may not create.
        Fall{richtig, "postgres", "Rechte"}}) {
    SCOPED_TRACE(fall.zeile + " " + fall.datenbank);
    const std::string verbindung = "host=" + server().ordner() + " dbname=" + fall.datenbank + anmeldung;
    schreibeDatei(passwortdatei, fall.zeile.empty() ? std::string() : fall.zeile + "\n");
    std::filesystem::permissions(passwortdatei,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    trenneServer();
    setzeArchivserver(ordner_, verbindung);
    try {
      const std::string ergebnis = pruefeArchivserver(verbindung);
      EXPECT_EQ(fall.erwartet, nullptr) << ergebnis;
      EXPECT_THAT(ergebnis, ::testing::HasSubstr(Postgresserver::passwortBenutzer));
    } catch (const Datenbankfehler& f) {
      ASSERT_NE(fall.erwartet, nullptr) << f.what();
      EXPECT_THAT(f.what(), ::testing::HasSubstr(fall.erwartet));
      if (std::string(fall.erwartet) == "Anmeldung") {
        EXPECT_THAT(f.what(), ::testing::HasSubstr(".pgpass"));
      }
      EXPECT_THAT(f.what(), ::testing::HasSubstr(servername(verbindung)));
      EXPECT_THAT(f.what(), ::testing::Not(::testing::HasSubstr("falsch-geraten")));
    }
  }
  unsetenv("PGPASSFILE");
}

TEST_F(Archivserver, ServerWegBeimSpeichernLaesstAllesUnveraendert) {
  archivablage(archiv_).archivAnlegen(archiv_, 2);
  std::vector<Archivzeile> zeilen = {neu({feld("erst")})};
  speichere(archiv_, zeilen);
  std::vector<Archivzeile> danach = {zeilen[0], neu({feld("neu"), feld("zwei")})};
  danach[0].felder[0].text = "geändert";
  const std::vector<Archivzeile> vorher = danach;

  server().stoppen();
  EXPECT_THROW(speichere(archiv_, danach), Datenbankfehler);
  for (std::size_t i = 0; i < danach.size(); ++i) {
    EXPECT_EQ(danach[i].position, vorher[i].position);
    EXPECT_EQ(danach[i].kennung, vorher[i].kennung);
    EXPECT_EQ(danach[i].stand, vorher[i].stand);
  }
  server().starten();
  ASSERT_TRUE(server().verfuegbar());
  // Nothing half written; the next command connects again and stores.
  EXPECT_EQ(ersteTexte(archiv_), (std::vector<std::string>{"erst"}));
  speichere(archiv_, danach);
  EXPECT_EQ(ersteTexte(archiv_), (std::vector<std::string>{"geändert", "neu"}));
}

}  // namespace
}  // namespace varnelo::storage::test
