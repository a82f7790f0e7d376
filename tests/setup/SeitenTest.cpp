// The setup pages driven headless on a small medium: start, checks and messages of every
// page, the cancel question, and the server pages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "setup/assistent/CGruppennameDialog.h"
#include "setup/assistent/CSetupWizard.h"
#include "setup/assistent/CVerzeichnisDialog.h"
#include "setup/assistent/Hintergrundfenster.h"
#include "setup/assistent/Setupablauf.h"
#include "setup/assistent/Setupzustand.h"
#include "setup/kern/Netzpfad.h"
#include "tests/setup/Setupumgebung.h"
#include "tests/setup/Shellrekorder.h"
#include "tests/setup/Testmedium.h"
#include "tests/support/Dialogwaechter.h"
#include "tests/support/Meldungsrekorder.h"
#include "tests/support/Programmordner.h"
#include "tests/support/Zugaenglichkeit.h"
#include "tests/support/Zugriffstasten.h"

namespace fs = std::filesystem;
using namespace varnelo;
using setup::CSetupWizard;
using varnelo::test::ini;
using varnelo::test::leseDatei;
using varnelo::test::schreibeDatei;

namespace {

// Drives one setup run headless. starte() writes SETUP.INI on the test medium and opens the
// wizard, bisZu() walks forward to a page, feld() and knopf() act on the page on screen, and the
// two recorders hold the messages and shell calls the tests compare. The order of the members
// counts: medium is built from umgebung, and ablauf, declared last, is destroyed first, while the
// environment and the recorders still exist.
struct Seiten : ::testing::Test {
  test::Setupumgebung umgebung;
  test::Meldungsrekorder meldungen;
  test::Shellrekorder shell;
  std::string medium = test::schreibeTestmedium(umgebung.ordner.ordner("medium"));
  std::unique_ptr<setup::Setupablauf> ablauf;

  // SETUP.INI has to be written before the run is built, because a test chooses the first page and
  // the texts through it. With the default CD=0 the wizard opens on the welcome page, with CD=1 on
  // the start page.
  QWizard* starte(const std::string& setupIni = "[START]\nCD=0\n") {
    schreibeDatei(medium + "SETUP.INI", setupIni);
    // make_unique builds the new run before the assignment destroys the old one. A test that
    // starts a second time therefore calls ablauf.reset() first, so that two wizards do not exist
    // side by side.
    ablauf = std::make_unique<setup::Setupablauf>(medium);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot stand in
    // a function that returns a pointer.
    EXPECT_TRUE(ablauf->starten());
    return ablauf->assistent();
  }
  QWizard* assistent() const { return ablauf->assistent(); }
  // Searches only the current page, since the number names repeat: "200" is a line edit on the
  // user page and a push button on the target folder page. The type has to fit as well. If nothing
  // matches the result is null, and the callers use it unchecked, so reach the right page first.
  template <class T = QWidget>
  T* feld(const char* name) const {
    return assistent()->currentPage()->findChild<T*>(QString::fromLatin1(name));
  }
  // Clicks the wizard button as a user would, then runs the pending events, so that the checks
  // after it see the page or the end that the click led to.
  void knopf(QWizard::WizardButton welcher) {
    assistent()->button(welcher)->click();
    QApplication::processEvents();
  }
  // Goes forward with the default entries until the page is reached.
  void bisZu(int seite) {
    // Only moves forward with Next, so a page behind the current one cannot be reached. The loop
    // stops on arrival, before the target page itself is filled in or left. For example,
    // bisZu(Zusammenfassung) has not copied anything yet; the Next after it does.
    while (assistent()->currentId() != seite) {
      const int vorher = assistent()->currentId();
      // The server question shows Next only while box 501 is checked; otherwise it offers Finish.
      if (vorher == CSetupWizard::Serverfrage) feld<QCheckBox>("501")->setChecked(true);
      if (vorher == CSetupWizard::Applikationsserver) feld<QCheckBox>("501")->setChecked(true);
      // This page lets the user go on only with both entries: 600 is the folder the files are
      // copied to, 601 the network path stored in inst.ini. Other tests find this fixed path there
      // again.
      if (vorher == CSetupWizard::Datenordner) {
        feld<QLineEdit>("600")->setText(QString::fromStdString(umgebung.ordner.ordner("geteilt")));
        feld<QLineEdit>("601")->setText(QStringLiteral("\\\\rechner\\geteilt"));
      }
      knopf(QWizard::NextButton);
      // A page that refuses its entries keeps its id, and without this check the loop would run
      // for ever. FAIL leaves only bisZu; the calling test goes on, so its own page check still
      // matters.
      if (assistent()->currentId() == vorher) FAIL() << "stuck on page " << vorher;
    }
  }
  // The target folder setup proposes when the test does not change it. It ends in a slash so that
  // file names can be appended directly.
  std::string ziel() const { return umgebung.heim() + "ZQV/Varnelo_Server_Demo/"; }
  // Asks isHidden instead of isVisible, so the answer depends on whether the control itself was
  // hidden and not on whether its window is on screen.
  bool sichtbar(const char* name) const { return !feld(name)->isHidden(); }
};

}  // namespace

// Both starts must fail before a wizard is used, each with its own text and title. The complete
// list is compared the first time, so a second message for the same fault would show up.
TEST_F(Seiten, OhneProgrammOderSetupIniEndetSetupMitMeldung) {
  fs::remove(medium + "EXE/Varnelo_Server_Demo");
  setup::Setupablauf ohneProgramm(medium);
  EXPECT_FALSE(ohneProgramm.starten());
  EXPECT_TRUE(ohneProgramm.beendet());
  ASSERT_EQ(meldungen.texte, QStringList{QStringLiteral("Setup ist nicht komplett!")});
  EXPECT_EQ(meldungen.titel_.back(), QStringLiteral("Setup"));

  // Puts the program back on the medium and then takes away SETUP.INI, so that the second start
  // gets past the program check and fails at the settings file.
  test::schreibeTestmedium(medium);
  fs::remove(medium + "SETUP.INI");
  setup::Setupablauf ohneIni(medium);
  EXPECT_FALSE(ohneIni.starten());
  EXPECT_EQ(meldungen.texte.back(), QStringLiteral("Installation ist nicht komplett!"));
  EXPECT_EQ(meldungen.titel_.back(), QStringLiteral("Installation"));
}

