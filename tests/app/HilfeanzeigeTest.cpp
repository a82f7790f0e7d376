// Which help file a topic is shown from: program folder, chosen help folder, or, for a program
// started from a network share, the workstation's own copy.
#include <gtest/gtest.h>

#include <filesystem>

#include "Hilfeanzeige.h"
#include "platform/kern/Ini.h"
#include "tests/support/Testdateien.h"

using namespace varnelo;
namespace fs = std::filesystem;

// Builds one set of places where help can be found, and each test changes a key or flag before
// asking. bestimme() turns a missing result into "<nichts>", so every outcome compares as plain
// text.
class Hilfeort_ : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner.ordner("lokal");
    ort = {ordner.ordner("prog"), (basis / "einst.ini").string(), (basis / "prog/inst.ini").string(),
           std::string("pc1"), false};
  }
  std::string bestimme(bool dialogBestaetigt = false) {
    // The callback plays the folder dialog: when confirmed it stores the folder under Path and
    // returns true. The folder itself is not returned, so the result has to come from the stored
    // key.
    auto datei = hilfedateiBestimmen(ort, "Varnelo.chm", [&] {
      ++dialogAufrufe;
      if (dialogBestaetigt)
        varnelo::platform::iniSchreiben("CHM", "Path", (basis / "lokal").string(), ort.einstellungsDatei);
      return dialogBestaetigt;
    });
    return datei.value_or("<nichts>");
  }
  test::Testordner ordner;
  // Initialised from ordner, which therefore has to be declared before it.
  const fs::path basis = ordner.wurzel;
  app::Hilfeort ort;
  int dialogAufrufe = 0;
};

TEST_F(Hilfeort_, LokalerStart) {
  EXPECT_EQ(bestimme(), ort.programmOrdner + "Varnelo.chm");
  varnelo::platform::iniSchreiben("CHM", "Path", (basis / "lokal").string(), ort.einstellungsDatei);
  EXPECT_EQ(bestimme(), (basis / "lokal/Varnelo.chm").string());
  EXPECT_EQ(dialogAufrufe, 0);
}

TEST_F(Hilfeort_, NetzwerkstartNimmtDenOrdnerDesComputers) {
  ort.netzwerkstart = true;
  test::schreibeDatei(basis / "lokal/Varnelo.chm", "x");
  varnelo::platform::iniSchreiben("CHM", "pc1", (basis / "lokal").string(), ort.einstellungsDatei);
  EXPECT_EQ(bestimme(), (basis / "lokal/Varnelo.chm").string());
  EXPECT_EQ(dialogAufrufe, 0);
}

TEST_F(Hilfeort_, NetzwerkstartUebernimmtDenOrdnerDerInstallation) {
  ort.netzwerkstart = true;
  // This folder is not created by the test: the path is built from the key alone, and the folder
  // is then copied into the settings file.
  varnelo::platform::iniSchreiben("CHM", "Path", "/srv/hilfe", ort.installationsDatei);
  EXPECT_EQ(bestimme(), "/srv/hilfe/Varnelo.chm");
  EXPECT_EQ(varnelo::platform::iniLesen("CHM", "Path", "", varnelo::platform::iniPufferHilfe, ort.einstellungsDatei),
            "/srv/hilfe");
  EXPECT_EQ(dialogAufrufe, 0);
}

TEST_F(Hilfeort_, NetzwerkstartOhneOrdnerFragtNach) {
  ort.netzwerkstart = true;
  EXPECT_EQ(bestimme(false), "<nichts>");
  EXPECT_EQ(bestimme(true), (basis / "lokal/Varnelo.chm").string());
  EXPECT_EQ(dialogAufrufe, 2);
  // Without a computer name the per-computer key is neither read nor written.
  ort.computer.reset();
  varnelo::platform::iniSchreiben("CHM", "pc1", "/anderswo", ort.einstellungsDatei);
  // The answer still comes from Path, stored by the confirmed dialog above; a new dialog would
  // refuse here and give "<nichts>".
  EXPECT_EQ(bestimme(), (basis / "lokal/Varnelo.chm").string());
}
