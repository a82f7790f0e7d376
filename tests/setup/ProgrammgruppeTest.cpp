// The items of the program group: only files on the medium, in their fixed order and titles.
#include <gtest/gtest.h>

#include "setup/kern/Produkt.h"
#include "setup/kern/Programmgruppe.h"
#include "tests/setup/Setupumgebung.h"
#include "tests/setup/Testmedium.h"

using namespace varnelo;
using namespace varnelo::setup;
using varnelo::test::schreibeDatei;

TEST(Programmgruppe, EintraegeNachDenDateienDesMediums) {
  test::Setupumgebung umgebung;
  const std::string medium = test::schreibeTestmedium(umgebung.ordner.ordner("medium"));
  const Setupkonfiguration konfiguration(medium, *waehleProdukt(medium));
  const std::string ziel = "/opt/Varnelo/";

  auto titel = [&] {
    std::vector<std::string> liste;
    for (const varnelo::platform::Starter& starter : gruppeneintraege(konfiguration, ziel))
      liste.push_back(starter.titel);
    return liste;
  };
  EXPECT_EQ(titel(), (std::vector<std::string>{"Varnelo Server Demo", "Deinstallation"}));

  schreibeDatei(medium + "EXE/S1.pdf", "%PDF");
  schreibeDatei(medium + "EXE/zqv_dbuser", "x");
  EXPECT_EQ(titel(),
            (std::vector<std::string>{"Varnelo Server Demo", "Support", "Benutzerverwaltung", "Deinstallation"}));
  const auto eintraege = gruppeneintraege(konfiguration, ziel);
  EXPECT_EQ(eintraege[0].ziel, ziel + "Varnelo_Server_Demo");
  EXPECT_EQ(eintraege[1].ziel, ziel + "S1.pdf");
  EXPECT_TRUE(eintraege[1].dokument);
  // The uninstaller is started from the Windows folder, not from the target.
  EXPECT_EQ(eintraege[3].ziel, umgebung.windows() + "uinst32pxnsd");
  // A medium without the program symbol gives launchers without an icon.
  for (const varnelo::platform::Starter& starter : eintraege) EXPECT_EQ(starter.symbol, "") << starter.titel;

  schreibeDatei(medium + "EXE/Varnelo.svg", "<svg/>");
  const auto mitSymbol = gruppeneintraege(konfiguration, ziel);
  EXPECT_EQ(mitSymbol[0].symbol, ziel + "Varnelo.svg");
  for (std::size_t i = 1; i < mitSymbol.size(); ++i) EXPECT_EQ(mitSymbol[i].symbol, "") << mitSymbol[i].titel;
}
