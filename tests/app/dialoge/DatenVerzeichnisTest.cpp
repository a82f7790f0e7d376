// The data directory dialog on real folders and a real inst.ini.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "Testordner.h"
#include "app/dialoge/CDaten_Verzeichnis.h"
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

// Runs the data directory dialog against a temporary program folder that holds an inst.ini and,
// where a test needs them, installed data under DATA. The tests reach the widgets by object name,
// queue a reply for the folder selection, click or type, and then compare the dialog's result,
// inst.ini and the folders on disk. Replies for the folder selection and for the message recorder
// must be set before the click that needs them, because the click does not return until those
// questions are answered. Paths from the temporary folder helper end in a slash, and the
// comparisons rely on it.
class DatenVerzeichnisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixture's folder comes with its trailing slash, so names such as "inst.ini" or "DATA/"
    // can be appended directly.
    programm = ordner.ordner("prog");
    installation = programm + "inst.ini";
  }

  // The installed data: files and folders with the names the copy rules tell apart.
  void legeInstallierteDatenAn() {
    const fs::path daten = programm + "DATA";
    // This is the archive whose presence in a destination lets the dialog accept that folder
    // without asking.
    schreibeDatei(daten / "register.mdb", "register");
    // The content differs from the "eigene marken" that a later test puts in the destination, so
    // an overwritten file would show.
    schreibeDatei(daten / "Marken.mdb", "neue marken");
    // A file name of two characters is left out by the copy.
    schreibeDatei(daten / "ab", "zu kurz");
    schreibeDatei(daten / "Kestra" / "Database.mdb", "katalog");
    schreibeDatei(daten / "Kestra" / "F1.mdb", "format");
    schreibeDatei(daten / ".versteckt" / "x.mdb", "versteckt");
    // The folder name has two characters as well, yet its content is copied: the short-name rule
    // applies to files, not to folders.
    schreibeDatei(daten / "xy" / "innen.mdb", "innen");
  }

  QString text1093(const app::CDaten_Verzeichnis& d) { return d.findChild<QLabel*>("1093")->text(); }
  void klicke(app::CDaten_Verzeichnis& d, const char* nummer) { d.findChild<QPushButton*>(nummer)->click(); }

  test::Testordner ordner;
  // Messages add up in the recorder over a whole test, while the replies for questions are taken
  // from its antworten.
  test::Meldungsrekorder rekorder;
  std::string programm;
  std::string installation;
};

TEST_F(DatenVerzeichnisTest, ZeigtGespeichertenPfadOderDenInstalliertenDatenordner) {
  struct Fall {
    const char* inhalt;  // of inst.ini; nullptr = no file
    std::string erwartet;
  };
  // Without a file or with an empty Path the dialog falls back to DATA/ in the program folder. The
  // lower-case entry shows that section and key are found whatever their case. In the last entry
  // the two leading backslashes give way to the network root and the others become slashes, with
  // no slash added at the end.
  const Fall faelle[] = {
      {nullptr, programm + "DATA/"},
      {"[Daten]\nPath=\n", programm + "DATA/"},
      {"[daten]\npath=/srv/varnelo/Data/\n", "/srv/varnelo/Data/"},
      // An older shared installation named the folder on the server: its mount here.
      {"[Daten]\nPath=\\\\Dateiserver\\Etiketten\\Data\n", ordner.ordner("netz") + "Dateiserver/Etiketten/Data"},
  };
  // The dialog needs this root to translate the server path, so it is set before the first one is
  // built.
  qputenv("VARNELO_NETZWERKWURZEL", QByteArray::fromStdString(ordner.ordner("netz")));
  for (const auto& fall : faelle) {
    // Removing a file that does not exist is no error, so the first pass and the pass without
    // content both start with no inst.ini.
    fs::remove(installation);
    if (fall.inhalt) schreibeDatei(installation, fall.inhalt);
    app::CDaten_Verzeichnis dialog(programm, installation);
    EXPECT_EQ(text1093(dialog).toStdString(), fall.erwartet) << (fall.inhalt ? fall.inhalt : "no file");
  }
  // The variable belongs to the whole process and would otherwise reach the tests that run later.
  qunsetenv("VARNELO_NETZWERKWURZEL");
  app::CDaten_Verzeichnis dialog(programm, installation);
  EXPECT_EQ(dialog.windowTitle(), "Daten-Verzeichnis");
  EXPECT_EQ(dialog.findChild<QPushButton*>("1")->text(), "&Übernehmen");
  EXPECT_TRUE(dialog.findChild<QPushButton*>("1")->isDefault());
  EXPECT_EQ(dialog.findChild<QPushButton*>("2")->text(), "Einstellung später vornehmen");
  EXPECT_EQ(dialog.findChild<QPushButton*>("3")->text(), "&Durchsuchen");
  EXPECT_NE(dialog.findChild<QProgressBar*>("1167"), nullptr);
}

