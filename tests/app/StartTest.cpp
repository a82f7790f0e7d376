// The label program started for real, headless: start-up sequence, frames and commands.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolTip>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "CKelvoApp.h"
#include "CMainFrame.h"
#include "Programmtest.h"
#include "editor/ansicht/Befehle.h"
#include "editor/model/Anwendungszustand.h"
#include "platform/gui/Schriftauswahl.h"
#include "platform/gui/Schriftdialog.h"
#include "platform/hilfe/Hilfefenster.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Zahlen.h"
#include "schildtyp/model/Schildtyp.h"
#include "storage/Datenbank.h"
#include "storage/Formate.h"
#include "tests/support/Meldungsrekorder.h"
#include "tests/support/Programmordner.h"

using namespace varnelo;
using namespace varnelo::test;
namespace fs = std::filesystem;
namespace b = varnelo::editor::befehl;

namespace {

// The complete start with nothing left to ask: the computer folder is made, the brand is stored,
// and the demo sheet and the first-steps help open without a message or error.
TEST_F(Start, MitDatenverzeichnisOeffnetDemoUndErsteSchritte) {
  ordner.setzeDatenPfad();
  ASSERT_TRUE(app.starten());

  EXPECT_TRUE(fs::is_directory(ordner.daten() + "testpc"));
  EXPECT_EQ(lies("Default", "Marke"), "Kestra");
  EXPECT_EQ(lies("Default", "Marke_Text"), "Kestra");
  EXPECT_EQ(lies("Default", "Marke_Verzeichins"), "Kestra/");
  const std::string titel = storage::leseProgrammname(ordner.daten() + "Marken.mdb");
  // The maximised document adds its title to the caption.
  EXPECT_TRUE(app.hauptfenster()->windowTitle().startsWith(QString::fromStdString(titel + " - ")))
      << app.hauptfenster()->windowTitle().toStdString();

  ASSERT_EQ(dokumente(), 1);
  // The expected title is read from the file the demo sheet comes from, so the test does not
  // depend on the wording of the demo data.
  const auto bogen = schildtyp::leseSchildtyp(ordner.daten() + "Demostart.mdb");
  EXPECT_EQ(app.hauptfenster()->mdiBereich()->subWindowList().front()->windowTitle().toStdString(), bogen.name);
  // Menu 129 belongs to a window with an open document; without one it is 128, as the test of the
  // printer adjustment shows.
  EXPECT_EQ(app.hauptfenster()->aktivesMenue(), 129);
  EXPECT_EQ(gezeigteHilfe(), "e1.chm:Erste_Schritte.htm");
  // The first start tells how to label without a mouse.
  EXPECT_TRUE(app.hauptfenster()->statusBar()->currentMessage().contains(QStringLiteral("Strg+Bild ab")))
      << app.hauptfenster()->statusBar()->currentMessage().toStdString();
  EXPECT_TRUE(app.hauptfenster()->isVisible());
  EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.join("|").toStdString();
  EXPECT_TRUE(meldungen.fehlerTexte.isEmpty()) << meldungen.fehlerTexte.join("|").toStdString();
}

TEST_F(Start, OhneDatenPfadZeigtDenDialogMitDemProgrammordner) {
  QString gezeigt;
  // Has to be registered before starten(), because the dialog opens and is answered inside that
  // call.
  test::beiDialog([&](QWidget* dialog) {
    // A missing label gives a readable placeholder, so the comparison below fails with a clear
    // text and no null pointer is used.
    gezeigt = dialog->findChild<QLabel*>("1093") ? dialog->findChild<QLabel*>("1093")->text()
                                                 : QStringLiteral("<kein Feld 1093>");
    dialog->findChild<QAbstractButton*>("2")->click();  // "Einstellung später vornehmen"
  });
  ASSERT_TRUE(app.starten());
  EXPECT_EQ(gezeigt.toStdString(), ordner.pfad() + "DATA/");
  EXPECT_EQ(varnelo::editor::anwendung().datenVerzeichnis, ordner.pfad() + "DATA/");
  // Putting the setting off writes nothing: the offered folder is used for this run, and inst.ini
  // still has no Path.
  EXPECT_EQ(lies("Daten", "Path", ordner.installation()), "<fehlt>");
  EXPECT_EQ(dokumente(), 1);
}

TEST_F(Start, DatenPfadOhneArchivZeigtDenDialogNochEinmal) {
  // The key is present but names a folder that is not there, so the program has to ask although a
  // path is set.
  varnelo::platform::iniSchreiben("Daten", "Path", ordner.pfad() + "gibt_es_nicht", ordner.installation());
  int gezeigt = 0;
  test::beiDialog([&](QWidget* dialog) {
    ++gezeigt;
    dialog->findChild<QAbstractButton*>("2")->click();  // "Einstellung später vornehmen"
  });
  ASSERT_TRUE(app.starten());
  EXPECT_EQ(gezeigt, 1);
  EXPECT_EQ(varnelo::editor::anwendung().datenVerzeichnis, ordner.pfad() + "DATA/");
  // The stored path stays as the user left it; the fallback to DATA/ holds in memory.
  EXPECT_EQ(lies("Daten", "Path", ordner.installation()), ordner.pfad() + "gibt_es_nicht");
  EXPECT_EQ(dokumente(), 1);
  EXPECT_TRUE(meldungen.fehlerTexte.isEmpty()) << meldungen.fehlerTexte.join("|").toStdString();
}

// The frame (caption included) inside the free area of the screen it opened on.
void erwarteImBildschirm(const varnelo::app::CMainFrame& fenster) {
  const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
  const int titel = fenster.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  // pos() is the corner of the frame while size() leaves the caption out, so its height is added:
  // a window 400 high with a caption of 20 needs 420.
  const QRect aussen(fenster.pos(), fenster.size() + QSize(0, titel));
  EXPECT_TRUE(frei.contains(aussen)) << aussen.x() << "," << aussen.y() << " " << aussen.width() << "x"
                                     << aussen.height() << " not in " << frei.width() << "x" << frei.height();
}

TEST_F(Start, KleineFenstermasseWerdenBildschirmgross) {
  ordner.setzeDatenPfad();
  // 5 x 8 is too small to work with, so the start ignores it and takes the free screen area.
  setze("Start", "W", "5");
  setze("Start", "H", "8");
  setze("Start", "ErsteSchritte", "0");
  ASSERT_TRUE(app.starten());
  QScreen* schirm = QGuiApplication::primaryScreen();
  // As large as the free screen area allows: the status bar stays on the screen.
  EXPECT_EQ(app.hauptfenster()->width(), schirm->availableGeometry().width());
  // The caption needs its share of the free height, otherwise the bottom of the window would lie
  // below the screen by that much.
  EXPECT_EQ(app.hauptfenster()->height(),
            schirm->availableGeometry().height() - app.hauptfenster()->style()->pixelMetric(QStyle::PM_TitleBarHeight));
  erwarteImBildschirm(*app.hauptfenster());
  EXPECT_EQ(varnelo::platform::Hilfefenster::instanz(), nullptr);
}

// A size saved on a larger screen or at another scale, and a position beyond the screen: the
// window opens inside the screen, and "Beenden" stores what it shows. (Also run with
// QT_SCALE_FACTOR=2, see CMakeLists.txt.)
TEST_F(Start, UebergrosseFensterlagePasstInDenBildschirm) {
  ordner.setzeDatenPfad();
  setze("Start", "ErsteSchritte", "0");
  const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
  // Three ways to miss the screen: too large at the origin, small enough but starting 10 pixels
  // before the lower right corner, and too large with a negative position. On a screen 800 wide,
  // right() is 799 and the second window starts at x = 789.
  const struct {
    int x, y, w, h;
  } faelle[] = {{0, 0, 2560, 2072}, {frei.right() - 10, frei.bottom() - 10, 300, 200}, {-500, -400, 5120, 4144}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(testing::Message() << fall.x << "," << fall.y << " " << fall.w << "x" << fall.h);
    setze("Start", "XPos", std::to_string(fall.x).c_str());
    setze("Start", "YPos", std::to_string(fall.y).c_str());
    setze("Start", "W", std::to_string(fall.w).c_str());
    setze("Start", "H", std::to_string(fall.h).c_str());
    // A program of its own for each case, since the placement is read at the start. From the
    // second round on the settings also hold the Skalierung that "Beenden" wrote before; it is the
    // current scale, so W and H count unchanged.
    varnelo::app::CKelvoApp programm;
    ASSERT_TRUE(programm.starten());
    erwarteImBildschirm(*programm.hauptfenster());
    // A width that fits has to survive: moving the window inside must not shrink it. The oversized
    // cases have no fixed expected width.
    if (fall.w < frei.width()) {
      EXPECT_EQ(programm.hauptfenster()->width(), fall.w);
    }
    programm.hauptfenster()->befehl(b::Beenden);
    // The window object outlives "Beenden", so the stored size can be compared with the one it
    // still shows.
    EXPECT_EQ(lies("Start", "W"), std::to_string(programm.hauptfenster()->width()));
    EXPECT_EQ(lies("Start", "H"), std::to_string(programm.hauptfenster()->height()));
    EXPECT_LE(std::stoi(lies("Start", "H")), frei.height());
  }
}

// A place left at another scale opens as large as it was seen: stored at scale 2, 300 x 200
// pixels are 600 x 400 at scale 1. "Beenden" stores the scale with the place. (Also run with
// QT_SCALE_FACTOR=2.)
TEST_F(Start, FensterlageInDenPixelnIhrerSkalierung) {
  ordner.setzeDatenPfad();
  setze("Start", "ErsteSchritte", "0");
  setze("Start", "XPos", "10");
  setze("Start", "YPos", "20");
  setze("Start", "W", "300");
  setze("Start", "H", "200");
  setze("Start", "Skalierung", "2.0");
  ASSERT_TRUE(app.starten());
  const double jetzt = QGuiApplication::primaryScreen()->devicePixelRatio();
  // At scale 1 this is 300 * 2 / 1 = 600; at scale 2 it is 300 * 2 / 2 = 300, the stored number
  // itself. The position is converted the same way, so x is 20 or 10.
  EXPECT_EQ(app.hauptfenster()->width(), std::lround(300 * 2 / jetzt));
  EXPECT_EQ(app.hauptfenster()->height(), std::lround(200 * 2 / jetzt));
  EXPECT_EQ(app.hauptfenster()->x(), std::lround(10 * 2 / jetzt));
  app.hauptfenster()->befehl(b::Beenden);
  EXPECT_EQ(lies("Start", "W"), std::to_string(app.hauptfenster()->width()));
  EXPECT_EQ(lies("Start", "Skalierung"), varnelo::platform::schreibeMass(jetzt));
}

// Both kinds of start are switched on and the demo wins. One open document alone would not tell
// which one ran, so the format start is checked to be 0 and the demo item to be ticked.
TEST_F(Start, DemoStartGehtVorFormatStart) {
  ordner.setzeDatenPfad();
  setze("DemoStart", "1685", "1");
  setze("FormatStart", "Start", "1");
  setze("FormatStart", "Path", "Kestra\\");
  setze("FormatStart", "Format", "KESTRA 1680 Breit kurz Karton");
  ASSERT_TRUE(app.starten());
  ASSERT_EQ(dokumente(), 1);
  EXPECT_EQ(varnelo::editor::anwendung().formatStart, 0);  // not even read
  EXPECT_TRUE(app.hauptfenster()->aktion(b::StartMitDemo)->isChecked());
}

// The preferred type is looked up by its name in the brand's catalogue. A name that is not there,
// or a catalogue that cannot be read, leaves the program running with no document and no message.
TEST_F(Start, FormatStartOeffnetDenBevorzugtenSchildtyp) {
  struct Fall {
    const char* format;
    int dokumente;
    bool katalogKaputt = false;
  };
  for (Fall fall : {Fall{"KESTRA 1680 Breit kurz Karton", 1}, Fall{"Gibt es nicht", 0},
                    Fall{"KESTRA 1680 Breit kurz Karton", 0, true}}) {
    // Each case gets its own folder, because the last one overwrites the catalogue and each starts
    // from fresh settings.
    test::Programmordner eigener;
    test::Meldungsrekorder eigeneMeldungen;
    eigener.setzeDatenPfad();
    // An unreadable brand catalogue finds no label type: no document and no message either.
    if (fall.katalogKaputt) std::ofstream(eigener.daten() + "Kestra/Database.mdb", std::ios::trunc) << "kaputt";
    // The first row fixes the element type as a tuple of three texts, and the other rows are
    // converted to it. The demo start has to be 0 here, since it would go before the format start.
    // The path is accepted with a trailing backslash.
    for (auto [s, k, w] : {std::tuple{"DemoStart", "1685", "0"},
                           {"FormatStart", "Start", "1"},
                           {"FormatStart", "Path", "Kestra\\"},
                           {"Start", "ErsteSchritte", "0"},
                           {"FormatStart", "Format", fall.format}})
      eigener.setzeEinstellung(s, k, w);
    varnelo::app::CKelvoApp eigeneApp;
    ASSERT_TRUE(eigeneApp.starten());
    const auto fenster = eigeneApp.hauptfenster()->offeneFenster();
    EXPECT_EQ(fenster.size(), fall.dokumente) << fall.format;
    if (!fenster.isEmpty()) {
      EXPECT_EQ(fenster.front()->windowTitle(), QString::fromUtf8(fall.format));
    }
    EXPECT_TRUE(eigeneMeldungen.texte.isEmpty() && eigeneMeldungen.fehlerTexte.isEmpty())
        << fall.format << eigeneMeldungen.fehlerTexte.join("|").toStdString();
    // The menu item is ticked for the case that opened a document; for the failed look-ups its
    // state is left open.
    if (fall.dokumente) {
      EXPECT_TRUE(eigeneApp.hauptfenster()->aktion(b::StartMitFormat)->isChecked());
    }
  }
}

TEST_F(Start, UnlesbareMarkendateiGibtDenEingebautenTitelUndDieMarkeKestra) {
  ordner.setzeDatenPfad();
  // The file stays in place but is no database, so opening it fails where a missing file would be
  // a different case.
  std::ofstream(ordner.daten() + "Marken.mdb", std::ios::trunc) << "kein Datenbankinhalt";
  test::beiDialog([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
  ASSERT_TRUE(app.starten());
  EXPECT_TRUE(app.hauptfenster()->windowTitle().startsWith(QStringLiteral("Varnelo Classic für Ordnerrücken")));
  // All three parts of the brand come from built-in values, and the directory keeps the trailing
  // "/" that paths are appended to.
  EXPECT_EQ(varnelo::editor::anwendung().marke.name, "Kestra");
  EXPECT_EQ(varnelo::editor::anwendung().marke.text, "Ordnerrücken von Kestra");
  EXPECT_EQ(varnelo::editor::anwendung().marke.verzeichnis, "Kestra/");
  EXPECT_EQ(lies("Default", "Marke"), "<fehlt>");  // kept in memory only
}

TEST_F(Start, ComputernameUndComputerordner) {
  ordner.setzeDatenPfad();
  ::setenv("VARNELO_COMPUTERNAME", "", 1);  // the name cannot be read
  ASSERT_TRUE(app.starten());
  EXPECT_TRUE(meldungen.texte.contains(QStringLiteral("Kann Computernamen nicht identifizieren!")));
  // Without a name the folder "Default" takes the place of the computer's own, and the settings go
  // there; the start goes on after the message.
  EXPECT_TRUE(fs::is_directory(ordner.daten() + "Default"));
  EXPECT_EQ(varnelo::editor::anwendung().computerOrdner, "Default/");
}

TEST_F(Start, ComputerordnerNichtAnlegbar) {
  ordner.setzeDatenPfad();
  // A plain file under the computer's name blocks the folder, so creating it has to fail.
  std::ofstream(ordner.daten() + "testpc") << "eine Datei, kein Ordner";
  ASSERT_TRUE(app.starten());
  EXPECT_TRUE(meldungen.texte.contains(QStringLiteral("Kann Verzeichnis nicht anlegen!")));
  // With no computer folder the settings file lies directly in the data directory, and the brand
  // chosen at the start is written to that file.
  EXPECT_EQ(varnelo::editor::anwendung().einstellungsDatei(), ordner.daten() + "Varnelo_Server_Demo.ini");
  EXPECT_EQ(varnelo::platform::iniLesen("Default", "Marke", "", platform::iniPuffer,
                                        ordner.daten() + "Varnelo_Server_Demo.ini"),
            "Kestra");
}

TEST_F(Start, UnsinnigeEinstellungenWerdenWieZahlenGelesen) {
  ordner.setzeDatenPfad();
  // Text without digits reads as 0, while a number out of range is kept as it is: "abc" gives
  // height 0, and "5" stays 5 although there are three alignments.
  setze("Default", "FontSize", "abc");
  setze("Default", "Ausrichtung", "5");
  setze("DemoStart", "1685", "x");
  ASSERT_TRUE(app.starten());
  EXPECT_EQ(varnelo::editor::anwendung().vorgaben.schrift.hoehe, 0);
  EXPECT_EQ(varnelo::editor::anwendung().vorgaben.ausrichtung, 5);
  EXPECT_EQ(varnelo::editor::anwendung().vorgaben.schrift.name, "Arial");
  EXPECT_EQ(dokumente(), 0);  // "x" reads as 0: no demo start
  // Since 5 matches none of the three alignments, no menu item may be ticked.
  for (int n : {b::AusrichtungLinks, b::AusrichtungZentriert, b::AusrichtungRechts})
    EXPECT_FALSE(app.hauptfenster()->aktion(n)->isChecked()) << n;
}

TEST_F(Befehle, DirekthilfeZeigtDieSeiteDesBefehls) {
  struct Fall {
    int befehl;
    const char* seite;
  };
  for (Fall fall :
       {Fall{b::Schriftart, "Font.htm"}, Fall{b::StandardSchriftart, "Font.htm"}, Fall{b::StartMitDemo, "Inhalt.htm"},
        Fall{b::Vergroessern, "Vergrößern.htm"}, Fall{b::Direkthilfe, "DirektHilfe.htm"}}) {
    // Switched on anew in each round, because the next command uses the mode up. In the last round
    // that command is the context help itself: it shows its own page and the mode still ends.
    f().aktion(b::Direkthilfe)->trigger();
    EXPECT_TRUE(f().direkthilfeAktiv());
    f().aktion(fall.befehl)->trigger();  // as a click on the tool bar button or menu item
    EXPECT_FALSE(f().direkthilfeAktiv());
    EXPECT_EQ(gezeigteHilfe(), QStringLiteral("Varnelo.chm:") + QString::fromUtf8(fall.seite));
  }
  // The command itself did not run: the demo start is still on.
  EXPECT_EQ(varnelo::editor::anwendung().demoStart, 1);
}

// The code command is in the Format menu and on the tool bar with its status text, tool tip,
// a name for screen readers and its own help page.
TEST_F(Befehle, StrichcodeMitStatustextSymbolUndHilfeseite) {
  QAction* aktion = f().aktion(b::Strichcode);
  ASSERT_NE(aktion, nullptr);
  EXPECT_EQ(aktion->text(), QStringLiteral("S&trichcode..."));
  EXPECT_EQ(aktion->statusTip(), QStringLiteral("Text des markierten Feldes als QR-Code oder Strichcode darstellen"));
  EXPECT_EQ(aktion->toolTip(), QStringLiteral("Strichcode"));
  EXPECT_FALSE(aktion->icon().isNull());
  QWidget* knopf = f().symbolleiste()->widgetForAction(aktion);
  // Fatal, because the button is used in the next line.
  ASSERT_NE(knopf, nullptr);
  EXPECT_EQ(knopf->accessibleName(), QStringLiteral("Strichcode"));
  // The help is reached as for the other commands: the mode first, then the command, which shows
  // its page instead of opening a dialog.
  f().aktion(b::Direkthilfe)->trigger();
  aktion->trigger();
  EXPECT_EQ(gezeigteHilfe(), QStringLiteral("Varnelo.chm:Strichcode.htm"));
}

TEST_F(Befehle, DruckerjustierungOhneDokumentMeldet135) {
  meldungen.antworten = {false};  // the demo document's closing question
  f().mdiBereich()->closeAllSubWindows();
  EXPECT_EQ(f().aktivesMenue(), 128);
  // Closing the document has already recorded its question, so the new message is counted from
  // here.
  const int vorher = meldungen.texte.size();
  f().befehl(b::Druckerjustierung);
  ASSERT_EQ(meldungen.texte.size(), vorher + 1);
  EXPECT_TRUE(meldungen.texte.last().startsWith(QStringLiteral("Für die Justierung Ihres Druckers")));
}

TEST_F(Befehle, NeuesSchildOhneMarkeUndAbgebrochenerMarkendialog) {
  // Clears the brand in the running program, so the command has to ask for one before it can offer
  // label types.
  varnelo::editor::anwendung().marke = {};
  QStringList dialoge;
  // Registers itself again after each refusal, so a second dialog would be recorded and closed
  // too. The list then shows that cancelling the brand ends the command: no dialog for the label
  // type follows.
  std::function<void(QWidget*)> ablehnen = [&](QWidget* dialog) {
    dialoge << dialog->windowTitle();
    static_cast<QDialog*>(dialog)->reject();
    test::beiDialog(ablehnen);
  };
  test::beiDialog(ablehnen);
  f().befehl(b::NeuesSchild);
  EXPECT_EQ(dialoge, QStringList{QStringLiteral("Markenauswahl")});
}

TEST_F(Befehle, DemoStartUmschaltenSchreibtDieSchluessel) {
  // Set beforehand to show that the two kinds of start exclude each other.
  setze("FormatStart", "Start", "1");
  // The demo start is on after a fresh start, so the first call switches it off and the second on
  // again. Switching it on also sets the format start to 0 and empties its path.
  f().befehl(b::StartMitDemo);
  EXPECT_EQ(lies("DemoStart", "1685"), "0");
  EXPECT_FALSE(f().aktion(b::StartMitDemo)->isChecked());
  f().befehl(b::StartMitDemo);
  EXPECT_EQ(lies("DemoStart", "1685"), "1");
  EXPECT_EQ(lies("FormatStart", "Start"), "0");
  EXPECT_EQ(lies("FormatStart", "Path"), "");
  EXPECT_TRUE(f().aktion(b::StartMitDemo)->isChecked());
}

TEST_F(Befehle, ErsteSchritteUmschalten) {
  // The fixture stored "0", so the first call switches on and shows the page at once, and the
  // second switches off.
  f().befehl(b::ErsteSchritteAnzeigen);
  EXPECT_EQ(lies("Start", "ErsteSchritte"), "1");
  EXPECT_TRUE(f().aktion(b::ErsteSchritteAnzeigen)->isChecked());
  EXPECT_EQ(gezeigteHilfe(), "e1.chm:Erste_Schritte.htm");
  f().befehl(b::ErsteSchritteAnzeigen);
  EXPECT_EQ(lies("Start", "ErsteSchritte"), "0");
  EXPECT_FALSE(f().aktion(b::ErsteSchritteAnzeigen)->isChecked());
}

TEST_F(Befehle, FehlendeHilfedateiMeldet3004) {
  // Removed after the start: the file is looked for when the command runs, and the message names
  // its full path.
  fs::remove(ordner.pfad() + "Varnelo.chm");
  f().befehl(b::HilfeInhalt);
  ASSERT_EQ(meldungen.texte.size(), 1);
  EXPECT_EQ(meldungen.texte.front().toStdString(), "Die Datei " + ordner.pfad() + "Varnelo.chm ist nicht vorhanden !");
}

TEST_F(Befehle, DatenbankfehlerBrichtDenBefehlAbUndWirdGezeigt) {
  // The start has already succeeded with a good catalogue; the command reads the file again and
  // meets the damage. The error ends this command but not the program.
  std::ofstream(ordner.daten() + "Kestra/Database.mdb", std::ios::trunc) << "beschaedigt";
  test::beiDialog([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
  f().befehl(b::NeuesSchild);
  EXPECT_EQ(meldungen.fehlerTexte.size(), 1);
  EXPECT_TRUE(f().isVisible());
  // Runs what the aborted command may have left in the event queue while the window still exists.
  QApplication::processEvents();
}

TEST_F(Befehle, StandardAusrichtungBehaeltUnbekanntenWert) {
  varnelo::editor::anwendung().vorgaben.ausrichtung = 5;
  // Starts as false so that the test also fails if the dialog does not open; the callback sets it
  // to true and each ticked button takes it back.
  bool keinerGesetzt = false;
  test::beiDialog([&](QWidget* dialog) {
    keinerGesetzt = true;
    for (const char* n : {"1011", "1012", "1013"})
      keinerGesetzt = keinerGesetzt && !dialog->findChild<QAbstractButton*>(n)->isChecked();
    // Confirming without a choice must keep the 5 and write it back, not replace it with one of
    // the three alignments.
    dialog->findChild<QAbstractButton*>("1")->click();
  });
  f().befehl(b::StandardAusrichtung);
  EXPECT_TRUE(keinerGesetzt);
  EXPECT_EQ(varnelo::editor::anwendung().vorgaben.ausrichtung, 5);
  EXPECT_EQ(lies("Default", "Ausrichtung"), "5");
}

TEST_F(Befehle, BeendenSchreibtDieFensterlage) {
  f().move(20, 30);
  f().resize(600, 400);  // fits the test screen (800 x 600), so it comes back unchanged
  f().befehl(b::Beenden);
  // The frame's position and the size inside the frame: what the next start gives back to
  // move() and resize().
  EXPECT_EQ(lies("Start", "XPos"), std::to_string(f().pos().x()));
  EXPECT_EQ(lies("Start", "YPos"), std::to_string(f().pos().y()));
  EXPECT_EQ(lies("Start", "W"), "600");
  EXPECT_EQ(lies("Start", "H"), "400");
  EXPECT_EQ(dokumente(), 0);

  // A second program on the same settings file shows that the stored numbers lead back to the same
  // place and size.
  varnelo::app::CKelvoApp naechste;
  ASSERT_TRUE(naechste.starten());
  EXPECT_EQ(naechste.hauptfenster()->pos(), f().pos());
  EXPECT_EQ(naechste.hauptfenster()->size(), QSize(600, 400));
}

TEST_F(Start, DerGewaehlteDruckerGiltNurBisZumProgrammende) {
  ordner.setzeDatenPfad();
  setze("Start", "ErsteSchritte", "0");
  {
    varnelo::app::CKelvoApp lauf;
    ASSERT_TRUE(lauf.starten());
    // Entered while the program runs, as a printer chosen by the user would be; the block ends the
    // run by destroying lauf.
    varnelo::platform::iniSchreiben("windows", "device", "Buero,HP LaserJet,ipp://drucker/ipp", ordner.einstellungen());
    meldungen.antworten = {false};  // the demo document's closing question
  }
  // Empty and not "<fehlt>": the key is still there, but its value has been cleared.
  EXPECT_EQ(lies("windows", "device"), "");
}

TEST_F(Befehle, TastenkuerzelSindDieDerTabelle128) {
  // Collected from the shortcuts themselves as "key=command number". Both lists are sorted,
  // because the order in which the window holds them has no meaning; a command with two keys
  // appears twice, such as 57634 with Ctrl+C and Ctrl+Ins.
  QStringList tabelle;
  for (QShortcut* kuerzel : f().findChildren<QShortcut*>())
    tabelle << kuerzel->key().toString(QKeySequence::PortableText) + QStringLiteral("=") + kuerzel->objectName();
  tabelle.sort();
  // Alt+F4 is no accelerator: closing the window that way does not store its placement.
  QStringList erwartet = {"Ctrl+J=32783", "Ctrl+Alt+O=32781", "Ctrl+Alt+N=32780",  "Ctrl+C=57634",    "Ctrl+Ins=57634",
                          "Ctrl+X=57635", "Shift+Del=57635",  "Ctrl+V=57637",      "Shift+Ins=57637", "Ctrl+N=32806",
                          "Ctrl+O=32808", "Ctrl+P=32809",     "Ctrl+S=32807",      "F6=57680",        "Shift+F6=57681",
                          "Ctrl+Z=57643", "Ctrl+Y=57644",     "Ctrl+Shift+Z=57644"};
  erwartet.sort();
  EXPECT_EQ(tabelle, erwartet);
}

TEST_F(Befehle, SymbolleisteZeigtNurTippsAusDerZeichenkette) {
  auto tipp = [&](int nummer) {
    QWidget* knopf = f().symbolleiste()->widgetForAction(f().aktion(nummer));
    // Sends the button the event that resting the mouse would cause, so there is no delay to wait
    // for; a null text means that no tip came up.
    QHelpEvent ereignis(QEvent::ToolTip, QPoint(2, 2), knopf->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(knopf, &ereignis);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  // String 675 has no second part: its button has no tip, although the menu names it. (A tip
  // once shown fades out later, so the button without a tip comes first.)
  EXPECT_EQ(f().aktion(b::WeitereSchilder)->text(), QStringLiteral("Weitere Schilder dieses Types erstellen"));
  EXPECT_EQ(tipp(b::WeitereSchilder), QString());
  EXPECT_EQ(tipp(b::NeuesSchild), QStringLiteral("Neues Schild"));
  // Takes the tip down so that it does not stay visible after this test.
  QToolTip::hideText();
}

TEST_F(Befehle, OhneMarkeLaeuftDerGanzeMarkenbefehlVorDemNeuenSchild) {
  // [Demo] Save = 0 and No to every question: every store of the demo document asks before its
  // label is stored, so the number of questions tells how often the document was stored.
  setze("Demo", "Save", "0");
  varnelo::editor::anwendung().marke = {};
  meldungen.antworten = {false, false, false, false};
  // Refuses each dialog and waits for the next, so the test does not depend on how many the two
  // commands open.
  std::function<void(QWidget*)> ablehnen = [&](QWidget* dialog) {
    static_cast<QDialog*>(dialog)->reject();
    test::beiDialog(ablehnen);
  };
  test::beiDialog(ablehnen);
  f().befehl(b::NeuesSchild);
  // Once by the new-label command, once more by the brand command it runs first.
  EXPECT_EQ(meldungen.texte.count(QStringLiteral("Möchten Sie Demodaten abspeichern ?")), 2)
      << meldungen.texte.join("|").toStdString();
}

// The menu text as shown: the item's text and, after a tab, its shortcut.
QString menuetext(const QAction* aktion) {
  // Native text gives the German key names a user sees, "Strg+N", where the portable form of the
  // shortcut table gives "Ctrl+N".
  const QString taste = aktion->shortcut().toString(QKeySequence::NativeText);
  return taste.isEmpty() ? aktion->text() : aktion->text() + QLatin1Char('\t') + taste;
}

TEST_F(Befehle, MenueUndSymbolleisteTragenDieTexte) {
  EXPECT_EQ(menuetext(f().aktion(b::NeuesSchild)), QStringLiteral("&Neues Schild erstellen...\tStrg+N"));
  EXPECT_EQ(f().aktion(b::NeuesSchild)->toolTip(), QStringLiteral("Neues Schild"));
  EXPECT_EQ(f().aktion(b::WeitereSchilder)->statusTip(), QStringLiteral("Weitere Schilder dieses Types erstellen"));
  // Without a document the window shows its other menu, where the same command has a text without
  // "...", so the action's text has to change with the menu.
  f().mdiBereich()->closeAllSubWindows();
  QApplication::processEvents();
  EXPECT_EQ(menuetext(f().aktion(b::NeuesSchild)), QStringLiteral("&Neues Schild erstellen\tStrg+N"));
  EXPECT_EQ(menuetext(f().aktion(b::Beenden)), QStringLiteral("&Beenden\tAlt+F4"));
  EXPECT_EQ(menuetext(f().aktion(b::NeueFormatvorlage)),
            QStringLiteral("Neue &Formatvorlage erstellen...\tStrg+Alt+N"));
  QStringList leiste;
  // Writes the tool bar as one line, with "|" for a separator and the command number for a button,
  // so order and grouping are compared together.
  for (QAction* a : f().symbolleiste()->actions()) leiste << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
  EXPECT_EQ(leiste.join(' '),
            QStringLiteral("669 | 32806 675 32808 32807 | 57635 57634 57637 | 32788 | 32789 32790 "
                           "32791 | 32793 32797 | 32799 | 32809 32801 | 57664 57669 | 57643 57644 | 32851"));
}

// Each button's picture comes from its own SVG file: a missing or misnamed file leaves a blank
// button, a file named twice shows one picture on two buttons.
TEST_F(Befehle, JederKnopfDerSymbolleisteZeigtSeinBild) {
  QSet<QByteArray> bilder;
  qsizetype knoepfe = 0;
  for (QAction* a : f().symbolleiste()->actions()) {
    if (a->isSeparator()) continue;
    SCOPED_TRACE(a->objectName().toStdString());
    // A fixed format makes the pictures comparable byte by byte: 16 x 15 pixels of 4 bytes are 960
    // bytes each.
    const QImage bild = a->icon().pixmap(QSize(16, 15)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(bild.size(), QSize(16, 15));
    int gedeckt = 0;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) gedeckt += qAlpha(bild.pixel(x, y)) > 128 ? 1 : 0;
    // More than 10 of the 240 pixels have to be clearly visible, which a blank picture fails.
    EXPECT_GT(gedeckt, 10);
    // QByteArray copies the pixels, because bild ends with this round. Equal pictures fall
    // together in the set, so its size drops below the number of buttons when one appears twice.
    bilder.insert(QByteArray(reinterpret_cast<const char*>(bild.constBits()), bild.sizeInBytes()));
    ++knoepfe;
  }
  // 22 is the number of commands between the separators in the tool bar line of the test above.
  EXPECT_EQ(knoepfe, 22);
  EXPECT_EQ(bilder.size(), knoepfe);
  // A menu command without a button keeps its menu item without a picture.
  EXPECT_TRUE(f().aktion(b::Beenden)->icon().isNull());
}

}  // namespace

namespace {

TEST_F(Befehle, InfoZeigtSymbolTitelUndVersion) {
  QStringList texte;
  bool symbol = false;
  test::beiDialog([&](QWidget* dialog) {
    // Read while the dialog is open, since the labels may be gone once the command returns.
    for (const char* feld : {"308", "310", "409"}) texte << dialog->findChild<QLabel*>(feld)->text();
    symbol = !dialog->findChild<QLabel*>("Symbol")->pixmap().isNull();
    static_cast<QDialog*>(dialog)->accept();
  });
  f().befehl(b::Info);
  EXPECT_EQ(texte, QStringList({QString::fromStdString(varnelo::editor::anwendung().programmTitel), "Version",
                                VARNELO_VERSION}));
  EXPECT_TRUE(symbol);
}

// With Qt's German texts the selection must still show a stored bold italic font as such.
TEST_F(Befehle, StandardSchriftartZeigtDenGespeichertenSchnitt) {
  // Changed in the running program, not in the settings file, because the dialog takes its
  // starting font from these values; weight 700 is what Qt calls Bold.
  varnelo::editor::anwendung().vorgaben.schrift.name = "DejaVu Sans";
  varnelo::editor::anwendung().vorgaben.schrift.gewicht = 700;
  varnelo::editor::anwendung().vorgaben.schrift.kursiv = 1;
  QFont gezeigt;
  test::beiDialog([&](QWidget* dialog) {
    // Read before the dialog is turned away, so this is the font it opened with and not a choice
    // made in it.
    gezeigt = static_cast<varnelo::platform::Schriftdialog*>(dialog)->schriftauswahl()->currentFont();
    static_cast<QDialog*>(dialog)->reject();
  });
  f().befehl(b::StandardSchriftart);
  EXPECT_EQ(gezeigt.family(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(gezeigt.weight(), QFont::Bold);
  EXPECT_TRUE(gezeigt.italic());
}

TEST_F(Befehle, StandardSchriftartSchreibtAlleSchluesselUndErsteSchritte) {
  QStringList gruppen;
  test::beiDialog([&](QWidget* dialog) {
    auto* fenster = static_cast<varnelo::platform::Schriftdialog*>(dialog);
    // The group titles are gathered while the dialog exists and checked at the end for their
    // language.
    for (auto* gruppe : fenster->findChildren<QGroupBox*>()) gruppen << gruppe->title();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(12);
    font.setBold(true);
    font.setUnderline(true);
    font.setStyleName(QFontInfo(font).styleName());  // as a click on the style in the list
    fenster->schriftauswahl()->setCurrentFont(font);
    fenster->accept();
  });
  f().befehl(b::StandardSchriftart);
  EXPECT_EQ(lies("Default", "Font"), "DejaVu Sans");
  // 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels, stored as a negative height.
  EXPECT_EQ(lies("Default", "FontSize"), "-16");
  EXPECT_EQ(lies("Default", "FontWeight"), "700");
  EXPECT_EQ(lies("Default", "FontUnderline"), "1");
  EXPECT_EQ(lies("Default", "FontStrikeOut"), "0");
  EXPECT_EQ(lies("Default", "Color"), "0");
  EXPECT_EQ(lies("Start", "ErsteSchritte"), "0");
  // The defaults in memory have to change together with the file, so that the new font holds
  // without a restart.
  EXPECT_EQ(varnelo::editor::anwendung().vorgaben.schrift.gewicht, 700);
  // Qt's part of the dialog speaks German too.
  EXPECT_TRUE(gruppen.contains(QStringLiteral("Effekte"))) << gruppen.join("|").toStdString();
}

}  // namespace
