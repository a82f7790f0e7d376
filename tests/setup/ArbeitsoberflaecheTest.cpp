// The desktop stand-ins of the setup programs: menu folder and launchers, the desktop folder
// from the user's folder list, and the Samba shares.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/desktop/Freigaben.h"
#include "platform/desktop/Startmenue.h"
#include "platform/desktop/Systemordner.h"
#include "tests/setup/Setupumgebung.h"

namespace fs = std::filesystem;
using namespace varnelo;
using varnelo::test::leseDatei;
using varnelo::test::schreibeDatei;

// An entry is refused until its group exists, and a group can be removed once: the second removal
// reports false. The name holds & and < because it has to be escaped in the menu's XML.
TEST(Startmenue, GruppeMitEintraegenInIhrerReihenfolgeUndEntfernen) {
  test::Setupumgebung umgebung;
  const std::string gruppe = "Varnelo ® Büro & <Etiketten>";
  EXPECT_FALSE(varnelo::platform::fuegeGruppeneintragHinzu(gruppe, {"Programm", "/opt/p", "", "", false}));
  ASSERT_TRUE(varnelo::platform::legeProgrammgruppeAn(gruppe));
  ASSERT_TRUE(varnelo::platform::fuegeGruppeneintragHinzu(gruppe, {"Programm", "/opt/p", "/opt/", "", false}));
  ASSERT_TRUE(varnelo::platform::fuegeGruppeneintragHinzu(gruppe, {"Support", "/opt/S1.pdf", "/opt/", "", true}));
  // The identifier ties the group's files together: the menu, the folder with the numbered
  // launchers and the .directory file are all named after it.
  const std::string kennung = varnelo::platform::gruppenKennung(gruppe);
  const std::string menue = leseDatei(umgebung.konfiguration() + "menus/applications-merged/" + kennung + ".menu");
  EXPECT_NE(menue.find("<Name>Varnelo ® Büro &amp; &lt;Etiketten&gt;</Name>"), std::string::npos) << menue;
  const auto erster = menue.find("<Layout>");
  ASSERT_NE(erster, std::string::npos);
  // The search starts at <Layout>, because the identifiers may also stand earlier in the menu,
  // where their order says nothing about the display.
  EXPECT_LT(menue.find(kennung + "-01.desktop", erster), menue.find(kennung + "-02.desktop", erster));
  EXPECT_NE(leseDatei(umgebung.daten() + "applications/" + kennung + "/02.desktop").find("Exec=xdg-open /opt/S1.pdf\n"),
            std::string::npos);

  EXPECT_TRUE(varnelo::platform::entferneProgrammgruppe(gruppe));
  EXPECT_FALSE(fs::exists(umgebung.daten() + "applications/" + kennung));
  EXPECT_FALSE(fs::exists(umgebung.daten() + "desktop-directories/" + kennung + ".directory"));
  EXPECT_FALSE(varnelo::platform::entferneProgrammgruppe(gruppe));
}

TEST(Startmenue, KennungUndBefehlSindSicher) {
  // Names that differ only outside ASCII keep separate files; nothing leaves the folders.
  EXPECT_NE(varnelo::platform::gruppenKennung("Büro"), varnelo::platform::gruppenKennung("Bürö"));
  EXPECT_EQ(varnelo::platform::gruppenKennung("../../x").find('/'), std::string::npos);
  EXPECT_EQ(varnelo::platform::gruppenKennung("../../x").find(".."), std::string::npos);

  // A plain path stays as it is; a space or a special character brings quotes. In the third case %
  // is doubled, because a single one would start a field code in Exec, and $, ` and " get a
  // backslash inside the quotes.
  const std::pair<varnelo::platform::Starter, std::string> faelle[] = {
      {{"", "/opt/Varnelo/Varnelo_Server_Demo", "", "", false}, "/opt/Varnelo/Varnelo_Server_Demo"},
      {{"", "/home/Erika Müller/ZQV/Programm", "", "", false}, "\"/home/Erika Müller/ZQV/Programm\""},
      {{"", "/opt/100%/$x`y\"z", "", "", false}, "\"/opt/100%%/\\$x\\`y\\\"z\""},
      {{"", "/opt/S1.pdf", "", "", true}, "xdg-open /opt/S1.pdf"},
  };
  for (const auto& [starter, befehl] : faelle) EXPECT_EQ(starterBefehl(starter), befehl) << starter.ziel;
}

