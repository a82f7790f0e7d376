// Several workstations on one archive on a server of the tests' own, as real processes: eight
// store while a ninth deletes rows, and a store killed with SIGKILL in the middle leaves every
// label whole or absent. And a document whose server goes away while it stores.
#include <QProcess>
#include <QStringList>
#include <map>
#include <memory>
#include <set>

#include <gmock/gmock.h>

#include "Archivlastpruefung.h"
#include "Testdaten.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "editor/model/Schildaenderung.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Datenbankfehler.h"
#include "storage/Serververbindung.h"
#include "tests/support/Postgresserver.h"

namespace varnelo::test {
namespace {

constexpr int felder = 4;

class ServerNebenlaeufigkeit : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    if (!Postgresserver::gemeinsam().verfuegbar()) GTEST_SKIP() << Postgresserver::gemeinsam().grund();
    verbindung_ = Postgresserver::gemeinsam().neueDatenbank();
    storage::setzeArchivserver(verzeichnis_, verbindung_);
    format_ = pfad("Format.mdb");
    archiv_ = editor::archivPfad(format_);
  }
  void TearDown() override {
    storage::setzeArchivserver("", "");
    storage::trenneServer();
  }
  std::unique_ptr<QProcess> starte(const QStringList& argumente) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("VARNELO_ARCHIVLAST_SERVER"), QString::fromStdString(verbindung_));
    p->setProcessEnvironment(umgebung);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QStringLiteral(EDITOR_ARCHIVLAST), argumente);
    EXPECT_TRUE(p->waitForStarted());
    return p;
  }
  // Every row with its field texts, in the server's row order.
  std::vector<std::vector<std::string>> zeilen() {
    std::vector<std::vector<std::string>> aus;
    for (const auto& z : storage::archivablage(archiv_).leseArchivzeilen(archiv_, felder)) {
      std::vector<std::string> zeile;
      for (const auto& f : z.felder) zeile.push_back(f.text);
      aus.push_back(zeile);
    }
    return aus;
  }
  // A new sheet of the test's format: three labels of `felder` fields.
  void baueNeuenBogen(editor::CKelvoDoc& d) {
    schildtyp::erstelleFormatdatenbank(bogen(format_, 3, felder));
    editor::Oeffnungsauftrag& auftrag = editor::anwendung().auftrag;
    auftrag.zuruecksetzen();
    auftrag.anzahl = 0;
    auftrag.formatDatei = format_;
    d.aufbauen();
  }
  std::string verbindung_, format_, archiv_;
};

