// The archive server when it makes the program wait or loses a reply, on servers of the tests'
// own: a lock held by another session, a workstation stopped while it holds the archive's lock,
// a listener that never answers, the line cut right after COMMIT, twenty programs against a
// server of fifty connections, a restart; and the rules of the connection string (no password,
// nothing cut) for every command. The limits are short here; the programs' own are 30 s.
#include <QProcess>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <pqxx/pqxx>
#include <thread>

#include <signal.h>

#include <gmock/gmock.h>

#include "Testdaten.h"
#include "editor/model/Archivort.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "platform/desktop/Installationsdatei.h"
#include "platform/kern/Ini.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Datenbankfehler.h"
#include "storage/Serverschema.h"
#include "storage/Serververbindung.h"
#include "tests/support/Netzstoerung.h"
#include "tests/support/Postgresserver.h"

namespace varnelo::test {
namespace {

using namespace std::chrono_literals;
using Uhr = std::chrono::steady_clock;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr int felder = 3;
constexpr auto frist = 1000ms;  // the lock limit of these tests
// What a limit may be overrun by: the server's timer, a new connection, a slow machine.
constexpr auto spielraum = 2500ms;

class Serverwarten : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    if (!Postgresserver::gemeinsam().verfuegbar()) GTEST_SKIP() << Postgresserver::gemeinsam().grund();
    storage::setzeServerfristen(storage::Serverfristen{frist, 2 * frist, 2000ms});
    datenbank_ = Postgresserver::gemeinsam().neuerDatenbankname();
    verbindung_ = Postgresserver::gemeinsam().verbindung(datenbank_);
    storage::setzeArchivserver(verzeichnis_, verbindung_);
    // A brand with one type, as the command line finds it.
    legeMarkenAn(pfad("Marken.mdb"), {{"Probe", "Probe\\", "Schilder zur Probe"}});
    std::filesystem::create_directories(pfad("Probe"));
    legeKatalogAn(pfad("Probe/Database.mdb"), {{"T3.mdb", "Probe Dreier"}});
    format_ = pfad("Probe/T3.mdb");
    archiv_ = editor::archivPfad(format_);
    schildtyp::erstelleFormatdatenbank(bogen(format_, 3, felder));
    std::filesystem::create_directories(pfad("testpc"));
  }
  void TearDown() override {
    storage::setzeServerfristen(std::nullopt);
    storage::setzeArchivserver("", "");
    storage::trenneServer();
  }

  std::unique_ptr<editor::CKelvoDoc> bogenMit(const std::string& text) {
    editor::Oeffnungsauftrag& auftrag = editor::anwendung().auftrag;
    auftrag.zuruecksetzen();
    auftrag.anzahl = 0;
    auftrag.formatDatei = format_;
    auto d = std::make_unique<editor::CKelvoDoc>();
    d->aufbauen();
    for (int i = 0; i < d->aufkleberAnzahl(); ++i) d->Aufkleber[i].Felder[0].Text = text + " " + std::to_string(i);
    return d;
  }
  // The rows as the server holds them, asked past every proxy.
  int zeilenAufDemServer() {
    const std::string n = Postgresserver::gemeinsam().abfrage(datenbank_, "SELECT count(*) FROM \"Inhalt_Feld\"");
    return n.empty() ? -1 : std::stoi(n);
  }
  int archivnummer() {
    return std::stoi(Postgresserver::gemeinsam().abfrage(datenbank_, "SELECT \"Nummer\" FROM \"Archiv\""));
  }
  void nenneServer(const std::string& verbindung) {
    platform::Installationsdatei(pfad("inst.ini")).schreibeArchivServer(verbindung);
  }

  struct Lauf {
    int code;
    QString ausgabe, fehler;
    Uhr::duration dauer;
  };
  Lauf starte(const QStringList& argumente, const QString& ordner = {}) {
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("VARNELO_COMPUTERNAME"), QStringLiteral("testpc"));
    umgebung.insert(QStringLiteral("VARNELO_SERVERFRIST_MS"), QString::number(frist.count()));
    p.setProcessEnvironment(umgebung);
    if (!ordner.isEmpty()) p.setWorkingDirectory(ordner);
    const auto beginn = Uhr::now();
    p.start(QStringLiteral(VARNELO_PROGRAMM), argumente);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(p.readAllStandardError()).trimmed(), Uhr::now() - beginn};
  }
  std::string liste(int zeilen) {
    const std::string datei = pfad("liste.csv");
    std::ofstream aus(datei);
    for (int n = 1; n <= zeilen; ++n) aus << "Akte " << n << ";Fach " << n % 7 << "\n";
    return datei;
  }
  QStringList importiere(const std::string& datei, const std::string& daten) {
    return {"--import-liste", QString::fromStdString(datei), "--brand", "Probe", "--type", "Probe Dreier",
            "--data",         QString::fromStdString(daten)};
  }

  std::string datenbank_, verbindung_, format_, archiv_;
};