TEST_F(Seiten, CdEinsOeffnetDieStartseiteMitVideo) {
  starte("[START]\nCD=1\n");
  ASSERT_EQ(assistent()->currentId(), CSetupWizard::Startseite);
  EXPECT_FALSE(ablauf->hintergrund()->hatBild());  // the medium has no background picture: grey
  EXPECT_EQ(assistent()->windowTitle(), QStringLiteral("Varnelo ® Varnelo Server Demo"));
  EXPECT_FALSE(assistent()->button(QWizard::BackButton)->isVisible());

  // The video button has three outcomes, tried in turn on the same page: without a player nothing
  // happens, with a player but no film a message names the film, and with both the player is
  // started. The files are added between the clicks, so the page has to look at the medium at each
  // click.
  auto* video = feld<QPushButton>("100");
  video->click();  // no player: nothing
  EXPECT_TRUE(meldungen.texte.isEmpty());
  schreibeDatei(medium + "Video/scplayer", "#!/bin/sh\n");
  video->click();
  EXPECT_EQ(meldungen.texte, QStringList{QStringLiteral("Die Datei ZQVTEST.SCM ist nicht vorhanden !")});
  EXPECT_EQ(meldungen.titel_.back(), QStringLiteral("Hinweis"));
  schreibeDatei(medium + "Video/ZQVTEST.SCM", "Film");
  video->click();
  EXPECT_EQ(shell.aufrufe.back().toStdString(),
            "Programm " + medium + "Video/scplayer " + medium + "Video/ZQVTEST.SCM /H /S /C");

  // The start page leads on through its own button 200, not through the wizard's Next.
  feld<QPushButton>("200")->click();
  EXPECT_EQ(assistent()->currentId(), CSetupWizard::Willkommen);
  EXPECT_EQ(feld<QLabel>("100")->text(), QStringLiteral("Willkommen zur Varnelo Server Demo Installation."));
}

// Leaving from the start page ends setup at once. Neither the cancel question nor the help may
// appear, unlike a cancel on the welcome page.
TEST_F(Seiten, BeendenAufDerStartseiteFragtNicht) {
  starte("[START]\nCD=1\n");
  feld<QPushButton>("300")->click();
  QApplication::processEvents();
  EXPECT_TRUE(ablauf->beendet());
  EXPECT_TRUE(meldungen.texte.isEmpty());
  EXPECT_FALSE(shell.aufrufe.filter(QStringLiteral("Thema ")).size());
  EXPECT_FALSE(shell.aufrufe.filter(QStringLiteral("Hilfe ")).size());
}

TEST_F(Seiten, AbbrechenFragtUndOeffnetDieHilfedatei) {
  starte();
  // Holds the answers to the coming questions in order. When the list is used up, a question is
  // answered with yes, so the first cancel below is refused and the second one goes through.
  meldungen.antworten = {false};
  knopf(QWizard::CancelButton);
  EXPECT_EQ(meldungen.texte.back(), QStringLiteral("Wollen Sie wirklich Abbrechen ?"));
  EXPECT_FALSE(ablauf->beendet());
  EXPECT_EQ(assistent()->currentId(), CSetupWizard::Willkommen);

  knopf(QWizard::CancelButton);  // Ja
  EXPECT_TRUE(ablauf->beendet());
  // Setup's help "n1.hlp" in its CHM form, at its start topic, in a process of its own.
  EXPECT_EQ(shell.aufrufe.filter(QStringLiteral("Hilfe ")),
            QStringList{QString::fromStdString("Hilfe " + medium + "n1.chm")});
}

// F1 shows the topic of the page on screen; every page has its topic in setup's help.
TEST_F(Seiten, F1ZeigtDieSeiteDerHilfe) {
  starte();
  // Key events go to the widget with the focus, and there is one only while the window is active.
  // The test stops here if the window does not become active, as the F1 results would mean
  // nothing.
  assistent()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(assistent()));
  const QString hilfe = QString::fromStdString(medium + "n1.chm");
  struct Fall {
    int seite;
    const char* thema;
  };
  for (const Fall& fall :
       {Fall{CSetupWizard::Willkommen, "Willkommen.htm"}, Fall{CSetupWizard::Benutzer, "Benutzer.htm"},
        Fall{CSetupWizard::Zielordner, "Zielordner.htm"}}) {
    bisZu(fall.seite);
    // Drops the calls of the earlier page, so that the comparison below sees exactly one call for
    // this F1.
    shell.aufrufe.clear();
    // If no control of the page has the focus, the key goes to the wizard window itself.
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : assistent();
    QTest::keyClick(ziel, Qt::Key_F1);
    EXPECT_EQ(shell.aufrufe,
              QStringList{QStringLiteral("Thema ") + hilfe + QLatin1Char(' ') + QLatin1String(fall.thema)});
  }
  // Goes through the page ids as an unbroken range from the start page to the help files page, so
  // a page added between them is checked too. It needs a topic from hilfeseite() and a file of
  // that name in the source folder, or this loop fails.
  for (int seite = CSetupWizard::Startseite; seite <= CSetupWizard::Hilfedateien; ++seite) {
    const std::string thema = CSetupWizard::hilfeseite(seite).toStdString();
    EXPECT_TRUE(fs::exists(fs::path(VARNELO_QUELLORDNER) / "setup/medium/hilfe" / thema)) << seite << " " << thema;
  }
}

