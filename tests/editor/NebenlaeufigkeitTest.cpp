// Several workstations on one archive, as real processes: stores at the same time as deletes
// never put a label into another label's row, and a store killed midway loses nothing that was
// stored before and leaves no half-written label.
#include <QProcess>
#include <QStringList>
#include <map>
#include <memory>
#include <set>

#include "Archivlastpruefung.h"
#include "Testdaten.h"
#include "editor/model/Datenbankpfade.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Datenbank.h"

namespace varnelo::test {
namespace {

constexpr int schilder = 6, felder = 4;

class Nebenlaeufigkeit : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    format_ = pfad("Format.mdb");
    archiv_ = editor::archivPfad(format_);
  }
  std::unique_ptr<QProcess> starte(const QStringList& argumente) {
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QStringLiteral(EDITOR_ARCHIVLAST), argumente);
    EXPECT_TRUE(p->waitForStarted());
    return p;
  }
  // Every row with its field texts, in table order.
  std::vector<std::vector<std::string>> zeilen() {
    storage::Datenbank db(archiv_, storage::Oeffnungsmodus::GeteiltLesen);
    storage::Ergebnismenge m = db.abfrage("Inhalt_Feld", true);
    std::vector<std::vector<std::string>> aus;
    for (m.ersteZeile(); !m.amEnde(); m.naechsteZeile()) {
      const auto werte = m.zeileLesen();
      std::vector<std::string> zeile;
      for (int n = 1; n <= felder; ++n) zeile.push_back(werte.at("Text_" + std::to_string(n)));
      aus.push_back(zeile);
    }
    return aus;
  }
  std::string format_, archiv_;
};

TEST_F(Nebenlaeufigkeit, GleichzeitigesSpeichernUndLoeschenUeberschreibtNieFremdeZeilen) {
  schildtyp::erstelleFormatdatenbank(bogen(format_, schilder, felder));
  legeArchivAn(archiv_, felder);
  constexpr int opfer = 40, runden = 12;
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
  const QStringList namen = {"pc1", "pc2", "pc3", "pc4"};
  std::vector<std::unique_ptr<QProcess>> prozesse;
  prozesse.push_back(starte({"loeschen", QString::fromStdString(archiv_), QString::number(opfer)}));
  for (const QString& name : namen)
    prozesse.push_back(starte({"schreiben", daten, QString::fromStdString(format_), name, QString::number(runden)}));
  for (auto& p : prozesse) {
    ASSERT_TRUE(p->waitForFinished(120000));
    EXPECT_EQ(p->exitCode(), 0);
  }

  // Every label of every round is there once, in a row of its own, with all its fields in
  // their last version; the victims are all gone.
  const std::map<std::string, int> gefunden = schilderDerSchreiber(zeilen(), felder);
  EXPECT_EQ(gefunden.size(), std::size_t(namen.size() * runden * schilder));
  for (const auto& [schild, anzahl] : gefunden) EXPECT_EQ(anzahl, 1) << schild;
}

TEST_F(Nebenlaeufigkeit, AbgebrochenesSpeichernVerliertNichtsUndHinterlaesstKeinHalbesSchild) {
  schildtyp::erstelleFormatdatenbank(bogen(format_, schilder, felder));
  legeArchivAn(archiv_, felder);
  auto p = starte({"endlos", QString::fromStdString(verzeichnis_), QString::fromStdString(format_), "pc1"});
  // Kill it at different moments of its stores: after a few generations each time.
  const long letzte = warteAufGeneration(*p, 25, 30000);
  ASSERT_GE(letzte, 25);
  p->kill();
  ASSERT_TRUE(p->waitForFinished(10000));

  const auto alle = zeilen();
  ASSERT_EQ(alle.size(), std::size_t(schilder)) << "every label kept its one row";
  const std::set<std::string> generationen = generationenDesBogens(alle, felder);
  // One store is one transaction: the sheet is all of one generation, the last one reported
  // or the one after it.
  ASSERT_EQ(generationen.size(), 1u);
  const long generation = std::stol(generationen.begin()->substr(1));
  EXPECT_GE(generation, letzte);
  EXPECT_LE(generation, letzte + 1);
  storage::Datenbank db(archiv_, storage::Oeffnungsmodus::GeteiltLesen);
  EXPECT_EQ(db.abfrage("Inhalt_Feld", true).zeilenAnzahl(), schilder);
}

}  // namespace
}  // namespace varnelo::test
