/*
 * Exercises reading and writing of INI files against real files in a temporary folder. Most tests
 * put a known text into the fixture's file, call the reader or writer on it, and then look at the
 * returned value, the raw text or the folder's contents. Together they pin down how names are
 * matched, when a default applies, how values are cut to a buffer size, and what a write may
 * change. The program folder set for relative names outlives a test, so the test that sets it also
 * clears it.
 */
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
    // Process id and test name keep test programs running side by side out of each other's
    // folders.
    ordner = fs::temp_directory_path() / ("varnelo_ini_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was broken off may have left a folder of the same name, and its files would upset
    // the tests that count what is there.
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    datei = (ordner / "Varnelo_Server_Demo.ini").string();
  }
  void TearDown() override { fs::remove_all(ordner); }
  // The test:: is needed: this member hides the helper of the same name, and an unqualified call
  // with two arguments would not compile.
  void schreibeDatei(const std::string& inhalt) { test::schreibeDatei(datei, inhalt); }
  std::string inhalt() { return test::leseDatei(datei); }
  fs::path ordner;
  std::string datei;
};

TEST_F(IniTest, AbschnitteUndSchluesselOhneGrossKlein) {
  schreibeDatei("[default]\nFONTSIZE=-20\nMarke_Text=Ordnerrücken von Kestra\n");
  // The default differs from the stored value, so -20 can come from the file alone.
  EXPECT_EQ(varnelo::platform::iniLesen("Default", "FontSize", "-16", platform::iniPuffer, datei), "-20");
  EXPECT_EQ(varnelo::platform::iniLesen("DEFAULT", "marke_text", "", platform::iniPuffer, datei),
            "Ordnerrücken von Kestra");
  EXPECT_EQ(varnelo::platform::iniLesenZahl("Default", "fontsize", 0, datei), -20);
  // Writing a key in another case replaces the value instead of adding a second key.
  ASSERT_TRUE(varnelo::platform::iniSchreiben("Default", "FontSize", "-16", datei));
  EXPECT_EQ(varnelo::platform::iniLesen("default", "fontsize", "", platform::iniPuffer, datei), "-16");
  EXPECT_EQ(inhalt().find("-20"), std::string::npos);
}

TEST_F(IniTest, VorgabenUndZahlenpraefix) {
  schreibeDatei("[Default]\nFontSize=abc\nAusrichtung=5\nW=12x\n[Start]\n");
  EXPECT_EQ(varnelo::platform::iniLesenZahl("Default", "FontSize", -16, datei), 0);  // no digits: 0, not the default
  EXPECT_EQ(varnelo::platform::iniLesenZahl("Default", "Ausrichtung", 0, datei), 5);
  // Reading a number stops at the first character that does not belong to it: 12x gives 12.
  EXPECT_EQ(varnelo::platform::iniLesenZahl("Default", "W", 0, datei), 12);
  // The default is for a missing key, in contrast to the unreadable value above.
  EXPECT_EQ(varnelo::platform::iniLesenZahl("Default", "Fehlt", 7, datei), 7);
  EXPECT_EQ(varnelo::platform::iniLesen("Fehlt", "Fehlt", "Arial", platform::iniPuffer, datei), "Arial");
  // A missing file counts like a missing key and gives the default.
  EXPECT_EQ(varnelo::platform::iniLesen("Default", "Font", "Arial", platform::iniPuffer,
                                        (ordner / "gibtsnicht.ini").string()),
            "Arial");
}

TEST_F(IniTest, WertWirdAufDenPufferGekuerzt) {
  schreibeDatei("[CHM]\nPath=Müller-Ablage\n");
  // A buffer of n holds n - 1 characters; an umlaut counts as one character.
  EXPECT_EQ(varnelo::platform::iniLesen("CHM", "Path", "", 5, datei), "Müll");
  // The default is cut by the same rule: a buffer of 4 leaves three characters of abcdef.
  EXPECT_EQ(varnelo::platform::iniLesen("CHM", "Fehlt", "abcdef", 4, datei), "abc");
}

TEST_F(IniTest, SchreibenLegtDateiAbschnittUndSchluesselAn) {
  const std::string neu = (ordner / "neu.ini").string();
  ASSERT_TRUE(varnelo::platform::iniSchreiben("Daten", "Path", "/srv/ablage/Data/", neu));
  ASSERT_TRUE(varnelo::platform::iniSchreiben("CHM", "Path", "/home/ö/hilfe", neu));
  EXPECT_EQ(varnelo::platform::iniLesen("daten", "path", "", platform::iniPuffer, neu), "/srv/ablage/Data/");
  EXPECT_EQ(varnelo::platform::iniLesen("CHM", "Path", "", platform::iniPufferHilfe, neu), "/home/ö/hilfe");
  // No stray temporary file is left beside it.
  int dateien = 0;
  // The fixture's datei is just a path in this test and was never created, so neu.ini must be the
  // one regular file.
  for (auto& e : fs::directory_iterator(ordner)) dateien += e.is_regular_file();
  EXPECT_EQ(dateien, 1);
}