// Every page gives each of its controls (and the wizard's buttons) a letter of its own.
TEST_F(Seiten, JedeSeiteHatEigeneZugriffsbuchstaben) {
  starte();
  // Collects the clashes of all five pages before the one comparison at the end, so a failure
  // lists every clash at once.
  QStringList doppelt;
  for (int seite : {CSetupWizard::Willkommen, CSetupWizard::Benutzer, CSetupWizard::Zielordner, CSetupWizard::Gruppe,
                    CSetupWizard::Zusammenfassung}) {
    bisZu(seite);
    doppelt << test::doppelteBuchstaben(QString::number(seite), test::zugriffstexte(assistent()));
  }
  EXPECT_EQ(doppelt.join('\n').toStdString(), "");
}

// The question is answered with yes by default, so setup ends here just as on the welcome page.
// The difference is that a cancel on the data folder page opens neither the help file nor a topic.
TEST_F(Seiten, AbbrechenAufDenServerseitenOeffnetKeineHilfedatei) {
  starte();
  bisZu(CSetupWizard::Datenordner);
  knopf(QWizard::CancelButton);
  EXPECT_TRUE(ablauf->beendet());
  EXPECT_TRUE(shell.aufrufe.filter(QStringLiteral("Hilfe ")).isEmpty());
  EXPECT_TRUE(shell.aufrufe.filter(QStringLiteral("Thema ")).isEmpty());
}

TEST_F(Seiten, ZusammenfassungZeigtDieEingabenUndFertigAufDemApplikationsserver) {
  umgebung.setze("VARNELO_COMPUTERNAME", "buero1");
  // The group name comes from the entry Gruppe in SETUP.INI and is expected again unchanged in the
  // last line of the summary.
  starte("[Version]\nGruppe=Büro\n");
  bisZu(CSetupWizard::Benutzer);
  feld<QLineEdit>("200")->setText(QStringLiteral("Erika"));
  feld<QLineEdit>("201")->setText(QStringLiteral("Kanzlei"));
  bisZu(CSetupWizard::Zusammenfassung);
  // Each value is followed by one blank before the line end, and the folder stands without its
  // closing slash, so ziel() cannot be used for the comparison.
  EXPECT_EQ(feld<QPlainTextEdit>("100")->toPlainText().toStdString(),
            "Name:\t\tErika \nFirma:\t\tKanzlei \nVerzeichnis:\t" + umgebung.heim() +
                "ZQV/Varnelo_Server_Demo \nGruppenname:\tBüro \n");
  // The label is fetched before the click, because feld() searches the current page and the
  // copying ends on the next one. The pointer stays valid as the page lives on in the wizard.
  auto* kopiere = feld<QLabel>("103");
  knopf(QWizard::NextButton);
  EXPECT_EQ(kopiere->text(), QStringLiteral("Kopiere Datei:"));
  EXPECT_EQ(assistent()->currentId(), CSetupWizard::Abschluss);
  // On the way bisZu fills in the data folder page, which writes the network path to inst.ini.
  bisZu(CSetupWizard::Applikationsserver);
  // Typed as the network path of another computer: stored in that form.
  EXPECT_EQ(ini(ziel() + "inst.ini", "Daten", "Path"), "\\\\rechner\\geteilt");
  meldungen.texte.clear();
  // With box 501 unchecked this page is the last one and Finish can be used. The closing message
  // must then be the only one, which is why the list was cleared.
  feld<QCheckBox>("501")->setChecked(false);
  knopf(QWizard::FinishButton);
  EXPECT_TRUE(ablauf->beendet());
  EXPECT_EQ(meldungen.texte,
            QStringList{QStringLiteral("Die Einstellungen sind gespeichert. Ein Neustart des Systems ist nicht nötig: "
                                       "sie gelten beim nächsten Start des Programms.")});
}

// A user database already in the target is asked about before it is overwritten. The target may
// hold such a file without being refused as an existing installation, because that check looks for
// the program. Answering no keeps the old content, and the copying still runs through to the last
// page.
TEST_F(Seiten, UeberschreibfrageBeiDerBenutzerverwaltung) {
  schreibeDatei(medium + "EXE/Users.mdb", "neu");
  schreibeDatei(ziel() + "Users.mdb", "alt");
  starte();
  bisZu(CSetupWizard::Zusammenfassung);
  // Set only now, right before the copying, so that no question on the way here can use up the
  // answer.
  meldungen.antworten = {false};
  knopf(QWizard::NextButton);
  EXPECT_EQ(assistent()->currentId(), CSetupWizard::Abschluss);
  EXPECT_TRUE(meldungen.texte.contains(QStringLiteral("Möchten Sie die Datei Users.mdb überschreiben ?")));
  EXPECT_EQ(leseDatei(ziel() + "Users.mdb"), "alt");
}