TEST(Startmenue, StarterAufDemDesktopIstAusfuehrbar) {
  test::Setupumgebung umgebung;
  const std::string datei = varnelo::platform::desktopStarterDatei("Etiketten");
  EXPECT_EQ(datei, umgebung.desktop() + "Etiketten.desktop");
  // Slashes turn into underscores, so ../../ in a name cannot lead out of the desktop folder.
  EXPECT_EQ(varnelo::platform::desktopStarterDatei("../../.bashrc"), umgebung.desktop() + ".._.._.bashrc.desktop");
  ASSERT_TRUE(varnelo::platform::schreibeStarter(datei, {"Etiketten", "/opt/x y/p", "/opt/x y/", "Ein\\Text", false}));
  const std::string text = leseDatei(datei);
  // Exec quotes the path; the string escape of desktop entries then doubles each backslash.
  EXPECT_NE(text.find("Exec=\"/opt/x y/p\"\n"), std::string::npos) << text;
  // The C++ literals double the backslashes: the comment goes in with one and is expected in the
  // file with two.
  EXPECT_NE(text.find("Comment=Ein\\\\Text\n"), std::string::npos) << text;
  EXPECT_NE(fs::status(datei).permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST(Systemordner, DesktopAusDerOrdnerlisteDesBenutzers) {
  test::Setupumgebung umgebung;
  ::unsetenv("XDG_DESKTOP_DIR");
  // The sources are tried in rising rank: first neither variable nor list, then the list, then the
  // variable, which wins although the list is still there. Results end in a slash even where the
  // setting has none.
  EXPECT_EQ(varnelo::platform::desktopOrdner(), umgebung.heim() + "Desktop/");
  schreibeDatei(umgebung.konfiguration() + "user-dirs.dirs", "# Liste\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
  EXPECT_EQ(varnelo::platform::desktopOrdner(), umgebung.heim() + "Schreibtisch/");
  umgebung.setze("XDG_DESKTOP_DIR", "/srv/tisch");
  EXPECT_EQ(varnelo::platform::desktopOrdner(), "/srv/tisch/");
  EXPECT_EQ(varnelo::platform::windowsOrdner(), umgebung.windows());
  EXPECT_EQ(varnelo::platform::mitHeimOrdner("~/ZQV/x"), umgebung.heim() + "ZQV/x");
}

TEST(Freigaben, PlattenfreigabenAusSambaUndBenutzerfreigaben) {
  test::Setupumgebung umgebung;
  // Only [Daten] may come through: Laser is printable, OhnePfad has no path, and global, homes,
  // printers and print$ are sections with a special meaning to Samba.
  schreibeDatei(umgebung.pfad("smb.conf"),
                "[global]\n   workgroup = BUERO\n[homes]\n   path = /home\n[printers]\n   path = /var/spool/samba\n"
                "[print$]\n   path = /var/lib/samba/printers\n[Laser]\n   path = /tmp\n   printable = yes\n"
                "; Kommentar\n[Daten]\n   path = /srv/Daten\n   read only = no\n[OhnePfad]\n   comment = x\n");
  // The file name is in lower case but the share is expected as Etiketten, so the name has to come
  // from the sharename line.
  schreibeDatei(umgebung.pfad("freigaben/etiketten"),
                "#VERSION 2\npath=/home/erika/Etiketten\ncomment=\nsharename=Etiketten\n");
  umgebung.setze("VARNELO_SAMBA_KONFIGURATION", umgebung.pfad("smb.conf"));
  umgebung.setze("VARNELO_SAMBA_BENUTZERFREIGABEN", umgebung.pfad("freigaben"));
  const auto liste = varnelo::platform::freigaben();
  // Shares from smb.conf come before the users' own ones.
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[0].name, "Daten");
  EXPECT_EQ(liste[0].pfad, "/srv/Daten");
  EXPECT_EQ(liste[1].name, "Etiketten");
  EXPECT_EQ(liste[1].pfad, "/home/erika/Etiketten");

  // With neither the file nor the folder present, the result is an empty list and no error.
  umgebung.setze("VARNELO_SAMBA_KONFIGURATION", umgebung.pfad("fehlt.conf"));
  umgebung.setze("VARNELO_SAMBA_BENUTZERFREIGABEN", umgebung.pfad("fehlt"));
  EXPECT_TRUE(varnelo::platform::freigaben().empty());
}