TEST_F(DatenVerzeichnisTest, DurchsuchenErsetztDenOrdnerNurWennEinerGewaehltWird) {
  const std::string ziel = ordner.ordner("server/Data");
  app::CDaten_Verzeichnis dialog(programm, installation);
  dialog.show();
  QString titel;
  // The reply is queued first: the click blocks in the folder selection, and the timer fires
  // inside that selection's event loop.
  test::waehleOrdnerImDialog(QString::fromStdString(ziel), &titel);
  klicke(dialog, "3");
  EXPECT_EQ(titel, platform::zeichenkette(tn::Durchsuchen));
  // The label shows the chosen folder without its trailing slash, so one is added before
  // comparing.
  EXPECT_EQ(text1093(dialog).toStdString() + "/", ziel);

  // Cancelling after an earlier choice must keep that choice, not return to the folder shown at
  // the start.
  test::brichOrdnerwahlAb();
  klicke(dialog, "3");
  EXPECT_EQ(text1093(dialog).toStdString() + "/", ziel);
}

// Return presses the button that has the focus: on "Durchsuchen" it browses and leaves
// inst.ini alone; on "Übernehmen" it applies.
TEST_F(DatenVerzeichnisTest, EingabetasteDruecktDenFokussiertenKnopf) {
  const std::string ziel = ordner.ordner("server/Data");
  app::CDaten_Verzeichnis dialog(programm, installation);
  dialog.show();
  dialog.activateWindow();
  // Keyboard focus is only dependable in an active window, so the test stops here if activation
  // fails.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  test::waehleOrdnerImDialog(QString::fromStdString(ziel));
  auto* durchsuchen = dialog.findChild<QPushButton*>("3");
  durchsuchen->setFocus();
  QTest::keyClick(durchsuchen, Qt::Key_Return);
  EXPECT_EQ(text1093(dialog).toStdString() + "/", ziel);
  EXPECT_TRUE(dialog.isVisible());
  // Browsing changes only the label; inst.ini is not even created before the folder is applied.
  EXPECT_FALSE(fs::exists(installation));
  // The chosen folder is heard with its caption.
  const auto beschriftung =
      QAccessible::queryAccessibleInterface(dialog.findChild<QLabel*>("1093"))->relations(QAccessible::Label);
  // Exactly one label relation is expected, so a screen reader gets a single caption for the
  // folder.
  ASSERT_EQ(beschriftung.size(), 1);
  EXPECT_EQ(beschriftung.first().first->text(QAccessible::Name), QStringLiteral("Daten-Verzeichnis:"));
}

// A first start offers a folder: Return at once takes it, whatever the focus order puts first.
TEST_F(DatenVerzeichnisTest, EingabetasteBeimOeffnenUebernimmtDenAngebotenenOrdner) {
  const std::string ziel = ordner.ordner("mit_archiv");
  // With the archive already in place, applying asks nothing and Return alone can close the
  // dialog.
  schreibeDatei(ziel + "register.mdb", "vorhanden");
  schreibeDatei(installation, "[Daten]\nPath=" + ziel + "\n");
  app::CDaten_Verzeichnis dialog(programm, installation);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  test::brichOrdnerwahlAb();  // should Return browse instead, the folder choice closes again
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible()) << "focus on " << QApplication::focusWidget()->objectName().toStdString();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DatenVerzeichnisTest, OrdnerMitArchivWirdOhneFrageGespeichert) {
  // The archive is found whatever the case of its name.
  for (const char* archiv : {"register.mdb", "Register.MDB"}) {
    const std::string ziel = ordner.ordner(std::string("mit_") + archiv);
    schreibeDatei(ziel + archiv, "vorhanden");
    // Both sections use the key Path, so a save that ignored the section would damage the help
    // entry.
    schreibeDatei(installation, "[Daten]\nPath=\n[CHM]\nPath=/hilfe\n");
    app::CDaten_Verzeichnis dialog(programm, installation);
    dialog.show();
    // The folder is entered without its slash, and the checks below expect it saved and returned
    // with one.
    std::string ohneTrenner = ziel.substr(0, ziel.size() - 1);
    test::waehleOrdnerImDialog(QString::fromStdString(ohneTrenner));
    klicke(dialog, "3");
    klicke(dialog, "1");

    EXPECT_TRUE(rekorder.texte.isEmpty()) << rekorder.texte.join("|").toStdString();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(platform::iniLesen("Daten", "Path", "", platform::iniPuffer, installation), ziel);
    EXPECT_EQ(platform::iniLesen("CHM", "Path", "", platform::iniPuffer, installation), "/hilfe");
    EXPECT_EQ(dialog.datenVerzeichnis(), ziel);
    // The single entry is the archive written above.
    EXPECT_EQ(std::distance(fs::directory_iterator(ziel), fs::directory_iterator()), 1) << "nothing copied";
  }
}