TEST_F(Seiten, BenutzerseitePrueftDenNamenUndSpeichertEineLeereFirmaAlsBlank) {
  starte();
  bisZu(CSetupWizard::Benutzer);
  // An empty name keeps the user on the page. An empty company is accepted further down and stored
  // as one blank.
  feld<QLineEdit>("200")->clear();
  knopf(QWizard::NextButton);
  EXPECT_EQ(assistent()->currentId(), CSetupWizard::Benutzer);
  EXPECT_EQ(meldungen.texte.back(), QStringLiteral("Bitte geben Sie Namen an !"));
  EXPECT_EQ(meldungen.titel_.back(), QStringLiteral("Installation"));

  // Typed beyond the 39 characters that are kept: the field takes no more, and what it
  // shows is what is stored and summed up.
  const QString lang = QStringLiteral("Erika Mustermann-Schulze von der Kanzlei am Marktplatz");
  ASSERT_EQ(lang.size(), 54);
  // Types key by key into both fields. Of the 54 characters the first 39 stay and the last 15 are
  // dropped while typing, so field, file and summary must all show the same 39.
  for (const char* name : {"200", "201"}) {
    feld<QLineEdit>(name)->clear();
    QTest::keyClicks(feld<QLineEdit>(name), lang);
    EXPECT_EQ(feld<QLineEdit>(name)->text(), lang.left(39)) << name;
  }
  knopf(QWizard::NextButton);
  EXPECT_EQ(assistent()->currentId(), CSetupWizard::Zielordner);
  // Both values are in this file as soon as the user page is left, not only after the
  // installation.
  const std::string datei = umgebung.windows() + "m_s.ini";
  EXPECT_EQ(ini(datei, "Setup", "Name"), lang.left(39).toStdString());
  EXPECT_EQ(ini(datei, "Setup", "Firma"), lang.left(39).toStdString());
  bisZu(CSetupWizard::Zusammenfassung);
  EXPECT_TRUE(feld<QPlainTextEdit>("100")->toPlainText().startsWith(QStringLiteral("Name:\t\t") + lang.left(39) +
                                                                    QStringLiteral(" \nFirma:\t\t") + lang.left(39) +
                                                                    QStringLiteral(" \n")))
      << feld<QPlainTextEdit>("100")->toPlainText().toStdString();
  // Three steps back: from the summary over the group and the target folder to the user page.
  knopf(QWizard::BackButton);
  knopf(QWizard::BackButton);
  knopf(QWizard::BackButton);
  ASSERT_EQ(assistent()->currentId(), CSetupWizard::Benutzer);
  feld<QLineEdit>("201")->clear();
  knopf(QWizard::NextButton);
  // The one blank is in the file ("key = value"); the profile rules trim it when read.
  EXPECT_NE(leseDatei(datei).find("Firma =  \n"), std::string::npos) << leseDatei(datei);

  // A second run takes both values from the file.
  schreibeDatei(datei, "[Setup]\nName=Erika Müller\nFirma=Kanzlei Groß\n");
  // Ends the first run before the next one opens, so that the second wizard has to take its values
  // from the file and not from the state of the first.
  ablauf.reset();
  starte();
  bisZu(CSetupWizard::Benutzer);
  EXPECT_EQ(feld<QLineEdit>("200")->text(), QStringLiteral("Erika Müller"));
  EXPECT_EQ(feld<QLineEdit>("201")->text(), QStringLiteral("Kanzlei Groß"));
}

// Checks the folder rules without the dialog. The result zuKurz covers more than short paths: a
// path without a leading slash gives it, and so does one of 100 characters, the slash and 99
// letters. System folders are recognised in any case and without the closing slash, but only as
// whole names: /usr/local/Ziel is refused, /usrdaten/Ziel is not.
TEST_F(Seiten, Zielordnerpruefung) {
  const std::string windows = umgebung.windows();
  struct Fall {
    QString pfad;
    setup::Ordnerpruefung ergebnis;
  } faelle[] = {
      {QStringLiteral("/ab/Ziel"), setup::Ordnerpruefung::gut},
      {QStringLiteral("/a"), setup::Ordnerpruefung::zuKurz},
      {QStringLiteral("ab/Ziel"), setup::Ordnerpruefung::zuKurz},
      {QStringLiteral("/") + QString(99, QLatin1Char('x')), setup::Ordnerpruefung::zuKurz},
      {QString::fromStdString(windows + "Ziel").toUpper(), setup::Ordnerpruefung::systemordner},
      {QString::fromStdString(windows).chopped(1), setup::Ordnerpruefung::systemordner},
      {QStringLiteral("/usr/local/Ziel"), setup::Ordnerpruefung::systemordner},
      {QStringLiteral("/etc"), setup::Ordnerpruefung::systemordner},
      {QStringLiteral("/usrdaten/Ziel"), setup::Ordnerpruefung::gut},
      {QStringLiteral("/ab/Zi*l"), setup::Ordnerpruefung::stern},
      {QStringLiteral("/ab/Ziel?"), setup::Ordnerpruefung::punktOderFrage},
      {QStringLiteral("/ab/Ziel.1"), setup::Ordnerpruefung::punktOderFrage},
  };
  for (const Fall& fall : faelle)
    EXPECT_EQ(setup::pruefeZielordner(fall.pfad), fall.ergebnis) << fall.pfad.toStdString();
}

