// The copy of an installation: target folder creation, tree copies with the log, the overwrite
// question, the uninstaller in the Windows folder and the progress bar.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/assistent/Assistent.h"
#include "platform/kern/Deinstallationsprotokoll.h"
#include "setup/kern/Installationskopie.h"
#include "setup/kern/Produkt.h"
#include "tests/setup/Setupumgebung.h"
#include "tests/setup/Testmedium.h"

namespace fs = std::filesystem;
using namespace varnelo;
using namespace varnelo::setup;
using varnelo::test::ini;
using varnelo::test::leseDatei;
using varnelo::test::schreibeDatei;

namespace {

// Stands in for the setup window during a copy: it records each name it is shown and each
// overwrite question, counts finished files and answers every question with `antwort`. A test that
// wants "Nein" has to set `antwort` before `kopiere()`; the default lets files be overwritten.
struct Beobachter : Kopierbeobachter {
  void zeigeName(const std::string& name) override { namen.push_back(name); }
  void dateiFertig() override { ++fertig; }
  bool ueberschreiben(const std::string& name) override {
    gefragt.push_back(name);
    return antwort;
  }
  std::vector<std::string> namen, gefragt;
  int fertig = 0;
  bool antwort = true;
};

// The members build on one another in declaration order: the medium is written into the
// environment's folder, the configuration is chosen from that medium, and the copy takes all of
// them. Reordering them would use members before they are constructed.
struct Kopie : ::testing::Test {
  test::Setupumgebung umgebung;
  std::string medium = test::schreibeTestmedium(umgebung.ordner.ordner("medium"));
  // The result of `waehleProdukt` is dereferenced unchecked, so the test medium must yield a
  // product.
  Setupkonfiguration konfiguration{medium, *waehleProdukt(medium)};
  // Ends in a slash because the tests append file names directly; the log names folders without
  // one.
  std::string ziel = umgebung.pfad("Programme/ZQV/Varnelo_Server_Demo/");
  varnelo::platform::Deinstallationsprotokoll protokoll{umgebung.windows() + "uinst32pxnsd.ini"};
  Beobachter beobachter;
  Installationskopie kopie{konfiguration, ziel, protokoll, beobachter};

  std::string log(const char* abschnitt, const std::string& schluessel) {
    return ini(protokoll.datei(), abschnitt, schluessel);
  }
};

}  // namespace

// `Programme` exists beforehand and is not logged, which leaves two entries, the parent before the
// target.
TEST_F(Kopie, ZielordnerProtokolliertNurSelbstAngelegteOrdnerUndDasZiel) {
  fs::create_directories(umgebung.pfad("Programme"));
  kopie.legeZielOrdnerAn();
  EXPECT_TRUE(fs::is_directory(ziel));
  EXPECT_EQ(log("Dir", "Anzahl"), "2");
  EXPECT_EQ(log("Dir", "1"), umgebung.pfad("Programme/ZQV"));
  EXPECT_EQ(log("Dir", "2"), umgebung.pfad("Programme/ZQV/Varnelo_Server_Demo"));
}

// Nothing has to be created here, yet the target itself still gets entry 1.
TEST_F(Kopie, VorhandenesZielWirdTrotzdemProtokolliert) {
  fs::create_directories(ziel);
  kopie.legeZielOrdnerAn();
  EXPECT_EQ(log("Dir", "Anzahl"), "1");
  EXPECT_EQ(log("Dir", "1"), umgebung.pfad("Programme/ZQV/Varnelo_Server_Demo"));
}

TEST_F(Kopie, BaumkopieProtokolliertLueckenlosUndUeberspringtKurzeUndVersteckteNamen) {
  kopie.legeZielOrdnerAn();
  kopie.kopiere();

  EXPECT_EQ(leseDatei(ziel + "Data/Kestra/K1680.mdb"), "Format");
  EXPECT_FALSE(fs::exists(ziel + "ab"));
  EXPECT_FALSE(fs::exists(ziel + ".versteckt"));
  EXPECT_EQ(leseDatei(ziel + "BILDER/Ordner.bmp"), "BM");
  EXPECT_NE(fs::status(ziel + "Varnelo_Server_Demo").permissions() & fs::perms::owner_exec, fs::perms::none);
  // The uninstaller also lies in the Windows folder, but only its copy in the target is logged.
  EXPECT_EQ(leseDatei(umgebung.windows() + "uinst32pxnsd"), "Deinstallation");

  // `Programme` is missing at the start of this test, so it takes entry 1 and the tree copies
  // begin at entry 4: `Data` is 4 and `Datenb` is 8.
  const int ordner = std::stoi(log("Dir", "Anzahl"));
  const std::vector<std::string> erwarteteOrdner = {ziel + "Data", ziel + "Data/Kestra", ziel + "ZQVSYS",
                                                    ziel + "BILDER", ziel + "Datenb"};
  ASSERT_EQ(ordner, 3 + static_cast<int>(erwarteteOrdner.size()));  // Programme, ZQV, target
  for (std::size_t i = 0; i < erwarteteOrdner.size(); ++i)
    EXPECT_EQ(log("Dir", std::to_string(4 + i)), erwarteteOrdner[i]);

  // The order is part of the check: the program tree first, with uppercase names before lowercase
  // ones (`ZQVSYS` before `uinst32pxnsd`), then `BILDER`, then `Datenb`.
  const std::vector<std::string> erwarteteDateien = {
      ziel + "Data/Kestra/K1680.mdb", ziel + "Data/Marken.mdb",
      ziel + "Varnelo_Server_Demo",   ziel + "ZQVSYS/Varnelo_Server_Demo.ini",
      ziel + "uinst32pxnsd",          ziel + "BILDER/Ordner.bmp",
      ziel + "Datenb/Adressen.mdb"};
  ASSERT_EQ(log("Datei", "Anzahl"), std::to_string(erwarteteDateien.size()));
  for (std::size_t i = 0; i < erwarteteDateien.size(); ++i)
    EXPECT_EQ(log("Datei", std::to_string(i + 1)), erwarteteDateien[i]);
  for (const auto& datei : erwarteteDateien) EXPECT_TRUE(fs::is_regular_file(datei)) << datei;
  // One report for each logged file; the skipped names and the extra uninstaller copy in the
  // Windows folder add none.
  EXPECT_EQ(beobachter.fertig, 7);
}

