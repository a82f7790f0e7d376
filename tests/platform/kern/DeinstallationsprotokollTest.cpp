// The uninstall log as setup writes it and the uninstaller reads it back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/kern/Deinstallationsprotokoll.h"
#include "tests/support/Dateien.h"

using namespace varnelo;
namespace fs = std::filesystem;

namespace {

struct Protokoll : ::testing::Test {
  fs::path ordner = fs::temp_directory_path() / ("varnelo_protokoll_" + std::to_string(::getpid()) + "_" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::string datei = (ordner / "uinst32pxnsd.ini").string();
  void SetUp() override { fs::create_directories(ordner); }
  void TearDown() override { fs::remove_all(ordner); }
};

}  // namespace

TEST_F(Protokoll, WasSetupProtokolliertLiestDerDeinstalliererInDerselbenReihenfolge) {
  Deinstallationsprotokoll setup(datei);
  setup.ordner("/opt/Varnelo/");
  setup.datei("/opt/Varnelo/Varnelo_Server_Demo");
  setup.ordner("/opt/Varnelo/Daten/Bürobedarf//");
  setup.datei("/opt/Varnelo/Daten/Bürobedarf/Übersicht.mdb");
  setup.datei("/opt/Varnelo/Daten/Bürobedarf/Marken=alt.mdb");
  setup.schreibeZiel("/opt/Varnelo", "Büro Etiketten");
  // The file as every earlier setup wrote it: keys in the order they were first written.
  EXPECT_EQ(test::leseDatei(datei),
            "[Dir]\n1 = /opt/Varnelo\nAnzahl = 2\n2 = /opt/Varnelo/Daten/Bürobedarf\n\n\n"
            "[Datei]\n1 = /opt/Varnelo/Varnelo_Server_Demo\nAnzahl = 3\n2 = /opt/Varnelo/Daten/Bürobedarf/Übersicht.mdb\n"
            "3 = /opt/Varnelo/Daten/Bürobedarf/Marken=alt.mdb\n\n\n"
            "[Path]\nExecute = /opt/Varnelo/\n\n\n[Gruppe]\nName = Büro Etiketten\n");

  const Deinstallationsprotokollleser deinstallation(datei);
  EXPECT_EQ(deinstallation.ordner(), (std::vector<std::string>{"/opt/Varnelo", "/opt/Varnelo/Daten/Bürobedarf"}));
  EXPECT_EQ(deinstallation.dateien(),
            (std::vector<std::string>{"/opt/Varnelo/Varnelo_Server_Demo", "/opt/Varnelo/Daten/Bürobedarf/Übersicht.mdb",
                                      "/opt/Varnelo/Daten/Bürobedarf/Marken=alt.mdb"}));
  EXPECT_EQ(deinstallation.dateiAnzahl(), 3);
  EXPECT_EQ(deinstallation.zielOrdner("vorgabe"), "/opt/Varnelo/");
  EXPECT_EQ(deinstallation.gruppe("vorgabe"), "Büro Etiketten");
}

TEST_F(Protokoll, EinNeuesProtokollUeberschreibtDasAlteVonNummerEinsAn) {
  test::schreibeDatei(datei, "[Dir]\nAnzahl=1\n1=/alt\n[Datei]\nAnzahl=3\n1=/alt/a\n2=/alt/b\n3=/alt/c\n");
  Deinstallationsprotokoll setup(datei);
  setup.datei("/neu/a");
  setup.datei("/neu/b");
  EXPECT_EQ(Deinstallationsprotokollleser(datei).dateien(), (std::vector<std::string>{"/neu/a", "/neu/b"}));
}

TEST_F(Protokoll, OhneDateiGeltenDieVorgaben) {
  const Deinstallationsprotokollleser fehlt((ordner / "fehlt.ini").string());
  EXPECT_EQ(fehlt.zielOrdner("/home/u/Varnelo/"), "/home/u/Varnelo/");
  EXPECT_EQ(fehlt.gruppe("Varnelo"), "Varnelo");
  EXPECT_TRUE(fehlt.dateien().empty());
  EXPECT_TRUE(fehlt.ordner().empty());
}