template <class F>
std::pair<std::string, Uhr::duration> fehlerUndDauer(F&& befehl) {
  const auto beginn = Uhr::now();
  try {
    befehl();
  } catch (const storage::Datenbankfehler& f) {
    return {f.what(), Uhr::now() - beginn};
  }
  return {"(kein Fehler)", Uhr::now() - beginn};
}

// Another session holds a lock the store needs: an administrator's lock on the labels' table,
// or a workstation stopped in the middle of its store with the archive's lock. The store ends
// within the limit with a message naming the server, the document stays as it was, and once the
// lock is gone (the server ends the stopped workstation's session by itself) the store goes in.
TEST_F(Serverwarten, EineFremdeSperreEndetMitMeldungInnerhalbDerFrist) {
  storage::archivablage(archiv_).archivAnlegen(archiv_, felder);
  for (const bool angehalten : {false, true}) {
    SCOPED_TRACE(angehalten ? "angehaltener Arbeitsplatz" : "Tabellensperre");
    const int vorher = zeilenAufDemServer();
    std::unique_ptr<pqxx::connection> verwalter;
    std::unique_ptr<pqxx::work> sperre;
    QProcess arbeitsplatz;
    auto beginn = Uhr::now();
    if (angehalten) {
      // Another workstation of this program takes the archive's lock as its store does and is
      // stopped right there (SIGSTOP), as a frozen or suspended machine would be.
      QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
      umgebung.insert(QStringLiteral("VARNELO_ARCHIVLAST_SERVER"), QString::fromStdString(verbindung_));
      umgebung.insert(QStringLiteral("VARNELO_SERVERFRIST_MS"), QString::number(frist.count()));
      arbeitsplatz.setProcessEnvironment(umgebung);
      arbeitsplatz.start(QStringLiteral(EDITOR_ARCHIVLAST), {"haelt", QString::number(archivnummer())});
      ASSERT_TRUE(arbeitsplatz.waitForReadyRead(10000));
      ASSERT_EQ(arbeitsplatz.readLine().trimmed(), "haelt");
      ::kill(static_cast<pid_t>(arbeitsplatz.processId()), SIGSTOP);
      beginn = Uhr::now();
    } else {
      verwalter = std::make_unique<pqxx::connection>(verbindung_);
      sperre = std::make_unique<pqxx::work>(*verwalter);
      sperre->exec("LOCK TABLE \"Inhalt_Feld\" IN ACCESS EXCLUSIVE MODE");
    }
    auto d = bogenMit("Gesperrt");
    const auto [meldung, dauer] = fehlerUndDauer([&] { d->speichern(false); });
    EXPECT_THAT(meldung, HasSubstr(storage::servername(verbindung_)));
    EXPECT_THAT(meldung, HasSubstr("Sperre"));
    EXPECT_THAT(meldung, HasSubstr("nichts geändert"));
    EXPECT_GE(dauer, frist - 100ms);
    EXPECT_LT(dauer, frist + spielraum);
    for (int i = 0; i < d->aufkleberAnzahl(); ++i) {
      EXPECT_EQ(d->Aufkleber[i].ArchivKennung, 0);
      EXPECT_EQ(d->Aufkleber[i].ArchivNummer, -1);
    }
    if (angehalten) {
      EXPECT_EQ(zeilenAufDemServer(), vorher);
      // The workstation is still stopped, but the server ended its silent transaction at the
      // statement limit, and its lock with it.
      std::this_thread::sleep_until(beginn + 2 * frist + 600ms);
      d->speichern(false);
      arbeitsplatz.kill();
      arbeitsplatz.waitForFinished();
    } else {
      sperre->abort();
      EXPECT_EQ(zeilenAufDemServer(), vorher);
      d->speichern(false);
    }
    EXPECT_EQ(zeilenAufDemServer(), vorher + 3);
  }
}

