/*
 * Checks the helpers that split paths, add or convert separators, drop the .exe ending and find
 * names on disk whatever their case. The first test works on strings alone; the second builds a
 * small folder tree in the temp directory, looks names up in it and removes it again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/kern/Pfade.h"

using namespace varnelo;
namespace fs = std::filesystem;

TEST(Pfade, TeileAmLetztenTrenner) {
  EXPECT_EQ(varnelo::platform::ordnerTeil("/daten/Kestra/K1680.mdb"), "/daten/Kestra/");
  EXPECT_EQ(varnelo::platform::dateiTeil("/daten/Kestra/K1680.mdb"), "K1680.mdb");
  EXPECT_EQ(varnelo::platform::dateiTeil("Kestra\\D_K1680.mdb"), "D_K1680.mdb");
  EXPECT_EQ(varnelo::platform::ordnerTeil("ohneOrdner.mdb"), "");
  EXPECT_EQ(varnelo::platform::mitTrenner("/daten"), "/daten/");
  EXPECT_EQ(varnelo::platform::mitTrenner("/daten/"), "/daten/");
  // An empty folder stays empty: a separator added here would turn a relative path into one from
  // the root.
  EXPECT_EQ(varnelo::platform::mitTrenner(""), "");
  EXPECT_EQ(varnelo::platform::nativerOrdner("Kestra\\"), "Kestra/");
  EXPECT_EQ(varnelo::platform::ausfuehrbarerDateiname("uinst32PXNss.exe"), "uinst32PXNss");
  EXPECT_EQ(varnelo::platform::ausfuehrbarerDateiname("SETUP.EXE"), "SETUP");
  EXPECT_EQ(varnelo::platform::ausfuehrbarerDateiname("setup"), "setup");
}

TEST(Pfade, NamenOhneGrossKleinFinden) {
  // The process id keeps test programs that run at the same time out of each other's folder.
  const fs::path ordner = fs::temp_directory_path() / ("varnelo_pfade_" + std::to_string(::getpid()));
  fs::remove_all(ordner);
  fs::create_directories(ordner / "Kestra");
  std::ofstream(ordner / "Kestra" / "Database.mdb") << "x";
  const std::string basis = ordner.string() + "/";
  EXPECT_EQ(varnelo::platform::findeOhneGrossKlein(basis + "KESTRA/Database.mdb"), basis + "Kestra/Database.mdb");
  EXPECT_EQ(varnelo::platform::findeOhneGrossKlein(basis + "kestra/DATABASE.MDB"), basis + "Kestra/Database.mdb");
  EXPECT_EQ(varnelo::platform::findeOhneGrossKlein(basis + "KESTRA/"), basis + "Kestra/");
  // A brand folder with umlauts, as users name their own brands.
  fs::create_directories(ordner / "Müller Büro");
  // Ü takes two bytes in UTF-8, so lowering ASCII letters alone would miss this folder.
  EXPECT_EQ(varnelo::platform::findeOhneGrossKlein(basis + "MÜLLER BÜRO/"), basis + "Müller Büro/");
  // Nothing matches: the name comes back unchanged.
  EXPECT_EQ(varnelo::platform::findeOhneGrossKlein(basis + "Zweckform/Database.mdb"), basis + "Zweckform/Database.mdb");
  fs::remove_all(ordner);
}