TEST_F(Seiten, VerzeichnisdialogMachtBlanksZuUnterstrichenUndBleibtBeiFehlern) {
  starte();
  bisZu(CSetupWizard::Zielordner);
  // The target field is read only, looks it and says how to change it.
  auto* zielfeld = feld<QLineEdit>("600");
  EXPECT_TRUE(zielfeld->isReadOnly());
  // The field takes the colour of the window as its background, so it does not look like one that
  // can be typed in.
  EXPECT_EQ(zielfeld->palette().color(QPalette::Base), zielfeld->palette().color(QPalette::Window));
  EXPECT_TRUE(zielfeld->accessibleDescription().contains(QStringLiteral("Verzeichnis")));
  const QString neu = QString::fromStdString(umgebung.pfad("Eigene Programme/Etiketten"));
  // The handler is set up before the click that opens the dialog, since that click returns only
  // after the dialog has closed. Inside, two bad folders are refused with the dialog staying open,
  // and the third entry closes it.
  test::beiDialog([&](QWidget* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("200"));
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("1"));
    // A forbidden character, here the dot, gives the error symbol and the title "Hinweis".
    edit->setText(QStringLiteral("/ab/x.y"));
    ok->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(meldungen.texte.back(), QStringLiteral("Wählen Sie bitte ein anderes Verzeichnis !"));
    EXPECT_EQ(meldungen.titel_.back(), QStringLiteral("Hinweis"));
    EXPECT_EQ(meldungen.symbole.back(), varnelo::platform::Meldungsdienst::Symbol::Fehler);
    // A folder below the Windows folder, written in small letters to show that case does not
    // matter. The text is the same as before, but title and symbol differ, so both are checked.
    edit->setText(QString::fromStdString(umgebung.windows()).toLower() + QStringLiteral("x"));
    ok->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(meldungen.texte.back(), QStringLiteral("Wählen Sie bitte ein anderes Verzeichnis !"));
    EXPECT_EQ(meldungen.titel_.back(), QStringLiteral("Installation"));
    EXPECT_EQ(meldungen.symbole.back(), varnelo::platform::Meldungsdienst::Symbol::Information);
    edit->setText(neu);
    ok->click();
  });
  feld<QPushButton>("200")->click();
  // replace() changes the string it is called on, so it works on a copy of neu. "Eigene Programme"
  // has to arrive as "Eigene_Programme".
  EXPECT_EQ(feld<QLineEdit>("600")->text(), QString(neu).replace(QLatin1Char(' '), QLatin1Char('_')));

  // "~" stands for the home folder, without a beep.
  for (const auto& [getippt, ordner] : {std::pair{"~/Etiketten/Büro", umgebung.heim() + "Etiketten/Büro"},
                                        std::pair{"~", umgebung.heim().substr(0, umgebung.heim().size() - 1)}}) {
    test::beiDialog([&](QWidget* dialog) {
      dialog->findChild<QLineEdit*>(QStringLiteral("200"))->setText(QString::fromUtf8(getippt));
      dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
      EXPECT_FALSE(dialog->isVisible()) << getippt;
      // Closes the dialog with its other button if the entry was refused. Otherwise a failed check
      // would leave the click below waiting for a dialog nobody closes.
      if (dialog->isVisible()) dialog->findChild<QPushButton*>(QStringLiteral("2"))->click();
    });
    feld<QPushButton>("200")->click();
    EXPECT_EQ(feld<QLineEdit>("600")->text().toStdString(), ordner);
  }
  // The last entry was "~" alone, so the state must now hold the home folder without its closing
  // slash, the same as the field shows.
  EXPECT_EQ(ablauf->zustand()->zielOrdner, umgebung.heim().substr(0, umgebung.heim().size() - 1));
}

TEST_F(Seiten, VorhandeneInstallationWirdAbgewiesen) {
  starte();
  bisZu(CSetupWizard::Zielordner);
  // The program is put into the target only after the page is open, so the refusal has to come
  // from the check at Next.
  schreibeDatei(ziel() + "Varnelo_Server_Demo", "alt");
  knopf(QWizard::NextButton);
  EXPECT_EQ(assistent()->currentId(), CSetupWizard::Zielordner);
  EXPECT_EQ(meldungen.texte.back(),
            QStringLiteral("Es wurde eine vorhandene Insatalltion gefunden!\nDiese Version ist keine Update-Version!\n"
                           "Bitte wählen Sie ein anderes Verzeichns!"));
  EXPECT_EQ(meldungen.titel_.back(), QStringLiteral("Hinweis"));
  EXPECT_EQ(meldungen.symbole.back(), varnelo::platform::Meldungsdienst::Symbol::Fehler);
}