// A listener that takes the connection and never says a word: the call ends at the connect
// limit with its message, in the program as on the command line (with the programs' own rule:
// a third of the lock limit, at least 2 s), and without the unencrypted second try doubling it.
TEST_F(Serverwarten, EinStummerServerEndetMitMeldungInnerhalbDerFrist) {
  Stummerserver stumm;
  ASSERT_GT(stumm.port(), 0);
  storage::setzeArchivserver(verzeichnis_, stumm.verbindung());
  const auto [meldung, dauer] = fehlerUndDauer([&] { storage::archivablage(archiv_).archivVorhanden(archiv_); });
  EXPECT_THAT(meldung, HasSubstr(storage::servername(stumm.verbindung())));
  EXPECT_THAT(meldung, HasSubstr("nicht innerhalb von 2 Sekunden"));
  EXPECT_LT(dauer, 2000ms + spielraum);

  nenneServer(stumm.verbindung());
  const Lauf lauf = starte(importiere(liste(3), verzeichnis_));
  EXPECT_EQ(lauf.code, 1);
  EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("nicht innerhalb von 2 Sekunden"))) << lauf.fehler.toStdString();
  EXPECT_LT(lauf.dauer, 2000ms + 2 * spielraum);
}

// The line breaks after the server received COMMIT: the program asks the server what became of
// it before it says anything. The import reports its rows as stored (they are), once; a sheet
// learns its rows, so that the next store changes them instead of adding the labels again.
TEST_F(Serverwarten, CommitOhneAntwortWirdErfragtUndNichtsDoppelt) {
  Abbruchproxy proxy(Postgresserver::gemeinsam().ordner(), Postgresserver::gemeinsam().port());
  ASSERT_TRUE(proxy.verfuegbar());
  const std::string ueberProxy = proxy.verbindung(datenbank_);

  nenneServer(ueberProxy);
  proxy.schneideNachCommit();
  const Lauf lauf = starte(importiere(liste(1000), verzeichnis_));
  EXPECT_EQ(proxy.abbrueche(), 1);
  EXPECT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
  EXPECT_EQ(lauf.ausgabe, platform::zeichenkette(4143, QStringLiteral("1000")));
  EXPECT_EQ(zeilenAufDemServer(), 1000);

  storage::setzeArchivserver(verzeichnis_, ueberProxy);
  auto d = bogenMit("Erfragt");
  proxy.schneideNachCommit();
  d->speichern(false);
  EXPECT_EQ(proxy.abbrueche(), 2);
  EXPECT_EQ(zeilenAufDemServer(), 1003);
  d->Aufkleber[0].Felder[1].Text = "danach";
  d->speichern(false);
  EXPECT_EQ(zeilenAufDemServer(), 1003);

  // The server cannot be asked any more (every new connection refused) until the limit is
  // over: the outcome stays unknown and says so; once the server is back, storing again leaves
  // every label there once.
  auto e = bogenMit("Ungewiss");
  proxy.abweisen(true);
  proxy.schneideNachCommit();
  const auto [meldung, dauer] = fehlerUndDauer([&] { e->speichern(false); });
  EXPECT_EQ(proxy.abbrueche(), 3);
  EXPECT_THAT(meldung, HasSubstr("nicht bekannt"));
  EXPECT_THAT(meldung, HasSubstr("noch einmal"));
  EXPECT_LT(dauer, frist + spielraum);
  EXPECT_EQ(zeilenAufDemServer(), 1006);
  proxy.abweisen(false);
  e->speichern(false);
  EXPECT_EQ(zeilenAufDemServer(), 1006);
  // And had the COMMIT never arrived, the same store would have added them: nothing is lost.
  Postgresserver::gemeinsam().abfrage(datenbank_, "DELETE FROM \"Inhalt_Feld\" WHERE \"Texte\"[1] LIKE 'Ungewiss%'");
  e->Aufkleber[1].Felder[1].Text = "neu";
  e->speichern(false);
  EXPECT_EQ(zeilenAufDemServer(), 1006);
}

