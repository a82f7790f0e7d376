// Command 32798 "Registerserien &definieren" in the running label program.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "CKelvoApp.h"
#include "CMainFrame.h"
#include "editor/model/Anwendungszustand.h"
#include "platform/hilfe/Hilfefenster.h"
#include "tests/support/Dialogwaechter.h"
#include "tests/support/Meldungsrekorder.h"
#include "tests/support/Programmordner.h"

using namespace varnelo;
namespace fs = std::filesystem;

namespace {

class Registerbefehl : public ::testing::Test {
 protected:
  void SetUp() override {
    delete varnelo::platform::Hilfefenster::instanz();
    ordner.setzeDatenPfad();
    ordner.setzeEinstellung("Start", "ErsteSchritte", "0");
  }
  void TearDown() override { delete varnelo::platform::Hilfefenster::instanz(); }
  // Runs the command and reads what its dialog shows, then closes it with "Abbrechen".
  void ausfuehren() {
    test::beiDialog([this](QWidget* dialog) {
      titel = dialog->windowTitle();
      auto* serien = dialog->findChild<QComboBox*>(QStringLiteral("1030"));
      for (int i = 0; serien && i < serien->count(); ++i) eintraege << serien->itemText(i);
      if (auto* r = dialog->findChild<QListWidget*>(QStringLiteral("1007"))) registerAnzahl = r->count();
      dialog->findChild<QPushButton*>(QStringLiteral("2"))->click();
    });
    app.hauptfenster()->befehl(32798);  // by its number, as menu and context help address it
  }
  QString hilfe() {
    return varnelo::platform::Hilfefenster::instanz() ? varnelo::platform::Hilfefenster::instanz()->aktuelleSeite()
                                                      : QString();
  }

  test::Programmordner ordner;
  test::Meldungsrekorder meldungen;
  varnelo::app::CKelvoApp app;
  QString titel;
  QStringList eintraege;
  int registerAnzahl = -1;
};

TEST_F(Registerbefehl, ZeigtDieSerienDesDatenverzeichnisses) {
  ASSERT_TRUE(app.starten());
  // A data directory copied with other letter case keeps its series.
  fs::rename(ordner.daten() + "register.mdb", ordner.daten() + "Register.MDB");
  ausfuehren();
  EXPECT_EQ(titel, QStringLiteral("Registerserien definieren"));
  ASSERT_EQ(eintraege.size(), 14);
  EXPECT_EQ(eintraege.front(), QStringLiteral("Registerserien,2-teilig"));
  EXPECT_EQ(registerAnzahl, 2);
  EXPECT_TRUE(meldungen.fehlerTexte.isEmpty()) << meldungen.fehlerTexte.join("|").toStdString();
}

// Without register.mdb the engine check shows its help page, the dialog still opens and the
// engine's error is shown; the program goes on.
TEST_F(Registerbefehl, OhneRegisterdateiHilfeUndFehler) {
  ASSERT_TRUE(app.starten());
  fs::remove(ordner.daten() + "register.mdb");
  ausfuehren();
  EXPECT_EQ(hilfe(), QStringLiteral("Install_jet.htm"));
  EXPECT_EQ(titel, QStringLiteral("Registerserien definieren"));
  EXPECT_TRUE(eintraege.isEmpty());
  EXPECT_FALSE(meldungen.fehlerTexte.isEmpty());
  EXPECT_TRUE(app.hauptfenster()->isVisible());
}

}  // namespace
