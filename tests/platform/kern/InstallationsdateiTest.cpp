// The installation file as setup writes it into its target folder and the label program reads
// it from its program folder, or from the user's configuration folder for a package.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/desktop/Installationsdatei.h"
#include "platform/desktop/Paketinstallation.h"
#include "tests/support/Testdateien.h"

using namespace varnelo;
namespace fs = std::filesystem;

namespace {

// Points the configuration folder and the network root into the test's own folder, so neither the
// user's settings nor real mounts are touched.
struct Installationsdateien : ::testing::Test {
  test::Testordner ordner;
  // wurzel and programm are built from ordner and must stay declared after it.
  fs::path wurzel = ordner.wurzel;
  std::string programm = ordner.ordner("Programme/Varnelo");
  // An empty optional means the variable was not set, which differs from being set to an empty
  // text; TearDown then unsets it. The index matches namen.
  std::optional<std::string> alteUmgebung[2];
  const char* namen[2] = {"XDG_CONFIG_HOME", "VARNELO_NETZWERKWURZEL"};

  void SetUp() override {
    // The old values have to be saved before the setenv calls below overwrite them.
    for (int i = 0; i < 2; ++i)
      if (const char* wert = std::getenv(namen[i])) alteUmgebung[i] = wert;
    ::setenv("XDG_CONFIG_HOME", (wurzel / "heim/config").c_str(), 1);
    ::setenv("VARNELO_NETZWERKWURZEL", (wurzel / "netz").c_str(), 1);
  }
  void TearDown() override {
    for (int i = 0; i < 2; ++i)
      if (alteUmgebung[i]) ::setenv(namen[i], alteUmgebung[i]->c_str(), 1);
      else ::unsetenv(namen[i]);
  }
};

}  // namespace

TEST_F(Installationsdateien, WasSetupSchreibtLiestDasEtikettenprogrammMitUmlauten) {
  const platform::Installationsdatei setup = varnelo::platform::Installationsdatei::imOrdner(programm);
  ASSERT_TRUE(setup.schreibeProgrammOrdner(programm));
  ASSERT_TRUE(setup.schreibeDatenPfad("/srv/Büro Müller/Daten/"));
  // Without the C++ escapes the stored value is \\Dateiserver\Hilfe\Größe.
  ASSERT_TRUE(setup.schreibeHilfePfad("\\\\Dateiserver\\Hilfe\\Größe"));

  // The reading side finds the file by its own lookup, which must lead to the one setup wrote.
  const platform::Installationsdatei programmSeite(varnelo::platform::installationsDateiVon(programm));
  EXPECT_EQ(programmSeite.datei(), programm + "inst.ini");
  EXPECT_EQ(programmSeite.programmOrdner(), programm);
  EXPECT_EQ(programmSeite.datenVerzeichnis(), "/srv/Büro Müller/Daten/");
  // The network form is stored as given and opened through the mount of that computer's share.
  EXPECT_EQ(programmSeite.hilfePfad(), "\\\\Dateiserver\\Hilfe\\Größe");
  EXPECT_EQ(programmSeite.hilfeordner(), (wurzel / "netz/Dateiserver/Hilfe/Größe").string());
  // Nothing above wrote a password, and a missing one reads as empty.
  EXPECT_EQ(programmSeite.datenbankPasswort(), "");

  const std::string text = test::leseDatei(programm + "inst.ini");
  // PRG is checked without its value, which changes with the test folder.
  for (const char* zeile : {"[Path]", "PRG = ", "[Daten]", "Path = /srv/Büro Müller/Daten/", "[CHM]"})
    EXPECT_NE(text.find(zeile), std::string::npos) << zeile;
}

TEST_F(Installationsdateien, EineVonHandGeschriebeneDateiMitGrossKleinUndPasswort) {
  // Sections and keys differ in case from what setup writes, and there are no blanks around the
  // equals sign.
  test::schreibeDatei(programm + "inst.ini",
                      "[PATH]\nprg=/opt/Varnelo/\n[daten]\nPATH=/home/Etiketten/\n[Datenbank]\npasswort=gEhEim§1\n");
  const platform::Installationsdatei datei(varnelo::platform::installationsDateiVon(programm));
  // The entry in the file counts, not the folder the file lies in.
  EXPECT_EQ(datei.programmOrdner(), "/opt/Varnelo/");
  EXPECT_EQ(datei.datenPfad(), "/home/Etiketten/");
  EXPECT_EQ(datei.datenbankPasswort(), "gEhEim§1");
  EXPECT_EQ(datei.hilfePfad(), "");
}

TEST_F(Installationsdateien, DasPaketHaeltSieImKonfigurationsordnerDesBenutzers) {
  // The marker file in the program folder is what makes the lookup switch to the configuration
  // folder.
  test::schreibeDatei(programm + varnelo::platform::paketKennzeichen, "[Paket]\nName=varnelo\n");
  const std::string eigene = (wurzel / "heim/config/Varnelo/inst.ini").string();
  // ASSERT, because the steps below write to this path; a wrong one could lie outside the test
  // folder.
  ASSERT_EQ(varnelo::platform::installationsDateiVon(programm), eigene);
  fs::create_directories(fs::path(eigene).parent_path());

  ASSERT_TRUE(platform::Installationsdatei(varnelo::platform::installationsDateiVon(programm))
                  .schreibeDatenPfad("/home/jörg/Varnelo/DATA/"));
  EXPECT_EQ(platform::Installationsdatei(eigene).datenVerzeichnis(), "/home/jörg/Varnelo/DATA/");
  // The program folder must stay untouched: for an installed package the user usually may not
  // write there.
  EXPECT_FALSE(fs::exists(programm + "inst.ini"));
}
