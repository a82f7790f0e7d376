#include <gtest/gtest.h>

#include <filesystem>

#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "tests/support/Dateien.h"

using namespace varnelo;
namespace fs = std::filesystem;

class IniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() / ("varnelo_ini_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    datei = (ordner / "Varnelo_Server_Demo.ini").string();
  }
  void TearDown() override { fs::remove_all(ordner); }
  void schreibeDatei(const std::string& inhalt) { test::schreibeDatei(datei, inhalt); }
  std::string inhalt() { return test::leseDatei(datei); }
  fs::path ordner;
  std::string datei;
};

TEST_F(IniTest, AbschnitteUndSchluesselOhneGrossKlein) {
  schreibeDatei("[default]\nFONTSIZE=-20\nMarke_Text=Ordnerrücken von Kestra\n");
  EXPECT_EQ(iniLesen("Default", "FontSize", "-16", iniPuffer, datei), "-20");
  EXPECT_EQ(iniLesen("DEFAULT", "marke_text", "", iniPuffer, datei), "Ordnerrücken von Kestra");
  EXPECT_EQ(iniLesenZahl("Default", "fontsize", 0, datei), -20);
  // Writing a key in another case replaces the value instead of adding a second key.
  ASSERT_TRUE(iniSchreiben("Default", "FontSize", "-16", datei));
  EXPECT_EQ(iniLesen("default", "fontsize", "", iniPuffer, datei), "-16");
  EXPECT_EQ(inhalt().find("-20"), std::string::npos);
}

TEST_F(IniTest, VorgabenUndZahlenpraefix) {
  schreibeDatei("[Default]\nFontSize=abc\nAusrichtung=5\nW=12x\n[Start]\n");
  EXPECT_EQ(iniLesenZahl("Default", "FontSize", -16, datei), 0);  // no digits: 0, not the default
  EXPECT_EQ(iniLesenZahl("Default", "Ausrichtung", 0, datei), 5);
  EXPECT_EQ(iniLesenZahl("Default", "W", 0, datei), 12);
  EXPECT_EQ(iniLesenZahl("Default", "Fehlt", 7, datei), 7);
  EXPECT_EQ(iniLesen("Fehlt", "Fehlt", "Arial", iniPuffer, datei), "Arial");
  EXPECT_EQ(iniLesen("Default", "Font", "Arial", iniPuffer, (ordner / "gibtsnicht.ini").string()), "Arial");
}

TEST_F(IniTest, WertWirdAufDenPufferGekuerzt) {
  schreibeDatei("[CHM]\nPath=Müller-Ablage\n");
  // A buffer of n holds n - 1 characters; an umlaut counts as one character.
  EXPECT_EQ(iniLesen("CHM", "Path", "", 5, datei), "Müll");
  EXPECT_EQ(iniLesen("CHM", "Fehlt", "abcdef", 4, datei), "abc");
}

TEST_F(IniTest, SchreibenLegtDateiAbschnittUndSchluesselAn) {
  const std::string neu = (ordner / "neu.ini").string();
  ASSERT_TRUE(iniSchreiben("Daten", "Path", "/srv/ablage/Data/", neu));
  ASSERT_TRUE(iniSchreiben("CHM", "Path", "/home/ö/hilfe", neu));
  EXPECT_EQ(iniLesen("daten", "path", "", iniPuffer, neu), "/srv/ablage/Data/");
  EXPECT_EQ(iniLesen("CHM", "Path", "", iniPufferHilfe, neu), "/home/ö/hilfe");
  // No stray temporary file is left beside it.
  int dateien = 0;
  for (auto& e : fs::directory_iterator(ordner)) dateien += e.is_regular_file();
  EXPECT_EQ(dateien, 1);
}

TEST_F(IniTest, RelativeNamenGeltenImProgrammordner) {
  setzeProgrammOrdner(ordner.string());
  ASSERT_TRUE(iniSchreiben("Daten", "Path", "x", "inst.ini"));
  EXPECT_TRUE(fs::exists(ordner / "inst.ini"));
  EXPECT_EQ(iniLesen("Daten", "Path", "", iniPuffer, (ordner / "inst.ini").string()), "x");
  setzeProgrammOrdner("");
}

TEST_F(IniTest, DoppelterSchluesselGiltMitDemErsten) {
  schreibeDatei("[Demo]\nSave=1\nSAVE=0\n[demo]\nSave=0\n");
  EXPECT_EQ(iniLesen("Demo", "Save", "", iniPuffer, datei), "1");
  EXPECT_EQ(iniLesenZahl("Demo", "Save", 7, datei), 1);
  // Writing leaves the key once, with the new value.
  ASSERT_TRUE(iniSchreiben("Demo", "Save", "2", datei));
  EXPECT_EQ(iniLesen("Demo", "Save", "", iniPuffer, datei), "2");
  EXPECT_EQ(inhalt().find("0"), std::string::npos);
}

TEST_F(IniTest, SchreibenBehaeltDieRechteDerDatei) {
  // Users of one workstation share its settings file; a write must not take it from the others.
  schreibeDatei("[Start]\nXPos=0\n");
  fs::permissions(datei, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  const fs::perms vorher = fs::status(datei).permissions();
  ASSERT_TRUE(iniSchreiben("Start", "XPos", "12", datei));
  EXPECT_EQ(fs::status(datei).permissions(), vorher);
  EXPECT_EQ(iniLesen("Start", "XPos", "", iniPuffer, datei), "12");
}

TEST_F(IniTest, UnbeschreibbareDateiMeldetFehlschlag) {
  EXPECT_FALSE(iniSchreiben("A", "B", "C", (ordner / "fehlt" / "x.ini").string()));
}

TEST_F(IniTest, MehrereSchluesselInEinemSchreibvorgang) {
  schreibeDatei("[Eintrag]\nAnzahl=3\n1=alt\n3=Rest\n[Andere]\nX=1\n");
  ASSERT_TRUE(iniSchreiben("Eintrag", {{"Anzahl", "2"}, {"1", "Einkauf"}, {"2", "Lager"}}, datei));
  EXPECT_EQ(iniLesen("Eintrag", "1", "", iniPuffer, datei), "Einkauf");
  EXPECT_EQ(iniLesen("Eintrag", "2", "", iniPuffer, datei), "Lager");
  EXPECT_EQ(iniLesen("Eintrag", "3", "", iniPuffer, datei), "Rest") << "keys not named stay";
  EXPECT_EQ(iniLesen("Andere", "X", "", iniPuffer, datei), "1");
  for (const auto& eintrag : fs::directory_iterator(ordner))
    EXPECT_EQ(eintrag.path().filename(), "Varnelo_Server_Demo.ini") << "nothing left beside it";
}