// Twenty workstations, each storing while eight threads read as the archive list does, on a
// server that takes fifty connections: none is refused, and every label is there once. A
// program gives its connections back when it is idle.
TEST_F(Serverwarten, ZwanzigProgrammeMitFuenfzigVerbindungen) {
  Postgresserver klein(Serverzugang::Socket, 50);
  ASSERT_TRUE(klein.verfuegbar()) << klein.grund();
  const std::string verbindung = klein.neueDatenbank();
  storage::setzeArchivserver(verzeichnis_, verbindung);
  storage::archivablage(archiv_).archivAnlegen(archiv_, felder);
  std::vector<std::unique_ptr<QProcess>> programme;
  for (int n = 1; n <= 20; ++n) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("VARNELO_ARCHIVLAST_SERVER"), QString::fromStdString(verbindung));
    p->setProcessEnvironment(umgebung);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QStringLiteral(EDITOR_ARCHIVLAST), {"mitLesern", QString::fromStdString(verzeichnis_),
                                                 QString::fromStdString(format_), QStringLiteral("pc%1").arg(n), "5"});
    programme.push_back(std::move(p));
  }
  for (auto& p : programme) {
    ASSERT_TRUE(p->waitForFinished(120000));
    EXPECT_EQ(p->exitCode(), 0);
  }
  EXPECT_EQ(storage::archivablage(archiv_).leseArchivzeilen(archiv_, felder).size(), 20u * 5u * 3u);

  std::vector<std::thread> leser;
  for (int n = 0; n < 8; ++n)
    leser.emplace_back([&] { storage::archivablage(archiv_).leseArchivzeilen(archiv_, felder); });
  for (auto& t : leser) t.join();
  EXPECT_LE(storage::offeneVerbindungen(verbindung), 1);
  storage::schliesseRuhendeVerbindungen(0s);
  EXPECT_EQ(storage::offeneVerbindungen(verbindung), 0);
}

// After a restart of the server the kept connection is dead: the next store connects afresh
// and goes in; a server that stays down is named unreachable, never a refused login.
TEST_F(Serverwarten, NachNeustartNeuVerbundenUndKeineFalscheAnmeldemeldung) {
  auto d = bogenMit("Vorher");
  d->speichern(false);
  Postgresserver::gemeinsam().stoppen();
  Postgresserver::gemeinsam().starten();
  ASSERT_TRUE(Postgresserver::gemeinsam().verfuegbar());
  d->Aufkleber[0].Felder[1].Text = "nach dem Neustart";
  d->speichern(false);
  EXPECT_EQ(zeilenAufDemServer(), 3);

  Postgresserver::gemeinsam().stoppen();
  d->Aufkleber[0].Felder[1].Text = "Server weg";
  const auto [meldung, dauer] = fehlerUndDauer([&] { d->speichern(false); });
  Postgresserver::gemeinsam().starten();
  EXPECT_THAT(meldung, HasSubstr("nicht erreichbar"));
  EXPECT_THAT(meldung, Not(HasSubstr("Anmeldung")));
}

// One rule for the connection string, whichever command uses it: a password in it (in either of
// libpq's forms) and a string longer than inst.ini's limit are refused with their message, and
// nothing is stored, printed or moved. The long one ends in sslmode=verify-full: cut, it would
// have reached the server unencrypted.
TEST_F(Serverwarten, PasswortUndUeberlangeAngabeUeberallAbgelehnt) {
  storage::archivablage(archiv_).archivAnlegen(archiv_, felder);
  bogenMit("Da")->speichern(false);
  // A file archive of the data directory, which the move to the server would copy.
  legeArchivAn(archiv_, felder);
  const std::string ordner = Postgresserver::gemeinsam().ordner();
  const std::string lang = verbindung_ + " application_name=" + std::string(480, 'x') + " sslmode=verify-full";
  ASSERT_GT(lang.size(), 511u);
  struct Angabe {
    std::string verbindung, meldung;
  };
  const std::vector<Angabe> angaben = {
      {verbindung_ + " password=geheim", storage::passwortmeldung()},
      {"postgresql://varnelo_test:geheim@" + std::string("localhost") + "/" + datenbank_ + "?host=" + ordner,
       storage::passwortmeldung()},
      {lang, "Zeichen lang"},
  };
  const std::string pdf = pfad("aus.pdf");
  const std::vector<QStringList> befehle = {
      importiere(liste(2), verzeichnis_),
      {"--print-pdf", QString::fromStdString(pdf), "--brand", "Probe", "--type", "Probe Dreier", "--data",
       QString::fromStdString(verzeichnis_)},
      {"--archiv-auf-server", "--data", QString::fromStdString(verzeichnis_)},
      {"--archiv-in-dateien", "--data", QString::fromStdString(verzeichnis_)},
  };
  for (const Angabe& a : angaben) {
    SCOPED_TRACE(a.verbindung.substr(0, 80));
    nenneServer(a.verbindung);
    for (const QStringList& befehl : befehle) {
      SCOPED_TRACE(befehl.first().toStdString());
      const Lauf lauf = starte(befehl);
      EXPECT_EQ(lauf.code, 1);
      EXPECT_TRUE(lauf.fehler.contains(QString::fromStdString(a.meldung))) << lauf.fehler.toStdString();
      EXPECT_THAT(lauf.fehler.toStdString(), Not(HasSubstr("geheim")));
    }
    // The window's store, with the string as the data directory names it.
    editor::archivortSetzen(verzeichnis_);
    const auto [meldung, dauer] = fehlerUndDauer([&] { bogenMit("Nie")->speichern(false); });
    EXPECT_THAT(meldung, HasSubstr(a.meldung));
  }
  EXPECT_EQ(zeilenAufDemServer(), 3);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_TRUE(storage::dateiablage().leseInhaltspalten(archiv_, {"Text_1"}).empty());
}

