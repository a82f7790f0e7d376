// The help folder dialog: copying the help files and the keys it writes, on real files.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>

#include "Testordner.h"
#include "app/dialoge/CCHM_Hilfe_remote.h"
#include "platform/desktop/Paketinstallation.h"
#include "platform/kern/Ini.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "tests/support/Meldungsrekorder.h"

namespace varnelo::test {

namespace tn = platform::textnummer;

namespace {

namespace fs = std::filesystem;
using test::leseDatei;
using test::schreibeDatei;

// Each test gets a fresh instance of this fixture, so no settings or copied files carry over from
// one test to the next. Folder paths from ordner end in a separator, which is why file names are
// simply appended to them.
class ChmHilfeTest : public ::testing::Test {
 protected:
  // Both help files get different contents so that a copy can be told from an older file. The
  // settings file is only named here, not written: tests rely on its absence to show that the
  // dialog saved nothing.
  void SetUp() override {
    programm = ordner.ordner("prog");
    einstellungen = ordner.ordner("DATA/testrechner") + "Varnelo_Server_Demo.ini";
    schreibeDatei(programm + "e1.chm", "erste schritte");
    schreibeDatei(programm + "Varnelo.chm", "alle seiten");
  }

  // The default "<fehlt>" tells a missing key apart from one stored with an empty value.
  std::string lies(const std::string& schluessel, const std::string& datei) {
    return platform::iniLesen("CHM", schluessel, "<fehlt>", platform::iniPufferHilfe, datei);
  }
  QString feld(const app::CCHM_Hilfe_remote& d, const char* nummer) { return d.findChild<QLineEdit*>(nummer)->text(); }
  void klicke(app::CCHM_Hilfe_remote& d, const char* nummer) { d.findChild<QPushButton*>(nummer)->click(); }
  // The folder choice is arranged before the click, because click() runs the connected slots
  // before it returns.
  void waehle(app::CCHM_Hilfe_remote& d, const std::string& ziel) {
    test::waehleOrdnerImDialog(QString::fromStdString(ziel));
    klicke(d, "3");
  }