TEST_F(ServerNebenlaeufigkeit, AchtSchreiberUndEinLoescherVerlierenUndUeberschreibenNichts) {
  constexpr int schilder = 10, runden = 50, opfer = 200;  // 500 labels per writer
  schildtyp::erstelleFormatdatenbank(bogen(format_, schilder, felder));
  storage::archivablage(archiv_).archivAnlegen(archiv_, felder);
  {
    std::vector<storage::Archivzeile> vorrat(opfer);
    std::vector<storage::Archivzeile*> zeiger;
    for (int k = 0; k < opfer; ++k) {
      vorrat[k].felder.push_back({"Opfer " + std::to_string(k), {}, ""});
      zeiger.push_back(&vorrat[k]);
    }
    storage::archivablage(archiv_).schreibeAufkleber(archiv_, zeiger);
  }
  const QString daten = QString::fromStdString(verzeichnis_);
  std::vector<std::unique_ptr<QProcess>> prozesse;
  prozesse.push_back(starte({"loeschen", QString::fromStdString(archiv_), QString::number(opfer)}));
  for (int n = 1; n <= 8; ++n)
    prozesse.push_back(starte(
        {"schreiben", daten, QString::fromStdString(format_), QStringLiteral("pc%1").arg(n), QString::number(runden)}));
  for (auto& p : prozesse) {
    ASSERT_TRUE(p->waitForFinished(240000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);
  }

  const std::map<std::string, int> gefunden = schilderDerSchreiber(zeilen(), felder);
  EXPECT_EQ(gefunden.size(), std::size_t(8 * runden * schilder));
  for (const auto& [schild, anzahl] : gefunden) EXPECT_EQ(anzahl, 1) << schild;
}

TEST_F(ServerNebenlaeufigkeit, MitKillNeunAbgebrochenesSpeichernHinterlaesstKeinHalbesSchild) {
  constexpr int schilder = 6;
  schildtyp::erstelleFormatdatenbank(bogen(format_, schilder, felder));
  storage::archivablage(archiv_).archivAnlegen(archiv_, felder);
  auto p = starte({"endlos", QString::fromStdString(verzeichnis_), QString::fromStdString(format_), "pc1"});
  const long letzte = warteAufGeneration(*p, 25, 30000);
  ASSERT_GE(letzte, 25);
  p->kill();  // SIGKILL
  ASSERT_TRUE(p->waitForFinished(10000));

  const auto alle = zeilen();
  ASSERT_EQ(alle.size(), std::size_t(schilder)) << "every label kept its one row";
  const std::set<std::string> generationen = generationenDesBogens(alle, felder);
  ASSERT_EQ(generationen.size(), 1u);
  const long generation = std::stol(generationen.begin()->substr(1));
  EXPECT_GE(generation, letzte);
  EXPECT_LE(generation, letzte + 1);
}

// The server goes down hard while a workstation stores sheet after sheet: what it holds after
// the restart is one whole store, never a part of one, and the workstation goes on storing.
TEST_F(ServerNebenlaeufigkeit, ServerAbsturzMittenImSpeichernLaesstNurGanzeSchilder) {
  constexpr int schilder = 99;
  schildtyp::erstelleFormatdatenbank(bogen(format_, schilder, felder));
  storage::archivablage(archiv_).archivAnlegen(archiv_, felder);
  auto p = starte({"endlos", QString::fromStdString(verzeichnis_), QString::fromStdString(format_), "pc1"});
  auto warteAuf = [&](long bis) { return warteAufGeneration(*p, bis, 60000); };
  const long vorher = warteAuf(5);
  ASSERT_GE(vorher, 5);
  Postgresserver::gemeinsam().stoppen();
  Postgresserver::gemeinsam().starten();
  ASSERT_TRUE(Postgresserver::gemeinsam().verfuegbar());
  storage::trenneServer();
  const auto alle = zeilen();
  ASSERT_EQ(alle.size(), std::size_t(schilder));
  const std::set<std::string> generationen = generationenDesBogens(alle, felder);
  EXPECT_EQ(generationen.size(), 1u) << "a store is whole or absent";
  // After the restart the workstation connects again and stores on.
  EXPECT_GT(warteAuf(vorher + 3), vorher + 2);
  p->kill();
  ASSERT_TRUE(p->waitForFinished(10000));
}

TEST_F(ServerNebenlaeufigkeit, ServerWegBeimSpeichernMeldetUndLaesstDasDokumentWieEsWar) {
  editor::CKelvoDoc d;
  baueNeuenBogen(d);
  editor::Oeffnungsauftrag& auftrag = editor::anwendung().auftrag;
  d.Aufkleber[0].Felder[0].Text = "gespeichert";
  d.speichern(false);
  ASSERT_EQ(d.Aufkleber[0].ArchivNummer, 0);
  d.Aufkleber[0].Felder[0].Text = "getippt, nicht gespeichert";
  d.Aufkleber[1].Felder[1].Text = "neu";
  const editor::AufkleberEintrag erstes = d.Aufkleber[0];

  Postgresserver::gemeinsam().stoppen();
  try {
    d.speichern(false);
    ADD_FAILURE() << "kein Fehler";
  } catch (const storage::Datenbankfehler& f) {
    EXPECT_THAT(f.what(), ::testing::HasSubstr("nicht erreichbar"));
  }
  // Nothing typed is lost and no label believes it was stored.
  EXPECT_EQ(d.Aufkleber[0].Felder[0].Text, "getippt, nicht gespeichert");
  EXPECT_EQ(d.Aufkleber[0].ArchivNummer, erstes.ArchivNummer);
  EXPECT_EQ(d.Aufkleber[0].ArchivKennung, erstes.ArchivKennung);
  EXPECT_EQ(d.Aufkleber[0].ArchivStand, erstes.ArchivStand);
  EXPECT_EQ(d.Aufkleber[1].ArchivNummer, -1);
  EXPECT_EQ(d.Aufkleber[1].Felder[1].Text, "neu");

  Postgresserver::gemeinsam().starten();
  ASSERT_TRUE(Postgresserver::gemeinsam().verfuegbar());
  EXPECT_EQ(zeilen().size(), 1u) << "nothing half written";
  // The next command connects again.
  d.speichern(false);
  const auto danach = zeilen();
  ASSERT_EQ(danach.size(), 2u);
  EXPECT_EQ(danach[0][0], "getippt, nicht gespeichert");
  EXPECT_EQ(danach[1][1], "neu");

  // Reopened from the server, in the other order, the labels come back as stored.
  auftrag.zuruecksetzen();
  auftrag.formatDatei = format_;
  auftrag.positionen[0] = 1;
  auftrag.positionen[1] = 0;
  auftrag.anzahl = 2;
  editor::CKelvoDoc wieder;
  wieder.aufbauen();
  EXPECT_EQ(wieder.Aufkleber[0].Felder[1].Text, "neu");
  EXPECT_EQ(wieder.Aufkleber[0].ArchivNummer, 1);
  EXPECT_EQ(wieder.Aufkleber[1].Felder[0].Text, "getippt, nicht gespeichert");
  EXPECT_EQ(wieder.Aufkleber[1].ArchivKennung, d.Aufkleber[0].ArchivKennung);
  EXPECT_EQ(wieder.Aufkleber[1].Felder[0].Schrift.name, d.Aufkleber[0].Felder[0].Schrift.name);
}

// Undo across stores on the server: each store writes the state the history has reached into
// the label's one row, a code given to a field and taken back included.
TEST_F(ServerNebenlaeufigkeit, RueckgaengigUeberSpeichernHinwegSchreibtInDieselbeZeile) {
  editor::CKelvoDoc d;
  baueNeuenBogen(d);
  auto aendere = [&](const char* name, const std::function<void(editor::FeldEintrag&)>& was) {
    editor::Aenderungsaufnahme aufnahme(d, name, {{0, 0}});
    was(d.Aufkleber[0].Felder[0]);
    aufnahme.abschliessen();
    d.speichern(false);
  };
  aendere(editor::aenderung::Texteingabe, [](editor::FeldEintrag& f) { f.Text = "Akte 1"; });
  aendere(editor::aenderung::Strichcode, [](editor::FeldEintrag& f) { f.Code = "QR:M"; });
  aendere(editor::aenderung::Texteingabe, [](editor::FeldEintrag& f) { f.Text = "Akte 2"; });

  auto zeile = [&] {
    const auto alle = storage::archivablage(archiv_).leseArchivzeilen(archiv_, felder);
    EXPECT_EQ(alle.size(), 1u) << "one row, never a copy";
    if (alle.empty()) return std::string();
    // The code's kind stands in the field's attribute list.
    const std::string& attribute = alle[0].felder[0].attribute;
    return alle[0].felder[0].text + "|" + (attribute.find(";QR:M;") != std::string::npos ? "QR:M" : "");
  };
  EXPECT_EQ(zeile(), "Akte 2|QR:M");
  struct Schritt {
    bool rueckgaengig;
    const char* danach;
  };
  const Schritt schritte[] = {{true, "Akte 1|QR:M"}, {true, "Akte 1|"}, {false, "Akte 1|QR:M"}, {false, "Akte 2|QR:M"}};
  for (const Schritt& s : schritte) {
    SCOPED_TRACE(s.danach);
    if (s.rueckgaengig) d.verlauf().undo();
    else d.verlauf().redo();
    d.speichern(false);
    EXPECT_EQ(zeile(), s.danach);
  }
}

}  // namespace
}  // namespace varnelo::test
