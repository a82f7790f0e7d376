// The medium's settings and the product selection.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include "setup/kern/Produkt.h"
#include "setup/kern/Setupkonfiguration.h"
#include "tests/setup/Setupumgebung.h"
#include "tests/setup/Testmedium.h"

using namespace varnelo;
using namespace varnelo::setup;
using varnelo::test::schreibeDatei;

TEST(Produktwahl, ProgrammdateiImExeOrdnerWaehltDieZeile) {
  test::Setupumgebung umgebung;
  const std::string medium = umgebung.ordner.ordner("medium");
  EXPECT_FALSE(waehleProdukt(medium));
  schreibeDatei(medium + "EXE/Anderes_Programm", "x");
  EXPECT_FALSE(waehleProdukt(medium));
  // The folder "exe" is found in any letter case.
  schreibeDatei(medium + "EXE/Varnelo_Server_Demo", "x");
  const auto zeile = waehleProdukt(medium);
  ASSERT_TRUE(zeile);
  EXPECT_EQ(zeile->anzeigeName, "Varnelo Server Demo");
  EXPECT_EQ(zeile->deinstallationsDatei(), "uinst32pxnsd");
  EXPECT_EQ(zeile->protokollDatei(), "uinst32pxnsd.ini");
  EXPECT_EQ(zeile->datenOrdner, "Data");
}

TEST(Setupkonfiguration, OhneVersionGeltenDieVorgaben) {
  test::Setupumgebung umgebung;
  const std::string medium = test::schreibeTestmedium(umgebung.ordner.ordner("medium"), "[START]\nCD=0\n");
  Setupkonfiguration konfiguration(medium, *waehleProdukt(medium));
  EXPECT_TRUE(konfiguration.vorhanden());
  EXPECT_EQ(konfiguration.zielOrdner(), umgebung.heim() + "ZQV/Varnelo_Server_Demo");
  EXPECT_EQ(konfiguration.gruppe(), "Varnelo ® Varnelo Server Demo");
  EXPECT_EQ(konfiguration.desktopName(), "Varnelo Server Demo");
  EXPECT_EQ(konfiguration.dateiAnzahl(), -1);
  EXPECT_FALSE(konfiguration.videoHilfe());
  EXPECT_EQ(konfiguration.datenbankSeite(), "");
  EXPECT_EQ(konfiguration.archivPasswort(), "ZAR31MO64");
  EXPECT_EQ(konfiguration.hintergrundBild(), medium + "EXE/Aufruf.bmp");
}

TEST(Setupkonfiguration, SchluesselDesMediums) {
  test::Setupumgebung umgebung;
  const std::string medium = test::schreibeTestmedium(
      umgebung.ordner.ordner("medium"),
      "[version]\npath=/srv/Etiketten\nGruppe=Büro\nDesktop=Etiketten\n[BACK]\nPath=exe\\Bild.bmp\n"
      "[VideoHilfe]\nINI=1\n[DB]\nHP=x\n[BilderZip]\nPasswort=anders\n");
  schreibeDatei(medium + "EXE/BILD.BMP", "BM");
  Setupkonfiguration konfiguration(medium, *waehleProdukt(medium));
  EXPECT_EQ(konfiguration.zielOrdner(), "/srv/Etiketten");
  EXPECT_EQ(konfiguration.gruppe(), "Büro");
  EXPECT_EQ(konfiguration.desktopName(), "Etiketten");
  EXPECT_EQ(konfiguration.hintergrundBild(), medium + "EXE/BILD.BMP");
  EXPECT_TRUE(konfiguration.videoHilfe());
  EXPECT_EQ(konfiguration.datenbankSeite(), "x");
  EXPECT_EQ(konfiguration.archivPasswort(), "anders");
}

TEST(Setupkonfiguration, StartseiteNurWennCdMitEinsBeginnt) {
  test::Setupumgebung umgebung;
  const std::string medium = test::schreibeTestmedium(umgebung.ordner.ordner("medium"));
  const Produktzeile produkt = *waehleProdukt(medium);
  const std::pair<const char*, bool> faelle[] = {{"", false},
                                                 {"[START]\nCD=1\n", true},
                                                 {"[START]\nCD=10\n", true},
                                                 {"[START]\nCD=0\n", false},
                                                 {"[START]\nCD= 1\n", true},
                                                 {"[START]\nCD=2\n", false}};
  for (const auto& [inhalt, start] : faelle) {
    schreibeDatei(medium + "SETUP.INI", inhalt);
    EXPECT_EQ(Setupkonfiguration(medium, produkt).oeffnetStartseite(), start) << inhalt;
  }
}

TEST(Setupkonfiguration, AktualisierungsstempelIstDieAenderungszeitDerSetupIni) {
  test::Setupumgebung umgebung;
  const std::string medium = test::schreibeTestmedium(umgebung.ordner.ordner("medium"));
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 9;
  t.tm_hour = 7;
  t.tm_min = 5;
  t.tm_isdst = -1;
  const std::time_t zeit = std::mktime(&t);
  utimbuf zeiten{zeit, zeit};
  ::utime((medium + "SETUP.INI").c_str(), &zeiten);
  EXPECT_EQ(Setupkonfiguration(medium, *waehleProdukt(medium)).aktualisierungsStempel(), "2403090705");
}

// A path or password of the medium longer than 255 characters is named, never used cut: the
// cut target folder would be another one.
TEST(Setupkonfiguration, UeberlangerPfadOderPasswortWirdBenannt) {
  for (const std::string schluessel : {"[Version]\nPath=", "[BACK]\nPath=", "[BilderZip]\nPasswort="}) {
    SCOPED_TRACE(schluessel);
    test::Setupumgebung umgebung;
    const std::string passt =
        test::schreibeTestmedium(umgebung.ordner.ordner("passt"), schluessel + std::string(255, 'p') + "\n");
    EXPECT_EQ(Setupkonfiguration(passt, *waehleProdukt(passt)).zuLang(), "");
    const std::string lang =
        test::schreibeTestmedium(umgebung.ordner.ordner("lang"), schluessel + std::string(256, 'p') + "\n");
    EXPECT_NE(Setupkonfiguration(lang, *waehleProdukt(lang)).zuLang().find("256 Zeichen lang"), std::string::npos);
  }
}
