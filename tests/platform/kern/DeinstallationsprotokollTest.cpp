// The uninstall log as setup writes it and the uninstaller reads it back.
#include <gtest/gtest.h>

#include "platform/kern/Deinstallationsprotokoll.h"
#include "tests/support/Testdateien.h"

using namespace varnelo;

namespace {

// The members depend on their order: ordner must be constructed before datei, whose initialiser
// calls it.
struct Protokoll : ::testing::Test {
  test::Testordner ordner;
  std::string datei = ordner.ordner("Windows") + "uinst32pxnsd.ini";
};

}  // namespace

// Each section numbers its entries from 1. Anzahl is first written along with entry 1 and then
// updated in place, which is why the expected text has it between 1 and 2.
TEST_F(Protokoll, WasSetupProtokolliertLiestDerDeinstalliererInDerselbenReihenfolge) {
  varnelo::platform::Deinstallationsprotokoll setup(datei);
  setup.ordner("/opt/Varnelo/");
  setup.datei("/opt/Varnelo/Varnelo_Server_Demo");
  // Trailing slashes are cut from logged folders, even a double one.
  setup.ordner("/opt/Varnelo/Daten/Bürobedarf//");
  setup.datei("/opt/Varnelo/Daten/Bürobedarf/Übersicht.mdb");
  // The equals sign belongs to the file name: the reader must split the line at the first one,
  // after the key 3, and keep the rest.
  setup.datei("/opt/Varnelo/Daten/Bürobedarf/Marken=alt.mdb");
  // The target is treated the other way round from the folders: it gains a slash and is stored as
  // /opt/Varnelo/.
  setup.schreibeZiel("/opt/Varnelo", "Büro Etiketten");
  // The file as every earlier setup wrote it: keys in the order they were first written.
  EXPECT_EQ(
      test::leseDatei(datei),
      "[Dir]\n1 = /opt/Varnelo\nAnzahl = 2\n2 = /opt/Varnelo/Daten/Bürobedarf\n\n\n"
      "[Datei]\n1 = /opt/Varnelo/Varnelo_Server_Demo\nAnzahl = 3\n2 = /opt/Varnelo/Daten/Bürobedarf/Übersicht.mdb\n"
      "3 = /opt/Varnelo/Daten/Bürobedarf/Marken=alt.mdb\n\n\n"
      "[Path]\nExecute = /opt/Varnelo/\n\n\n[Gruppe]\nName = Büro Etiketten\n");

  const varnelo::platform::Deinstallationsprotokollleser deinstallation(datei);
  EXPECT_EQ(deinstallation.ordner(), (std::vector<std::string>{"/opt/Varnelo", "/opt/Varnelo/Daten/Bürobedarf"}));
  EXPECT_EQ(deinstallation.dateien(),
            (std::vector<std::string>{"/opt/Varnelo/Varnelo_Server_Demo", "/opt/Varnelo/Daten/Bürobedarf/Übersicht.mdb",
                                      "/opt/Varnelo/Daten/Bürobedarf/Marken=alt.mdb"}));
  EXPECT_EQ(deinstallation.dateiAnzahl(), 3);
  // The argument is the fallback, so getting the logged value shows that the entry was found.
  EXPECT_EQ(deinstallation.zielOrdner("vorgabe"), "/opt/Varnelo/");
  EXPECT_EQ(deinstallation.gruppe("vorgabe"), "Büro Etiketten");
}

TEST_F(Protokoll, EinNeuesProtokollUeberschreibtDasAlteVonNummerEinsAn) {
  test::schreibeDatei(datei, "[Dir]\nAnzahl=1\n1=/alt\n[Datei]\nAnzahl=3\n1=/alt/a\n2=/alt/b\n3=/alt/c\n");
  varnelo::platform::Deinstallationsprotokoll setup(datei);
  // Numbering starts again at 1 instead of going on at 4, and the old third entry must not show up
  // in the result.
  setup.datei("/neu/a");
  setup.datei("/neu/b");
  EXPECT_EQ(varnelo::platform::Deinstallationsprotokollleser(datei).dateien(),
            (std::vector<std::string>{"/neu/a", "/neu/b"}));
}

TEST_F(Protokoll, OhneDateiGeltenDieVorgaben) {
  const varnelo::platform::Deinstallationsprotokollleser fehlt(ordner.ordner("Windows") + "fehlt.ini");
  EXPECT_EQ(fehlt.zielOrdner("/home/u/Varnelo/"), "/home/u/Varnelo/");
  EXPECT_EQ(fehlt.gruppe("Varnelo"), "Varnelo");
  EXPECT_TRUE(fehlt.dateien().empty());
  EXPECT_TRUE(fehlt.ordner().empty());
}

// A damaged log claims billions of entries: the reader takes the ones the file holds, at once.
TEST_F(Protokoll, EineUnsinnigeAnzahlLiestNurDieVorhandenenEintraege) {
  // Entry 2 is absent, and the keys 03 and -1 are not entry numbers as setup writes them, so their
  // values must not appear. The count in [Dir] is the largest signed 64-bit number, where a loop
  // counter stepping past it would overflow.
  test::schreibeDatei(datei, "[Datei]\nAnzahl=2000000000\n1=/opt/a\n3=/opt/c\n03=/opt/falsch\n-1=/opt/falsch\n"
                             "[Dir]\nAnzahl=9223372036854775807\n2=/opt\n");
  const varnelo::platform::Deinstallationsprotokollleser leser(datei);
  // The gap at 2 leaves no empty element, and entry 3 is still reached.
  EXPECT_EQ(leser.dateien(), (std::vector<std::string>{"/opt/a", "/opt/c"}));
  EXPECT_EQ(leser.ordner(), (std::vector<std::string>{"/opt"}));
}