  test::Testordner ordner;
  test::Meldungsrekorder rekorder;
  std::string programm;
  std::string einstellungen;
};

// The first dialog sits in its own block, so it is gone before the settings file is written, and
// it sees no file at all.
TEST_F(ChmHilfeTest, OeffnetMitGespeichertenVerweisenUndOrdnerOderDenVorgaben) {
  {
    app::CCHM_Hilfe_remote dialog(programm, einstellungen, "testrechner");
    EXPECT_EQ(dialog.windowTitle(), "Hilfe");
    EXPECT_EQ(feld(dialog, "1094"), app::chmLink1Vorgabe);
    EXPECT_EQ(feld(dialog, "1095"), app::chmLink2Vorgabe);
    EXPECT_EQ(feld(dialog, "1096"), app::chmLink3Vorgabe);
    EXPECT_EQ(dialog.findChild<QLabel*>("1093")->text(), "");
    for (const char* nummer : {"1094", "1095", "1096"})
      EXPECT_TRUE(dialog.findChild<QLineEdit*>(nummer)->isReadOnly()) << nummer;
    EXPECT_EQ(dialog.findChild<QPushButton*>("1")->text(), "CHM-Dateien &übernehmen");
    EXPECT_EQ(dialog.findChild<QPushButton*>("2")->text(), "Einstellung später vornehmen");
  }
  const std::string lang(600, 'x');
  // Section and keys are spelled in a different case than elsewhere and must still be found. Link2
  // is left out on purpose: its default has to appear next to the two stored links. The umlaut in
  // Path checks that the text is decoded correctly.
  schreibeDatei(einstellungen, "[chm]\nlink1=https://example.org/eins\nLINK3=" + lang + "\nPath=/hilfe/ört\n");
  app::CCHM_Hilfe_remote dialog(programm, einstellungen, "testrechner");
  EXPECT_EQ(feld(dialog, "1094"), "https://example.org/eins");
  EXPECT_EQ(feld(dialog, "1095"), app::chmLink2Vorgabe);
  // Of the 600 characters written, 511 arrive, since the buffer's last place is kept for the
  // terminator.
  EXPECT_EQ(feld(dialog, "1096").size(), 511) << "read with a buffer of 512";
  EXPECT_EQ(dialog.findChild<QLabel*>("1093")->text(), "/hilfe/ört");
}

TEST_F(ChmHilfeTest, LeererOrdnerWirdAbgelehnt) {
  app::CCHM_Hilfe_remote dialog(programm, einstellungen, "testrechner");
  dialog.show();
  klicke(dialog, "1");
  EXPECT_EQ(rekorder.texte, QStringList{platform::zeichenkette(tn::EingabeFehlt)});
  // This needs the show() above; a dialog never shown would be invisible whether or not it had
  // been closed.
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(fs::exists(einstellungen));
  EXPECT_FALSE(fs::exists(programm + "User.ini"));
}

TEST_F(ChmHilfeTest, KopiertBeideDateienUndSpeichertDenOrdner) {
  struct Fall {
    const char* name;
    std::optional<std::string> computer;
  };
  for (const Fall& fall : {Fall{"mit_name", "testrechner"}, Fall{"ohne_name", std::nullopt}}) {
    const std::string ziel = ordner.ordner(std::string("lokal/") + fall.name);
    schreibeDatei(ziel + "Varnelo.chm", "alte fassung");
    // Both cases share these files. Without the removal, the key "testrechner" from the first case
    // would still be there in the second, which expects "<fehlt>".
    fs::remove(einstellungen);
    fs::remove(programm + "User.ini");
    app::CCHM_Hilfe_remote dialog(programm, einstellungen, fall.computer);
    dialog.show();
    // The folder is stored without its final separator: ".../lokal/mit_name/" is saved as
    // ".../lokal/mit_name".
    const std::string gewaehlt = ziel.substr(0, ziel.size() - 1);
    waehle(dialog, ziel);
    klicke(dialog, "1");

    EXPECT_TRUE(rekorder.texte.isEmpty()) << rekorder.texte.join("|").toStdString();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << fall.name;
    EXPECT_EQ(leseDatei(ziel + "e1.chm"), "erste schritte");
    EXPECT_EQ(leseDatei(ziel + "Varnelo.chm"), "alle seiten") << "existing files are replaced";
    EXPECT_EQ(lies("Path", einstellungen), gewaehlt);
    EXPECT_EQ(lies("testrechner", einstellungen), fall.computer ? gewaehlt : "<fehlt>");
    // In User.ini the key is the program folder's own path, with its final separator, and the
    // value is the chosen help folder.
    EXPECT_EQ(lies(programm, programm + "User.ini"), gewaehlt);
  }
}

// The package's program folder is never written: User.ini is the user's own.
TEST_F(ChmHilfeTest, PaketinstallationVermerktDenOrdnerBeimBenutzer) {
  // The marker file in the program folder is what makes this count as a package installation.
  schreibeDatei(programm + platform::paketKennzeichen, "[Paket]\n");
  // XDG_CONFIG_HOME applies to the whole process, so it is set only around the dialog's work. The
  // checks afterwards name the full path and do not depend on it.
  const std::string konfiguration = ordner.ordner("konfig");
  fs::create_directories(konfiguration + "Varnelo");
  ::setenv("XDG_CONFIG_HOME", konfiguration.c_str(), 1);
  const std::string ziel = ordner.ordner("lokal");
  app::CCHM_Hilfe_remote dialog(programm, einstellungen, "testrechner");
  dialog.show();
  waehle(dialog, ziel);
  klicke(dialog, "1");
  ::unsetenv("XDG_CONFIG_HOME");

  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(lies(programm, konfiguration + "Varnelo/User.ini"), ziel.substr(0, ziel.size() - 1));
  EXPECT_FALSE(fs::exists(programm + "User.ini"));
}

// Source and target are the same files here. The dialog must accept that without a message, and
// the final content check would reveal a file emptied by being copied onto itself.
TEST_F(ChmHilfeTest, DerProgrammordnerSelbstGiltAlsHilfeordner) {
  app::CCHM_Hilfe_remote dialog(programm, einstellungen, "testrechner");
  dialog.show();
  waehle(dialog, programm);
  klicke(dialog, "1");
  EXPECT_TRUE(rekorder.texte.isEmpty()) << rekorder.texte.join("|").toStdString();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(leseDatei(programm + "Varnelo.chm"), "alle seiten");
}

// Each round removes a different source file, so a failure is covered whichever of the two is
// copied first. One missing file is enough to keep the folder from being saved.
TEST_F(ChmHilfeTest, FehlgeschlageneKopieMeldetUndSpeichertNichts) {
  for (const char* fehlend : {"Varnelo.chm", "e1.chm"}) {
    // Both files are written anew because the previous round deleted one; otherwise the second
    // round would run with both missing.
    schreibeDatei(programm + "e1.chm", "erste schritte");
    schreibeDatei(programm + "Varnelo.chm", "alle seiten");
    fs::remove(programm + fehlend);
    // The recorder outlives the round, and the check below expects exactly one message.
    rekorder.texte.clear();
    const std::string ziel = ordner.ordner(std::string("ziel_") + fehlend);
    app::CCHM_Hilfe_remote dialog(programm, einstellungen, "testrechner");
    dialog.show();
    waehle(dialog, ziel);
    klicke(dialog, "1");

    EXPECT_EQ(rekorder.texte, QStringList{platform::zeichenkette(tn::DateienNichtKopiert)}) << fehlend;
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(fs::exists(einstellungen));
    EXPECT_FALSE(fs::exists(programm + "User.ini"));
    // After the failure the dialog is still usable, and leaving it by this button counts as
    // rejected.
    klicke(dialog, "2");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
}

}  // namespace
}  // namespace varnelo::test