TEST_F(IniTest, RelativeNamenGeltenImProgrammordner) {
  varnelo::platform::setzeProgrammOrdner(ordner.string());
  ASSERT_TRUE(varnelo::platform::iniSchreiben("Daten", "Path", "x", "inst.ini"));
  EXPECT_TRUE(fs::exists(ordner / "inst.ini"));
  EXPECT_EQ(varnelo::platform::iniLesen("Daten", "Path", "", platform::iniPuffer, (ordner / "inst.ini").string()), "x");
  // The program folder is shared by the whole process; left set, it would send relative names in
  // later tests to a folder that TearDown has deleted.
  varnelo::platform::setzeProgrammOrdner("");
}

TEST_F(IniTest, DoppelterSchluesselGiltMitDemErsten) {
  // The key is there three times: twice in one section in different case, and once more in a
  // repeated section.
  schreibeDatei("[Demo]\nSave=1\nSAVE=0\n[demo]\nSave=0\n");
  EXPECT_EQ(varnelo::platform::iniLesen("Demo", "Save", "", platform::iniPuffer, datei), "1");
  EXPECT_EQ(varnelo::platform::iniLesenZahl("Demo", "Save", 7, datei), 1);
  // Writing leaves the key once, with the new value.
  ASSERT_TRUE(varnelo::platform::iniSchreiben("Demo", "Save", "2", datei));
  EXPECT_EQ(varnelo::platform::iniLesen("Demo", "Save", "", platform::iniPuffer, datei), "2");
  // Zeros stood in the two duplicates alone, so finding none shows that both are gone, the one in
  // the second [demo] section included.
  EXPECT_EQ(inhalt().find("0"), std::string::npos);
}

TEST_F(IniTest, SchreibenBehaeltDieRechteDerDatei) {
  // Users of one workstation share its settings file; a write must not take it from the others.
  schreibeDatei("[Start]\nXPos=0\n");
  // Set explicitly because a new file's rights depend on the umask. Replacing the file by a fresh
  // one without carrying the rights over would lose the group's and others' write access.
  fs::permissions(datei, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  const fs::perms vorher = fs::status(datei).permissions();
  ASSERT_TRUE(varnelo::platform::iniSchreiben("Start", "XPos", "12", datei));
  EXPECT_EQ(fs::status(datei).permissions(), vorher);
  EXPECT_EQ(varnelo::platform::iniLesen("Start", "XPos", "", platform::iniPuffer, datei), "12");
}

TEST_F(IniTest, UnbeschreibbareDateiMeldetFehlschlag) {
  // The folder "fehlt" does not exist; the writer reports false instead of creating it.
  EXPECT_FALSE(varnelo::platform::iniSchreiben("A", "B", "C", (ordner / "fehlt" / "x.ini").string()));
}

TEST_F(IniTest, MehrereSchluesselInEinemSchreibvorgang) {
  schreibeDatei("[Eintrag]\nAnzahl=3\n1=alt\n3=Rest\n[Andere]\nX=1\n");
  // One call replaces Anzahl and 1 and adds 2. Entry 3 stays although Anzahl is now 2, because the
  // writer gives the count no meaning.
  ASSERT_TRUE(varnelo::platform::iniSchreiben("Eintrag", {{"Anzahl", "2"}, {"1", "Einkauf"}, {"2", "Lager"}}, datei));
  EXPECT_EQ(varnelo::platform::iniLesen("Eintrag", "1", "", platform::iniPuffer, datei), "Einkauf");
  EXPECT_EQ(varnelo::platform::iniLesen("Eintrag", "2", "", platform::iniPuffer, datei), "Lager");
  EXPECT_EQ(varnelo::platform::iniLesen("Eintrag", "3", "", platform::iniPuffer, datei), "Rest")
      << "keys not named stay";
  EXPECT_EQ(varnelo::platform::iniLesen("Andere", "X", "", platform::iniPuffer, datei), "1");
  for (const auto& eintrag : fs::directory_iterator(ordner))
    EXPECT_EQ(eintrag.path().filename(), "Varnelo_Server_Demo.ini") << "nothing left beside it";
}
