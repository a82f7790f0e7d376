// The state both programs build once they know the data directory: the window program and the
// command line read the same settings file the same way, and the command line writes nothing
// into the data directory to find it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>

#include "editor/model/Anwendungszustand.h"
#include "platform/kern/Ini.h"
#include "tests/support/Meldungsrekorder.h"

namespace varnelo::test {
namespace {

class Zustandsaufbau : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner_.isValid());
    daten_ = ordner_.path().toStdString();  // without the separator: the state adds it
    ::setenv("VARNELO_COMPUTERNAME", "testpc", 1);
  }
  void TearDown() override { ::unsetenv("VARNELO_COMPUTERNAME"); }
  editor::Anwendungszustand baue(editor::Computerordner art) const {
    editor::Anwendungszustand z;
    editor::richteDatenVerzeichnisEin(z, daten_, art);
    return z;
  }

  QTemporaryDir ordner_;
  std::string daten_;
  Meldungsrekorder meldungen_;
};

TEST_F(Zustandsaufbau, BeideProgrammeLesenDieselbenEinstellungen) {
  std::filesystem::create_directories(daten_ + "/testpc");
  const std::string datei = daten_ + "/testpc/Varnelo_Server_Demo.ini";
  platform::iniSchreiben("Default", "Font", "DejaVu Serif", datei);
  platform::iniSchreiben("Default", "FontSize", "-21", datei);
  platform::iniSchreiben("Default", "Ausrichtung", "2", datei);
  platform::iniSchreiben("Default", "Color", "255", datei);
  platform::iniSchreiben("Start", "ErsteSchritte", "0", datei);
  platform::iniSchreiben("DemoStart", "1685", "0", datei);
  platform::iniSchreiben("FormatStart", "Start", "1", datei);
  platform::iniSchreiben("FormatStart", "Path", "Kestra\\", datei);

  const editor::Anwendungszustand fenster = baue(editor::Computerordner::Anlegen);
  const editor::Anwendungszustand befehlszeile = baue(editor::Computerordner::Lesen);
  for (const editor::Anwendungszustand* z : {&fenster, &befehlszeile}) {
    EXPECT_EQ(z->datenVerzeichnis, daten_ + "/");
    EXPECT_EQ(z->computerOrdner, "testpc/");
    EXPECT_EQ(z->einstellungsDatei(), datei);
    EXPECT_EQ(z->vorgaben.schrift.name, "DejaVu Serif");
    EXPECT_EQ(z->vorgaben.schrift.hoehe, -21);
    EXPECT_EQ(z->vorgaben.ausrichtung, 2);
    EXPECT_EQ(z->vorgaben.farbe, 255);
    EXPECT_EQ(z->ersteSchritte, 0);
    EXPECT_EQ(z->demoStart, 0);
    EXPECT_EQ(z->formatStart, 1);
    EXPECT_EQ(z->formatStartPfad, "Kestra/");
  }
  EXPECT_TRUE(meldungen_.texte.isEmpty()) << meldungen_.texte.join("|").toStdString();
}

// Without a settings file both take the defaults a missing key gives: the command line no
// longer keeps defaults of its own.
TEST_F(Zustandsaufbau, OhneEinstellungenDieVorgabenEinesFehlendenSchluessels) {
  const editor::Anwendungszustand befehlszeile = baue(editor::Computerordner::Lesen);
  EXPECT_EQ(befehlszeile.vorgaben, editor::leseTextvorgaben(daten_ + "/fehlt.ini"));
  EXPECT_EQ(befehlszeile.vorgaben.schrift.name, "Arial");
  EXPECT_EQ(befehlszeile.vorgaben.schrift.hoehe, -16);
  EXPECT_EQ(befehlszeile.vorgaben.schrift.gewicht, 400);
  EXPECT_EQ(baue(editor::Computerordner::Anlegen).vorgaben, befehlszeile.vorgaben);
}

TEST_F(Zustandsaufbau, NurDasFensterLegtDenComputerordnerAn) {
  EXPECT_EQ(baue(editor::Computerordner::Lesen).computerOrdner, "testpc/");
  EXPECT_FALSE(std::filesystem::exists(daten_ + "/testpc"));
  EXPECT_EQ(baue(editor::Computerordner::Anlegen).computerOrdner, "testpc/");
  EXPECT_TRUE(std::filesystem::is_directory(daten_ + "/testpc"));

  // Without a computer name the window works in "Default/" and says so; the command line
  // reads the data directory's own settings, silently.
  ::setenv("VARNELO_COMPUTERNAME", "", 1);
  EXPECT_EQ(baue(editor::Computerordner::Lesen).computerOrdner, "");
  EXPECT_TRUE(meldungen_.texte.isEmpty());
  EXPECT_EQ(baue(editor::Computerordner::Anlegen).computerOrdner, "Default/");
  EXPECT_EQ(meldungen_.texte, QStringList{QStringLiteral("Kann Computernamen nicht identifizieren!")});
  EXPECT_TRUE(std::filesystem::is_directory(daten_ + "/Default"));
}

}  // namespace
}  // namespace varnelo::test