TEST_F(DatenVerzeichnisTest, AbgelehnterLeererOrdnerLaesstAllesWieEsWar) {
  legeInstallierteDatenAn();
  const std::string ziel = ordner.ordner("leer");
  const std::string vorher = "[Daten]\nPath=" + programm + "DATA/\n";
  schreibeDatei(installation, vorher);
  app::CDaten_Verzeichnis dialog(programm, installation);
  dialog.show();
  test::waehleOrdnerImDialog(QString::fromStdString(ziel));
  klicke(dialog, "3");
  // One queued "no" answers the question whether to copy the data.
  rekorder.antworten = {false};
  klicke(dialog, "1");

  ASSERT_EQ(rekorder.texte, QStringList{platform::zeichenkette(tn::DatenKopieren)});
  EXPECT_EQ(rekorder.titel_.value(0), platform::zeichenkette(tn::Hinweis));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(leseDatei(installation), vorher);
  // The dialog reports a directory only once one has been accepted; after a refusal it stays open
  // with none.
  EXPECT_TRUE(dialog.datenVerzeichnis().empty());
  EXPECT_TRUE(fs::is_empty(ziel));

  // Putting the setting off closes the dialog as rejected and leaves inst.ini as it was.
  klicke(dialog, "2");
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(leseDatei(installation), vorher);
}

TEST_F(DatenVerzeichnisTest, ZugestimmteKopieFuelltDenOrdnerUndBehaeltVorhandeneDaten) {
  legeInstallierteDatenAn();
  const std::string ziel = ordner.ordner("neu");
  // The destination is not empty but has no register.mdb, so the question still comes, and this
  // file must survive the copy.
  schreibeDatei(ziel + "Marken.mdb", "eigene marken");
  app::CDaten_Verzeichnis dialog(programm, installation);
  dialog.show();
  test::waehleOrdnerImDialog(QString::fromStdString(ziel));
  klicke(dialog, "3");
  rekorder.antworten = {true};
  klicke(dialog, "1");

  EXPECT_EQ(rekorder.texte, QStringList{platform::zeichenkette(tn::DatenKopieren)});
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(leseDatei(ziel + "register.mdb"), "register");
  EXPECT_EQ(leseDatei(ziel + "Marken.mdb"), "eigene marken");
  EXPECT_EQ(leseDatei(ziel + "Kestra/Database.mdb"), "katalog");
  EXPECT_EQ(leseDatei(ziel + "Kestra/F1.mdb"), "format");
  EXPECT_EQ(leseDatei(ziel + "xy/innen.mdb"), "innen");
  EXPECT_FALSE(fs::exists(ziel + "ab")) << "names of two characters are not copied";
  EXPECT_FALSE(fs::exists(ziel + ".versteckt")) << "hidden folders are not copied";
  EXPECT_EQ(platform::iniLesen("Daten", "Path", "", platform::iniPuffer, installation), ziel);
  EXPECT_EQ(dialog.datenVerzeichnis(), ziel);

  // Range: 6 entries + "." and ".." at the top, Kestra 2 + 2, .versteckt 1 + 2 ("xy" is too
  // short to be counted into). Steps: 2 top files, 2 + 1 for Kestra, 1 + 1 for xy.
  auto* fortschritt = dialog.findChild<QProgressBar*>("1167");
  EXPECT_EQ(fortschritt->maximum(), 15);
  // The bar stops short of its maximum, since the range also counts directory entries that cause
  // no step: 8 + 4 + 3 = 15 against 2 + 3 + 2 = 7.
  EXPECT_EQ(fortschritt->value(), 7);
  EXPECT_FALSE(QApplication::overrideCursor()) << "wait cursor restored";
}

TEST_F(DatenVerzeichnisTest, KopieInEinenOrdnerInnerhalbDerInstalliertenDatenEndet) {
  legeInstallierteDatenAn();
  // The destination lies inside the source, so a copy that entered it would keep finding the
  // folders it had just made.
  const std::string ziel = ordner.ordner("prog/DATA/Kopie");
  app::CDaten_Verzeichnis dialog(programm, installation);
  dialog.show();
  test::waehleOrdnerImDialog(QString::fromStdString(ziel));
  klicke(dialog, "3");
  klicke(dialog, "1");

  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(leseDatei(ziel + "Kestra/F1.mdb"), "format");
  EXPECT_FALSE(fs::exists(ziel + "Kopie")) << "the destination is not copied into itself";
}

}  // namespace
}  // namespace varnelo::test
