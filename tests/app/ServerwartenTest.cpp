// The window program while the archive server makes it wait: the window appears although the
// server never answers, and a store against a locked table keeps the window alive, shows that it
// waits, and ends with the message, the document unchanged. Short limits, as in the other
// server tests.
#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <chrono>
#include <pqxx/pqxx>

#include <gmock/gmock.h>

#include "Programmtest.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/model/CKelvoDoc.h"
#include "platform/desktop/Installationsdatei.h"
#include "storage/Archivablage.h"
#include "storage/Serververbindung.h"
#include "tests/support/Netzstoerung.h"
#include "tests/support/Postgresserver.h"

namespace varnelo::test {
namespace {

using namespace std::chrono_literals;
namespace b = editor::befehl;

class Serverfenster : public Start {
 protected:
  void SetUp() override {
    Start::SetUp();
    if (!Postgresserver::gemeinsam().verfuegbar()) GTEST_SKIP() << Postgresserver::gemeinsam().grund();
    storage::setzeServerfristen(storage::Serverfristen{1000ms, 2000ms, 2000ms});
    ordner.setzeDatenPfad();
    setze("Start", "ErsteSchritte", "0");
    // What the user sees while a call waits, looked at from the event loop every 100 ms.
    QObject::connect(&blick_, &QTimer::timeout, [this] {
      if (app.hauptfenster() && app.hauptfenster()->isVisible()) fensterGesehen_ = true;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(w);
            d && d->isVisible() && d->accessibleName() == QStringLiteral("Warten auf den Archivserver"))
          warteanzeigeGesehen_ = d->labelText();
    });
    blick_.start(100);
  }
  void TearDown() override {
    blick_.stop();
    storage::setzeWarteanzeige({});
    storage::setzeServerfristen(std::nullopt);
    storage::setzeArchivserver("", "");
    storage::trenneServer();
  }
  void nenneServer(const std::string& verbindung) {
    platform::Installationsdatei(ordner.daten() + "inst.ini").schreibeArchivServer(verbindung);
  }
  QString alleMeldungen() const { return (meldungen.texte + meldungen.fehlerTexte).join(u'\n'); }

  QTimer blick_;
  bool fensterGesehen_ = false;
  QString warteanzeigeGesehen_;
};

TEST_F(Serverfenster, FensterErscheintObwohlDerServerSchweigt) {
  Stummerserver stumm;
  nenneServer(stumm.verbindung());
  ASSERT_TRUE(app.starten());
  EXPECT_TRUE(fensterGesehen_) << "the window was there while the program waited";
  EXPECT_TRUE(warteanzeigeGesehen_.contains(QString::fromStdString(storage::servername(stumm.verbindung()))))
      << warteanzeigeGesehen_.toStdString();
  // Reading the demo sheet's labels failed without a word (as an unreadable row does); storing
  // them says what happened.
  app.hauptfenster()->aktiveAnsicht()->dokument().Aufkleber[0].Felder[0].Text = "Akten";
  meldungen.antworten = {true};
  app.hauptfenster()->befehl(b::Speichern);
  EXPECT_TRUE(alleMeldungen().contains(QStringLiteral("nicht innerhalb von 2 Sekunden")))
      << alleMeldungen().toStdString();
}

TEST_F(Serverfenster, SpeichernGegenGesperrteTabelleZeigtDasWartenUndDannDieMeldung) {
  const std::string verbindung = Postgresserver::gemeinsam().neueDatenbank();
  nenneServer(verbindung);
  ASSERT_TRUE(app.starten());
  editor::CKelvoDoc& dok = app.hauptfenster()->aktiveAnsicht()->dokument();
  dok.Aufkleber[0].Felder[0].Text = "Gesperrt";
  dok.Aufkleber[0].ArchivNummer = -1;
  dok.Aufkleber[0].ArchivKennung = 0;
  meldungen.antworten = {true, true};  // store the demo labels
  {
    pqxx::connection verwalter(verbindung);
    pqxx::work sperre(verwalter);
    sperre.exec("LOCK TABLE \"Inhalt_Feld\" IN ACCESS EXCLUSIVE MODE");
    warteanzeigeGesehen_.clear();
    app.hauptfenster()->befehl(b::Speichern);
    EXPECT_FALSE(warteanzeigeGesehen_.isEmpty()) << "the wait was shown";
    EXPECT_TRUE(alleMeldungen().contains(QStringLiteral("Sperre"))) << alleMeldungen().toStdString();
    EXPECT_EQ(dok.Aufkleber[0].ArchivKennung, 0) << dok.Aufkleber[0].Felder[0].Text << " " << dok.bogen().archivDatei;
    EXPECT_EQ(dok.Aufkleber[0].ArchivNummer, -1);
    sperre.abort();
  }
  app.hauptfenster()->befehl(b::Speichern);
  EXPECT_NE(dok.Aufkleber[0].ArchivKennung, 0);
}

}  // namespace
}  // namespace varnelo::test
