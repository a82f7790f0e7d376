// Several workstations on one archive on a server of the tests' own, as real processes: eight
// store while a ninth deletes rows, and a store killed with SIGKILL in the middle leaves every
// label whole or absent.
#include <QProcess>
#include <QStringList>
#include <map>
#include <memory>
#include <set>

#include "Testdaten.h"
#include "editor/model/Datenbankpfade.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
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
    for (const auto& z : storage::leseArchivzeilen(archiv_, felder)) {
      std::vector<std::string> zeile;
      for (const auto& f : z.felder) zeile.push_back(f.text);
      aus.push_back(zeile);
    }
    return aus;
  }
  std::string verbindung_, format_, archiv_;
};

TEST_F(ServerNebenlaeufigkeit, AchtSchreiberUndEinLoescherVerlierenUndUeberschreibenNichts) {
  constexpr int schilder = 10, runden = 50, opfer = 200;  // 500 labels per writer
  storage::erstelleFormatdatenbank(bogen(format_, schilder, felder));
  storage::archivablage(archiv_).archivAnlegen(archiv_, felder);
  {
    std::vector<storage::Archivzeile> vorrat(opfer);
    std::vector<storage::Archivzeile*> zeiger;
    for (int k = 0; k < opfer; ++k) {
      vorrat[k].felder.push_back({"Opfer " + std::to_string(k), {}, ""});
      zeiger.push_back(&vorrat[k]);
    }
    storage::schreibeAufkleber(archiv_, zeiger);
  }
  const QString daten = QString::fromStdString(verzeichnis_);
  std::vector<std::unique_ptr<QProcess>> prozesse;
  prozesse.push_back(starte({"loeschen", QString::fromStdString(archiv_), QString::number(opfer)}));
  for (int n = 1; n <= 8; ++n)
    prozesse.push_back(
        starte({"schreiben", daten, QString::fromStdString(format_), QStringLiteral("pc%1").arg(n), QString::number(runden)}));
  for (auto& p : prozesse) {
    ASSERT_TRUE(p->waitForFinished(240000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);
  }

  std::map<std::string, int> gefunden;
  for (const auto& zeile : zeilen()) {
    ASSERT_EQ(zeile[0].rfind("Opfer", 0), std::string::npos) << zeile[0];
    const std::string schild = zeile[0].substr(0, zeile[0].find("-F"));
    for (int j = 0; j < felder; ++j)
      EXPECT_EQ(zeile[j], schild + "-F" + std::to_string(j) + "-v2") << "a row mixes labels";
    ++gefunden[schild];
  }
  EXPECT_EQ(gefunden.size(), std::size_t(8 * runden * schilder));
  for (const auto& [schild, anzahl] : gefunden) EXPECT_EQ(anzahl, 1) << schild;
}

TEST_F(ServerNebenlaeufigkeit, MitKillNeunAbgebrochenesSpeichernHinterlaesstKeinHalbesSchild) {
  constexpr int schilder = 6;
  storage::erstelleFormatdatenbank(bogen(format_, schilder, felder));
  storage::archivablage(archiv_).archivAnlegen(archiv_, felder);
  auto p = starte({"endlos", QString::fromStdString(verzeichnis_), QString::fromStdString(format_), "pc1"});
  long letzte = -1;
  while (letzte < 25) {
    ASSERT_TRUE(p->waitForReadyRead(30000));
    while (p->canReadLine()) letzte = QString::fromUtf8(p->readLine()).section(' ', 1).trimmed().toLong();
  }
  p->kill();  // SIGKILL
  ASSERT_TRUE(p->waitForFinished(10000));

  const auto alle = zeilen();
  ASSERT_EQ(alle.size(), std::size_t(schilder)) << "every label kept its one row";
  std::set<std::string> generationen;
  for (std::size_t i = 0; i < alle.size(); ++i) {
    const std::string generation = alle[i][0].substr(0, alle[i][0].find("-S"));
    generationen.insert(generation);
    for (int j = 0; j < felder; ++j)
      EXPECT_EQ(alle[i][j], generation + "-S" + std::to_string(i) + "-F" + std::to_string(j));
  }
  ASSERT_EQ(generationen.size(), 1u);
  const long generation = std::stol(generationen.begin()->substr(1));
  EXPECT_GE(generation, letzte);
  EXPECT_LE(generation, letzte + 1);
}

}  // namespace
}  // namespace varnelo::test