TEST_F(Kopie, AltesProtokollWirdVonEinsAnUeberschrieben) {
  std::string alt = "[Dir]\nAnzahl=40\n[Datei]\nAnzahl=90\n";
  for (int i = 1; i <= 90; ++i) alt += "[Datei]\n" + std::to_string(i) + "=/alt/" + std::to_string(i) + "\n";
  // Written after `protokoll` was constructed, so the numbering must restart without the
  // constructor having seen these counts. Afterwards 90 files become 7 and 40 folders become 8.
  schreibeDatei(protokoll.datei(), alt);
  kopie.legeZielOrdnerAn();
  kopie.kopiere();
  EXPECT_EQ(log("Datei", "Anzahl"), "7");
  EXPECT_EQ(log("Datei", "1"), ziel + "Data/Kestra/K1680.mdb");
  EXPECT_EQ(log("Dir", "Anzahl"), "8");
}

TEST_F(Kopie, BenutzerdateiFragtVorDemUeberschreiben) {
  schreibeDatei(medium + "EXE/Users.mdb", "neu");
  schreibeDatei(medium + "EXE/Data/Users.db", "neu");
  // Puts an older file in the target before the copy; `Data/Users.db` has no such counterpart and
  // must arrive without a question.
  schreibeDatei(ziel + "Users.mdb", "alt");
  beobachter.antwort = false;
  kopie.legeZielOrdnerAn();
  kopie.kopiere();
  // Only the file that exists is asked about; "Nein" keeps it and logs nothing for it.
  EXPECT_EQ(beobachter.gefragt, std::vector<std::string>{"Users.mdb"});
  EXPECT_EQ(leseDatei(ziel + "Users.mdb"), "alt");
  EXPECT_EQ(leseDatei(ziel + "Data/Users.db"), "neu");
  // A logged file is removed on uninstalling, so a file the user chose to keep must not appear
  // under any number.
  for (int i = 1; i <= std::stoi(log("Datei", "Anzahl")); ++i)
    EXPECT_NE(log("Datei", std::to_string(i)), ziel + "Users.mdb");
}

TEST_F(Kopie, AeltereDeinstallationImWindowsOrdnerWirdErsetzt) {
  // The old content is longer than the new, so overwriting without truncating would leave a tail
  // and fail the comparison.
  schreibeDatei(umgebung.windows() + "uinst32pxnsd", "alte Fassung, länger als die neue");
  kopie.legeZielOrdnerAn();
  kopie.kopiere();
  EXPECT_EQ(leseDatei(umgebung.windows() + "uinst32pxnsd"), "Deinstallation");
}

TEST_F(Kopie, ErwarteteDateienAusSetupIniOderGezaehlt) {
  // exe: program, uninstaller, Data/Marken.mdb, Data/Kestra/K1680.mdb, ZQVSYS/...ini, ab,
  // .versteckt; Bilder: Ordner.bmp.
  EXPECT_EQ(erwarteteDateien(konfiguration), 8);
  // A count in SETUP.INI takes precedence over counting. The file changes after `konfiguration`
  // was built, so the value has to be read at the call.
  schreibeDatei(medium + "SETUP.INI", "[EXE]\nAnz=10\n");
  EXPECT_EQ(erwarteteDateien(konfiguration), 10);
}

// The first two widths are 20 apart. Continued, that gives 183 for the tenth file and 203 for the
// eleventh, so the width must be capped at 202 from there on, however many files follow.
TEST(Fortschrittsbalken, ZehnErwarteteBeiZwanzigDateienBleibtVoll) {
  varnelo::platform::Fortschrittsbalken balken(10, 202);
  std::vector<int> breiten;
  for (int i = 0; i < 20; ++i) breiten.push_back(balken.naechsteBreite());
  EXPECT_EQ(breiten[0], 3);
  EXPECT_EQ(breiten[1], 23);
  for (int i = 1; i < 20; ++i) EXPECT_GE(breiten[i], breiten[i - 1]);
  for (int i = 10; i < 20; ++i) EXPECT_EQ(breiten[i], 202);
}

// With zero expected files there is no step to divide out: the first call still gives the starting
// width 3, the second the full width.
TEST(Fortschrittsbalken, OhneErwarteteDateienIstDerBalkenSofortVoll) {
  varnelo::platform::Fortschrittsbalken balken(0, 100);
  EXPECT_EQ(balken.naechsteBreite(), 3);
  EXPECT_EQ(balken.naechsteBreite(), 100);
}