// The values of inst.ini that name a path, a server or a password are read whole; one longer
// than its limit is named, whichever it is, and one that fits is not.
TEST_F(Serverwarten, UeberlangeWerteDerInstallationsdateiWerdenBenannt) {
  struct Fall {
    const char *abschnitt, *schluessel;
    std::size_t grenze;
  };
  for (const Fall& f : {Fall{"Daten", "Path", 254}, Fall{"CHM", "Path", 511}, Fall{"Datenbank", "Passwort", 254},
                        Fall{"Archiv", "Server", 511}, Fall{"Path", "PRG", 254}}) {
    SCOPED_TRACE(std::string(f.abschnitt) + " " + f.schluessel);
    const std::string datei = pfad(std::string("inst-") + f.abschnitt + ".ini");
    const platform::Installationsdatei ini(datei);
    // Umlauts count as one character each.
    platform::iniSchreiben(f.abschnitt, f.schluessel, std::string(f.grenze - 1, 'a') + "ä", datei);
    EXPECT_EQ(ini.zuLang(), "");
    platform::iniSchreiben(f.abschnitt, f.schluessel, std::string(f.grenze, 'a') + "ä", datei);
    EXPECT_THAT(ini.zuLang(), HasSubstr(std::string("[") + f.abschnitt + "] " + f.schluessel));
    EXPECT_THAT(ini.zuLang(), HasSubstr(std::to_string(f.grenze + 1) + " Zeichen lang"));
  }
}

// A relative --data is the caller's: from the folder he is in, the import finds the data
// directory's inst.ini and stores on its server.
TEST_F(Serverwarten, RelativesDatenverzeichnisVomAktuellenOrdner) {
  nenneServer(verbindung_);
  const std::filesystem::path daten = std::filesystem::path(verzeichnis_).parent_path();
  const Lauf lauf =
      starte(importiere(liste(4), daten.filename().string()), QString::fromStdString(daten.parent_path().string()));
  EXPECT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
  EXPECT_EQ(zeilenAufDemServer(), 4);
  EXPECT_FALSE(std::filesystem::exists(pfad("Probe/D_T3.mdb")));
}

// "Verbindung prüfen" warns when the string names no sslmode and the line leaves the machine:
// in clear to a server without TLS; not for the local socket.
TEST_F(Serverwarten, OhneSslmodeWarntDiePruefung) {
  Postgresserver& ohne = Postgresserver::ohneTls();
  if (!ohne.verfuegbar()) GTEST_SKIP() << ohne.grund();
  const std::string ueberNetz = ohne.netzverbindung(ohne.neuerDatenbankname());
  const std::string ergebnis = storage::pruefeArchivserver(ueberNetz);
  EXPECT_THAT(ergebnis, HasSubstr("steht"));
  EXPECT_THAT(ergebnis, HasSubstr("Warnung"));
  EXPECT_THAT(ergebnis, HasSubstr("Klartext"));
  EXPECT_THAT(ergebnis, HasSubstr("sslmode=verify-full"));
  EXPECT_THAT(storage::pruefeArchivserver(ueberNetz + " sslmode=disable"), Not(HasSubstr("Warnung")));
  EXPECT_THAT(storage::pruefeArchivserver(verbindung_), Not(HasSubstr("Warnung")));
}

}  // namespace
}  // namespace varnelo::test