// The limits of the group name: "ab" is refused without a message, the dialog just stays open. Of
// 60 typed letters the field takes 50, and OK keeps 49 of them.
TEST_F(Seiten, GruppennameMindestensDreiHoechstensNeunundvierzigZeichen) {
  starte("[Version]\nGruppe=Büro\n");
  bisZu(CSetupWizard::Gruppe);
  EXPECT_EQ(feld<QLabel>("601")->text(), QStringLiteral("Büro"));
  test::beiDialog([&](QWidget* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("200"));
    edit->setText(QStringLiteral("ab"));
    dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
    EXPECT_TRUE(dialog->isVisible());
    edit->setText(QString(60, QLatin1Char('g')));
    EXPECT_EQ(edit->text().size(), 50);
    dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
  feld<QPushButton>("201")->click();
  EXPECT_EQ(feld<QLabel>("601")->text(), QString(49, QLatin1Char('g')));
  EXPECT_TRUE(meldungen.texte.isEmpty());
}

TEST_F(Seiten, AbschlussseiteZeigtKnoepfeNachDemMedium) {
  // An HP entry that is no web address, no start.chm and no video section: the buttons for these
  // stay hidden. The entry Desktop names the launcher on the desktop.
  starte("[DB]\nHP=x\n[Version]\nDesktop=Etiketten\n");
  bisZu(CSetupWizard::Abschluss);
  EXPECT_FALSE(sichtbar("1036"));
  EXPECT_FALSE(sichtbar("1037"));
  EXPECT_FALSE(sichtbar("1038"));
  EXPECT_FALSE(sichtbar("1030"));
  EXPECT_EQ(feld<QLabel>("1040")->text(), QStringLiteral("Etiketten"));
  EXPECT_TRUE(fs::exists(umgebung.desktop() + "Etiketten.desktop"));
  EXPECT_FALSE(assistent()->button(QWizard::BackButton)->isVisible());

  ablauf.reset();
  schreibeDatei(medium + "start.chm", "ITSF");
  // The first run has installed the program, and a target that holds it is refused. Without
  // clearing it the second run would be stuck on the target folder page.
  fs::remove_all(ziel());
  starte("[DB]\nHP=https://example.org/engine\n[VideoHilfe]\nINI=1\n");
  bisZu(CSetupWizard::Abschluss);
  EXPECT_TRUE(sichtbar("1036"));
  EXPECT_TRUE(sichtbar("1038"));
  EXPECT_TRUE(sichtbar("1030"));
  // The picture beside the video notes is drawn, not an empty place.
  const QImage videoBild = feld<QLabel>("1033")->pixmap().toImage();
  ASSERT_FALSE(videoBild.isNull());
  // The picture must be of a real size, opaque in the middle and transparent at the very corner.
  // An empty or fully transparent picture would fail here.
  EXPECT_GE(videoBild.width(), 100);
  EXPECT_EQ(videoBild.pixelColor(videoBild.width() / 2, videoBild.height() / 2).alpha(), 255);
  EXPECT_EQ(videoBild.pixelColor(0, 0).alpha(), 0);  // rounded corner
  feld<QPushButton>("1036")->click();
  feld<QPushButton>("1038")->click();
  EXPECT_TRUE(shell.aufrufe.contains(QStringLiteral("Adresse https://example.org/engine")));
  EXPECT_TRUE(shell.aufrufe.contains(QString::fromStdString("Thema " + medium + "start.chm Erste_Schritte.htm")));
  EXPECT_EQ(ini(ziel() + "ZQVSYS/Varnelo_Server_Demo.ini", "VideoHilfe", "Path"), ziel());

  // Anything but a web address is not handed to the desktop.
  ablauf.reset();
  fs::remove_all(ziel());
  // Forgets the web address opened in the run before, which would otherwise be found by the check
  // below.
  shell.aufrufe.clear();
  starte("[DB]\nHP=file:///etc/passwd\n");
  bisZu(CSetupWizard::Abschluss);
  // click() also works on a hidden button, so the check holds whether or not the page shows it for
  // such an entry.
  feld<QPushButton>("1036")->click();
  EXPECT_TRUE(shell.aufrufe.filter(QStringLiteral("Adresse")).isEmpty());
}

TEST_F(Seiten, DatenordnerKopiertUndVerlangtDenNetzpfad) {
  // This name becomes the first part of the network paths for shares of this computer.
  umgebung.setze("VARNELO_COMPUTERNAME", "buero1");
  const std::string freigegeben = umgebung.ordner.ordner("server/daten");
  // The share name in brackets, not the folder name, goes into the network path: the folder is
  // server/daten, the path says Daten.
  schreibeDatei(umgebung.pfad("smb.conf"),
                "[global]\nworkgroup = BUERO\n[drucker]\npath = /var/spool\nprintable = yes\n"
                "[Daten]\npath = " +
                    freigegeben + "\n");
  umgebung.setze("VARNELO_SAMBA_KONFIGURATION", umgebung.pfad("smb.conf"));
  // Points to a path this test does not create, so the shares come from the smb.conf above.
  umgebung.setze("VARNELO_SAMBA_BENUTZERFREIGABEN", umgebung.pfad("keine"));
  starte();
  bisZu(CSetupWizard::Datenordner);
  EXPECT_TRUE(assistent()->button(QWizard::BackButton)->isVisible());

  knopf(QWizard::NextButton);
  EXPECT_EQ(meldungen.texte.back(), QStringLiteral("Bitte geben Sie ein Verzeichnis an !"));

  // A folder of another computer's mounted share is a network path already: the network
  // field names that share, and the browse does not write it.
  const std::string eingebunden = umgebung.ordner.ordner("netz/dateiserver/Etiketten/2024");
  // The folder the next browse will return. It has to be queued before the click, because the
  // recorder stands in for the folder dialog.
  shell.ordner.push_back(QString::fromStdString(eingebunden));
  feld<QPushButton>("200")->click();
  EXPECT_EQ(feld<QLineEdit>("600")->text().toStdString(), eingebunden);
  // Below the network root the first folder is the computer and the second the share:
  // dateiserver/Etiketten/2024 becomes \\dateiserver\Etiketten\2024.
  EXPECT_EQ(feld<QLineEdit>("601")->text(), QStringLiteral("\\\\dateiserver\\Etiketten\\2024"));
  EXPECT_EQ(ini(ziel() + "inst.ini", "Daten", "Path"), "<fehlt>");

  // A folder in a share of this computer: its network path, written at once, in the form
  // every computer of the network reads.
  shell.ordner.push_back(QString::fromStdString(freigegeben + "Varnelo"));
  feld<QPushButton>("200")->click();
  EXPECT_EQ(feld<QLineEdit>("601")->text(), QStringLiteral("\\\\buero1\\Daten\\Varnelo"));
  EXPECT_EQ(ini(ziel() + "inst.ini", "Daten", "Path"), "\\\\buero1\\Daten\\Varnelo");

  // A folder that no share holds: no path that points nowhere, the user is told.
  const std::string ungeteilt = umgebung.ordner.ordner("lokal/Etiketten");
  meldungen.texte.clear();
  shell.ordner.push_back(QString::fromStdString(ungeteilt));
  feld<QPushButton>("200")->click();
  EXPECT_EQ(feld<QLineEdit>("600")->text().toStdString(), ungeteilt);
  EXPECT_EQ(feld<QLineEdit>("601")->text(), QString());
  ASSERT_EQ(meldungen.texte.size(), 1);
  EXPECT_EQ(meldungen.texte[0].toStdString(),
            "Der Ordner " + ungeteilt +
                " liegt in keiner Freigabe dieses Computers und ist von den anderen Computern aus nicht zu "
                "erreichen.\nBitte wählen Sie einen freigegebenen Ordner oder geben Sie den Netzwerkpfad selbst ein.");
  EXPECT_EQ(meldungen.titel_.back(), QStringLiteral("Hinweis"));
  // The field was emptied, but the file keeps the path of the last folder that did lie in a share.
  EXPECT_EQ(ini(ziel() + "inst.ini", "Daten", "Path"), "\\\\buero1\\Daten\\Varnelo");
  // Goes back to the shared folder, so that the copying below has a target inside it.
  shell.ordner.push_back(QString::fromStdString(freigegeben + "Varnelo"));
  feld<QPushButton>("200")->click();

  // Next copies first and checks the network path afterwards. With the path empty the files are
  // therefore already there, both messages appear in this order, and the page stays.
  feld<QLineEdit>("601")->clear();
  meldungen.texte.clear();
  knopf(QWizard::NextButton);
  EXPECT_EQ(meldungen.texte,
            (QStringList{QStringLiteral("Dateien wurden kopiert!"), QStringLiteral("Bitte machen Sie eine Eingabe!")}));
  EXPECT_EQ(leseDatei(freigegeben + "Varnelo/Kestra/K1680.mdb"), "Format");
  EXPECT_EQ(assistent()->currentId(), CSetupWizard::Datenordner);

  // Files already there stay; nothing new is copied, so no success message.
  schreibeDatei(freigegeben + "Varnelo/Marken.mdb", "geändert");
  meldungen.texte.clear();
  knopf(QWizard::NextButton);
  EXPECT_EQ(meldungen.texte, QStringList{QStringLiteral("Bitte machen Sie eine Eingabe!")});
  EXPECT_EQ(leseDatei(freigegeben + "Varnelo/Marken.mdb"), "geändert");

  feld<QLineEdit>("601")->setText(QStringLiteral("\\\\server\\daten"));
  knopf(QWizard::NextButton);
  EXPECT_EQ(assistent()->currentId(), CSetupWizard::Applikationsserver);
  // A typed path of another computer is stored as typed.
  EXPECT_EQ(ini(ziel() + "inst.ini", "Daten", "Path"), "\\\\server\\daten");
}

TEST_F(Seiten, HilfedateienKopierenUndLeererNetzpfadMitJa) {
  starte();
  bisZu(CSetupWizard::Hilfedateien);
  // Written after the installation and into the target, because the help files are copied from
  // there. The second name has its ending in capitals and must be found as well.
  schreibeDatei(ziel() + "Varnelo.chm", "ITSF");
  schreibeDatei(ziel() + "e1.CHM", "ITSF");
  // No folder is chosen yet, so the copy button only asks for one.
  feld<QPushButton>("201")->click();
  EXPECT_EQ(meldungen.texte.back(), QStringLiteral("Bitte geben Sie ein Verzeichnis an !"));
  const std::string lokal = umgebung.ordner.ordner("hilfe");
  shell.ordner.push_back(QString::fromStdString(lokal));
  feld<QPushButton>("200")->click();
  feld<QPushButton>("201")->click();
  EXPECT_EQ(meldungen.texte.back(), QStringLiteral("Dateien wurden kopiert!"));
  EXPECT_TRUE(fs::exists(lokal + "Varnelo.chm"));
  EXPECT_TRUE(fs::exists(lokal + "e1.CHM"));

  // The help folder in a folder of no share: said so, the network path stays empty.
  EXPECT_EQ(meldungen.texte.filter(QStringLiteral("liegt in keiner Freigabe")).size(), 1);
  EXPECT_EQ(feld<QLineEdit>("601")->text(), QString());
  // A folder of another computer's share, where this computer mounts it.
  const std::string eingebunden = umgebung.ordner.ordner("netz/dateiserver/Hilfe/Varnelo");
  shell.ordner.push_back(QString::fromStdString(eingebunden));
  feld<QPushButton>("200")->click();
  EXPECT_EQ(feld<QLineEdit>("600")->text().toStdString(), eingebunden);
  EXPECT_EQ(feld<QLineEdit>("601")->text(), QStringLiteral("\\\\dateiserver\\Hilfe\\Varnelo"));

  feld<QLineEdit>("601")->clear();
  // Finishing with an empty network path asks first. The first answer, no, keeps setup open; the
  // second question gets the default yes, and the entry is stored empty.
  meldungen.antworten = {false};
  knopf(QWizard::FinishButton);
  EXPECT_FALSE(ablauf->beendet());
  knopf(QWizard::FinishButton);
  EXPECT_TRUE(ablauf->beendet());
  EXPECT_EQ(ini(ziel() + "inst.ini", "CHM", "Path"), "");
}

// The box switches the buttons at once, without leaving the page: unchecked means Finish, checked
// means Next. bisZu relies on this to get past the page.
TEST_F(Seiten, ServerfrageSchaltetZwischenWeiterUndFertig) {
  starte();
  bisZu(CSetupWizard::Serverfrage);
  EXPECT_TRUE(assistent()->button(QWizard::FinishButton)->isVisible());
  EXPECT_FALSE(assistent()->button(QWizard::NextButton)->isVisible());
  feld<QCheckBox>("501")->setChecked(true);
  EXPECT_FALSE(assistent()->button(QWizard::FinishButton)->isVisible());
  EXPECT_TRUE(assistent()->button(QWizard::NextButton)->isVisible());
}

TEST_F(Seiten, JedesBedienelementTraegtEinenSchlichtenNamen) {
  // Starts on the start page because bisZu only goes forward and the last loop of this test begins
  // there.
  starte("[START]\nCD=1\n");
  auto pruefe = [](QWidget* fenster) {
    for (QWidget* element : fenster->findChildren<QWidget*>()) {
      // Only controls the user operates are held to this rule: buttons, line edits and text boxes.
      // Labels and containers are passed over.
      if (!qobject_cast<QAbstractButton*>(element) && !qobject_cast<QLineEdit*>(element) &&
          !qobject_cast<QPlainTextEdit*>(element))
        continue;
      const QString name = element->accessibleName();
      EXPECT_FALSE(name.isEmpty()) << fenster->objectName().toStdString() << "/" << element->objectName().toStdString();
      // The mark for the access letter and the tab belong to the screen text and would disturb a
      // name that is read aloud.
      EXPECT_FALSE(name.contains(QLatin1Char('&')) || name.contains(QLatin1Char('\t'))) << name.toStdString();
    }
  };
  // Every control named, every text heard as it stands on screen.
  auto gehoert = [](QWidget* fenster) {
    EXPECT_EQ(test::ohneKlarenNamen(fenster).join(QStringLiteral("; ")).toStdString(), "")
        << fenster->objectName().toStdString();
    EXPECT_EQ(test::andersBenannteTexte(fenster).join(QStringLiteral("; ")).toStdString(), "")
        << fenster->objectName().toStdString();
  };
  // Also covers pages not shown yet, so the names have to be set when a page is built and not when
  // it opens.
  for (int id : assistent()->pageIds()) pruefe(assistent()->page(id));
  for (auto knopf : {QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton, QWizard::CancelButton})
    EXPECT_FALSE(assistent()->button(knopf)->accessibleName().isEmpty());
  setup::CVerzeichnisDialog verzeichnis(QStringLiteral("/ab"), nullptr);
  pruefe(&verzeichnis);
  gehoert(&verzeichnis);
  setup::CGruppennameDialog gruppe(QStringLiteral("Büro"), nullptr);
  pruefe(&gruppe);
  gehoert(&gruppe);

  // Each page as it is shown, the user and server pages with their values filled in.
  for (int seite = CSetupWizard::Startseite; seite <= CSetupWizard::Hilfedateien; ++seite) {
    bisZu(seite);
    if (seite == CSetupWizard::Benutzer) feld<QLineEdit>("200")->setText(QStringLiteral("Erika"));
    // Browsing to a mounted share fills both the folder and the network field without a message,
    // so the page is checked with real values in it.
    if (seite == CSetupWizard::Datenordner || seite == CSetupWizard::Hilfedateien) {
      shell.ordner.push_back(QString::fromStdString(umgebung.ordner.ordner("netz/dateiserver/Etiketten")));
      feld<QPushButton>("200")->click();
    }
    gehoert(assistent()->currentPage());
  }
}

// The message boxes themselves, as setup and the uninstaller show them: the icon each names.
TEST(Meldungsfenster, ZeigenDasGenannteSymbol) {
  using S = varnelo::platform::Meldungsdienst::Symbol;
  for (const auto& [symbol, icon] :
       {std::pair{S::Fehler, QMessageBox::Critical}, std::pair{S::Ausrufezeichen, QMessageBox::Warning},
        std::pair{S::Information, QMessageBox::Information}}) {
    // Each symbol is tried as a plain message and as a question, since the two are shown by
    // different calls.
    for (bool frage : {false, true}) {
      // If no box appears the value stays at NoIcon, which none of the rows expects.
      QMessageBox::Icon gezeigt = QMessageBox::NoIcon;
      QString text;
      test::beiDialog([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_TRUE(box);
        gezeigt = box->icon();
        text = box->text();
        // Closing the box lets the waiting call return. No must come back as false from the
        // question; the message has only its Ok.
        box->button(frage ? QMessageBox::No : QMessageBox::Ok)->click();
      });
      if (frage)
        EXPECT_FALSE(varnelo::platform::meldungen().frageMit(QStringLiteral("Frage"), QStringLiteral("Titel"), symbol));
      else varnelo::platform::meldungen().meldeMit(QStringLiteral("Meldung"), QStringLiteral("Titel"), symbol);
      EXPECT_EQ(gezeigt, icon) << static_cast<int>(symbol) << frage;
      EXPECT_EQ(text, frage ? QStringLiteral("Frage") : QStringLiteral("Meldung"));
    }
  }
}

TEST(Netzpfad, FreigabenDesRechners) {
  test::Setupumgebung umgebung;
  umgebung.setze("VARNELO_NETZWERKWURZEL", "/mnt");
  // Chosen so that a plain comparison of beginnings would go wrong: "/srv/Dat" comes first and is
  // also the start of "/srv/Daten". One folder ends in a slash and the other does not, which must
  // make no difference.
  const std::vector<varnelo::platform::Freigabe> freigaben = {{"Dat", "/srv/Dat"}, {"Daten", "/srv/Daten/"}};
  const std::optional<std::string> rechner = "buero1";
  using E = setup::Netzzuordnung::Ergebnis;
  struct Fall {
    const char* ordner;
    std::vector<platform::Freigabe> freigaben;
    E ergebnis;
    const char* pfad;
  } faelle[] = {
      // the share's folder itself, and a folder below it
      {"/srv/Daten", freigaben, E::gefunden, "\\\\buero1\\Daten"},
      {"/srv/Daten/Etiketten/2024/", freigaben, E::gefunden, "\\\\buero1\\Daten\\Etiketten\\2024"},
      // a share of the whole drive: the rest follows after one backslash
      {"/home/u/Etiketten", {{"Ganz", "/"}}, E::gefunden, "\\\\buero1\\Ganz\\home\\u\\Etiketten"},
      // "Dat" is only the beginning of "Daten": it does not hold the folder
      {"/srv/Daten/x", {{"Dat", "/srv/Dat"}}, E::keineFreigabe, ""},
      {"/home/u/Etiketten", freigaben, E::keineFreigabe, ""},
      // already network paths: typed, or another computer's share where it is mounted
      {"\\\\server\\frei\\x", freigaben, E::gefunden, "\\\\server\\frei\\x"},
      {"/mnt/server/frei/x/", freigaben, E::gefunden, "\\\\server\\frei\\x"},
      {"/mnt/server/frei", freigaben, E::gefunden, "\\\\server\\frei"},
      {"/mnt/server", freigaben, E::keineFreigabe, ""},
  };
  // Traced for one row: "/srv/Daten/Etiketten/2024/" lies in the share Daten, the rest is
  // Etiketten/2024, and with the computer name this gives \\buero1\Daten\Etiketten\2024, without a
  // closing backslash. "/mnt/server" names a computer but no share, so it has no network path, and
  // the path stays empty.
  for (const Fall& fall : faelle) {
    const setup::Netzzuordnung zuordnung = setup::netzpfad(fall.ordner, rechner, fall.freigaben);
    EXPECT_EQ(zuordnung.ergebnis, fall.ergebnis) << fall.ordner;
    EXPECT_EQ(zuordnung.pfad, fall.pfad) << fall.ordner;
  }
  // A folder in a share of this computer needs the computer name for its path. Without one the
  // result says so, instead of reporting that no share was found.
  EXPECT_EQ(setup::netzpfad("/srv/Daten", std::nullopt, freigaben).ergebnis, E::keinComputername);
}
