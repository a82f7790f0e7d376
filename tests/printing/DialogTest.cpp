// The print dialogs driven like a user, headless: the label list, one printer dialog per
// label type, the start-position messages, PDF output read back, the remembered printer, and
// the calibration dialog writing drgb.lib.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <optional>

#include "Druckdaten.h"
#include "platform/desktop/Betriebssystem.h"
#include "platform/drucker/Drucker.h"
#include "platform/kern/Ini.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "printing/dialoge/CDrucken.h"
#include "printing/dialoge/CDruckerdialog.h"
#include "printing/dialoge/CDruckerjustierung.h"
#include "printing/dialoge/CJustierungsdrucker.h"
#include "printing/dialoge/Druckerauswahl.h"
#include "printing/dialoge/Pdfdatei.h"
#include "printing/dialoge/Seitenansicht.h"
#include "printing/model/Justierungsspeicher.h"
#include "printing/model/Massstabsspeicher.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "tests/support/Dateien.h"
#include "tests/support/Programmordner.h"
#include "tests/support/Testdateien.h"
#include "tests/support/Zugaenglichkeit.h"

namespace varnelo::test {
namespace {

// Looks a control up by object name, which for the numbered controls of these dialogs is their
// number, and by type: a label where a line edit is asked for counts as missing. It uses EXPECT_NE
// because gtest's fatal assertions compile just in functions returning void; the failure names the
// number.
template <typename T>
T* control(QWidget* dialog, const char* nummer) {
  T* c = dialog->findChild<T*>(QString::fromLatin1(nummer));
  EXPECT_NE(c, nullptr) << nummer;
  return c;
}

// click() runs the button's handler before it returns, including any modal dialog the handler
// opens. Whatever should answer such a dialog has to be registered with beiDialog() or
// speichereUnter() before this call. A disabled button ignores the click.
void klicke(QWidget* dialog, const char* nummer) { control<QPushButton>(dialog, nummer)->click(); }

// Picks the PDF printer by its listed text, string 4104. If the list lacked that text, findText()
// would give -1 and the box would be left without a selection.
void waehlePdf(QWidget* dialog) {
  auto* liste = control<QComboBox>(dialog, "1139");
  liste->setCurrentIndex(liste->findText(platform::zeichenkette(4104)));
}

// The next file dialog is answered with this file, typed into its name field as a user
// would. selectFile() is no answer: it leaves the name field alone once the field has the
// focus, and whether the window was activated by then is a matter of timing.
void speichereUnter(const std::string& datei) {
  // The handler runs later, when a click opens the file dialog, long after this function has
  // returned; that is why the path is captured by value. The second function picks the dialog
  // meant, so a printer dialog already open is not taken for it.
  beiDialog(
      [datei](QWidget* w) {
        auto* wahl = qobject_cast<QFileDialog*>(w);
        // The object name of the name field in Qt's own file dialog; a native dialog has no such
        // child widget.
        auto* name = wahl->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
          ADD_FAILURE() << "file dialog without name field";
          // Closes the dialog even in the failure case, since its modal loop would otherwise keep
          // the test waiting.
          wahl->reject();
          return;
        }
        name->setText(QString::fromStdString(datei));
        static_cast<QDialog*>(wahl)->accept();  // QFileDialog::accept checks the name
      },
      [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; });
}

// Every test starts with the PDF printer as the current one, so the results do not hang on which
// printers the machine has. The messages a dialog shows are collected in meldungen_ in the order
// they appear, and the tests compare them by index.
class Druckdialoge : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    platform::setzeAktuellenDruckertext(druckertext(*platform::findeDrucker(platform::pdfDruckerName)));
  }
  // Makes a document whose first `beschriftet` labels carry the name and a number from one in
  // their first field: "Vier" with 4 gives "Vier1" to "Vier4". The tests find labels in the PDF by
  // these words.
  std::unique_ptr<editor::CKelvoDoc> dokument(const std::string& datei, const std::string& name, int spalten,
                                              int zeilen, int beschriftet) {
    // A second document on the same file shares the format written for the first; its spalten and
    // zeilen then have no effect. Two documents of one label type are made this way.
    if (!std::filesystem::exists(pfad(datei))) legeFormatAn(pfad(datei), gitterFormat(name, spalten, zeilen));
    auto d = leeresDokument(pfad(datei));
    for (int i = 0; i < beschriftet; ++i) beschrifte(*d, i, 0, name + std::to_string(i + 1));
    return d;
  }
};

// Zeta gives two rows, as its third label is a template, and alpha gives one. Numbers follow the
// order of the documents passed in, so zeta holds 1 and 2 and alpha 3, although alpha is listed
// first.
TEST_F(Druckdialoge, ListeZeigtDruckbareSchilderNachFormatSortiert) {
  auto zeta = dokument("Z.mdb", "Zeta", 2, 2, 3);
  // The line break must not break the row: carriage return and line feed each become one space,
  // hence the two spaces expected in column 6.
  zeta->Aufkleber[1].Felder[1].Text = "Ordner\r\nzwei";
  zeta->Aufkleber[2].IstVorlage = 1;  // a format template is never printed
  auto alpha = dokument("A.mdb", "alpha", 1, 2, 1);
  printing::CDrucken dialog({zeta.get(), alpha.get()});
  QTreeWidget* liste = control<QTreeWidget>(&dialog, "1004");
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Schilder drucken"));
  ASSERT_EQ(liste->columnCount(), 14);
  EXPECT_EQ(liste->headerItem()->text(2), QStringLiteral("Nr"));
  EXPECT_TRUE(liste->isColumnHidden(0) && liste->isColumnHidden(1) && liste->isColumnHidden(3));
  ASSERT_EQ(liste->topLevelItemCount(), 3);
  // Fetches the item anew on each call, because sorting moves items to other rows.
  auto zeile = [&](int i) { return liste->topLevelItem(i); };
  EXPECT_EQ(zeile(0)->text(4), QStringLiteral("alpha")) << "sorted without regard to case";
  EXPECT_EQ(zeile(0)->text(2), QStringLiteral("3")) << "numbered in filling order";
  EXPECT_EQ(zeile(1)->text(2), QStringLiteral("1"));
  EXPECT_EQ(zeile(2)->text(6), QStringLiteral("Ordner  zwei"));
  EXPECT_EQ(zeile(2)->text(1), QStringLiteral("1"));
  EXPECT_EQ(zeile(1)->text(0), QStringLiteral("-1"));
  EXPECT_EQ(zeile(1)->text(3), QString::fromStdString(pfad("Z.mdb")));

  // Any header sorts by format name, ascending, also a second time.
  liste->sortItems(2, Qt::DescendingOrder);
  // The list was just sorted by number, descending, so the clicks have something to undo. Two
  // clicks are needed because an ordinary Qt header turns the order round on the second one. The
  // header's viewport receives the mouse, five pixels into the section.
  for (int i = 0; i < 2; ++i)
    QTest::mouseClick(liste->header()->viewport(), Qt::LeftButton, {},
                      QPoint(liste->header()->sectionPosition(2) + 5, 5));
  EXPECT_EQ(zeile(0)->text(4), QStringLiteral("alpha"));
  // This row tells whether the click sorted: by descending number the rows would be 3, 2, 1, with
  // alpha on top in either case, but number 2 in this place.
  EXPECT_EQ(zeile(1)->text(2), QStringLiteral("1"));

  // Nothing is selected yet, so OK answers with message 1000 instead of opening a printer dialog.
  klicke(&dialog, "1");
  ASSERT_EQ(meldungen_.texte.size(), 1);
  EXPECT_EQ(meldungen_.texte[0], platform::zeichenkette(1000));
  klicke(&dialog, "1039");
  EXPECT_EQ(liste->selectedItems().size(), 3);
}

// Selected rows keep their text readable on the system's highlight colour, after "Alle" and
// after moving with the arrow keys, with the focus in the list or elsewhere.
TEST_F(Druckdialoge, MarkierteZeilenBleibenLesbar) {
  auto d = dokument("M.mdb", "Markiert", 2, 2, 4);
  printing::CDrucken dialog({d.get()});
  dialog.show();
  dialog.activateWindow();
  // Focus and key presses reach the list reliably once the window is active, so the test stops
  // here if it never becomes so.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QTreeWidget* liste = control<QTreeWidget>(&dialog, "1004");
  // Looks at selected rows and skips the others, so it would pass with nothing selected. The
  // number of selected rows is therefore asserted before the checks after "Alle" and after the
  // arrow keys.
  auto pruefe = [&](const char* fall) {
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
      if (!liste->topLevelItem(i)->isSelected()) continue;
      const Markierungsbild bild = markierteZelle(liste, liste->indexFromItem(liste->topLevelItem(i), 4));
      EXPECT_GT(bild.anteilMarkierung, 0.5) << fall << " row " << i << ": the highlight colour shows";
      EXPECT_GT(bild.textpunkte, 10) << fall << " row " << i << ": the text stands out from the highlight";
    }
  };
  klicke(&dialog, "1039");
  ASSERT_EQ(liste->selectedItems().size(), 4);
  pruefe("Alle");
  control<QPushButton>(&dialog, "1")->setFocus();
  pruefe("Alle, focus on OK");
  liste->setFocus();
  // Two steps down from the first row reach index 2, and a plain arrow key selects the row it
  // lands on alone, so four selected rows become one.
  QTest::keyClick(liste, Qt::Key_Down);
  QTest::keyClick(liste, Qt::Key_Down);
  ASSERT_EQ(liste->selectedItems().size(), 1);
  EXPECT_EQ(liste->currentItem(), liste->topLevelItem(2));
  pruefe("arrow keys");
  // Both helpers return a list of findings. Comparing the joined text with an empty one makes a
  // failure print the findings themselves.
  EXPECT_EQ(ohneKlarenNamen(&dialog).join(QStringLiteral(" | ")).toStdString(), "");
  EXPECT_EQ(listenMitTabInnen(&dialog).join(QStringLiteral(" | ")).toStdString(), "");
}

// The PDF file dialog starts in the folder of the last PDF, else in the documents folder, else
// in the home folder, never in the program folder; the chosen folder is remembered per computer.
TEST_F(Druckdialoge, PdfDateiwahlBeginntImZuletztGenutztenOrdner) {
  // Sets an environment variable for the length of the test and puts the old state back in its
  // destructor, also when an assertion leaves the test early. A variable that did not exist before
  // is removed again rather than left empty.
  struct Variable {
    const char* name;
    std::optional<std::string> alt;
    Variable(const char* n, const std::string& wert) : name(n) {
      // The old value is copied into a string, because the pointer from getenv() may no longer
      // hold once setenv() has changed the variable.
      if (const char* v = std::getenv(n)) alt = v;
      ::setenv(n, wert.c_str(), 1);
    }
    ~Variable() { alt ? ::setenv(name, alt->c_str(), 1) : ::unsetenv(name); }
  };
  for (const char* o : {"heim/konfiguration", "heim/Dokumente", "ausgabe"})
    std::filesystem::create_directories(pfad(o));
  Variable heim("HOME", pfad("heim"));
  Variable konfiguration("XDG_CONFIG_HOME", pfad("heim/konfiguration"));
  Variable dokumente("XDG_DOCUMENTS_DIR", pfad("heim/Dokumente"));
  const std::string einstellungen = editor::anwendung().einstellungsDatei();

  // Runs one round of the file dialog and returns the folder it opened in, with a closing slash to
  // match the pfad() values. An empty answer cancels; otherwise the answer is chosen and must come
  // back as the printer's output file.
  auto frage = [&](const std::string& antwort) {
    QString start;
    beiDialog(
        [&](QWidget* w) {
          auto* wahl = qobject_cast<QFileDialog*>(w);
          // Read before selectFile(), which moves the dialog to the folder of the file it is
          // given.
          start = wahl->directory().absolutePath() + QLatin1Char('/');
          if (antwort.empty()) return static_cast<QDialog*>(wahl)->reject();
          wahl->selectFile(QString::fromStdString(antwort));
          static_cast<QDialog*>(wahl)->accept();
        },
        [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; });
    QPrinter drucker;
    const bool gewaehlt = printing::fragePdfDatei(drucker, QStringLiteral("Etikett.pdf"), nullptr);
    EXPECT_EQ(gewaehlt, !antwort.empty());
    if (gewaehlt) {
      EXPECT_EQ(drucker.outputFileName().toStdString(), antwort);
    }
    return start.toStdString();
  };
  EXPECT_EQ(frage(""), pfad("heim/Dokumente/")) << "nothing remembered: the documents folder";
  // The default value comes back just when the key is absent, so this tells an entry never written
  // from one written empty.
  EXPECT_EQ(platform::iniLesen("Path", "PDF", "<fehlt>", platform::iniPuffer, einstellungen), "<fehlt>")
      << "cancel remembers nothing";
  // This round still opens in the documents folder, since the cancelled one left no entry.
  // Accepting it stores the folder of the chosen file, not the file, and the next round starts
  // there.
  EXPECT_EQ(frage(pfad("ausgabe/Etikett.pdf")), pfad("heim/Dokumente/"));
  EXPECT_EQ(platform::iniLesen("Path", "PDF", "", platform::iniPuffer, einstellungen), pfad("ausgabe/"));
  EXPECT_EQ(frage(""), pfad("ausgabe/")) << "the folder used last";

  // From here on the rounds are all cancelled, so no other folder is remembered in place of the
  // deleted one. What changes between them is where the documents folder can be learned from: the
  // variable, nowhere, then the file.
  std::filesystem::remove_all(pfad("ausgabe"));
  EXPECT_EQ(frage(""), pfad("heim/Dokumente/")) << "a remembered folder that is gone";
  ::unsetenv("XDG_DOCUMENTS_DIR");
  EXPECT_EQ(frage(""), pfad("heim/")) << "no documents folder: the home folder";
  // $HOME in this file stands for the test's own "heim" folder, as HOME was set to it above, and
  // XDG_CONFIG_HOME makes the file's folder the place to look.
  schreibeDatei(pfad("heim/konfiguration/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  EXPECT_EQ(frage(""), pfad("heim/Dokumente/")) << "the documents folder of user-dirs.dirs";
}

TEST_F(Druckdialoge, EinDruckerdialogJeSchildtypInNamensfolge) {
  auto zeta = dokument("Z.mdb", "Zeta", 2, 1, 2);  // two labels a sheet
  // Uses the same format file as zeta, so the labels of both documents belong to one type and
  // share one printer dialog: 2 + 1 = 3 labels, at two a sheet, need two sheets.
  auto zeta2 = dokument("Z.mdb", "Zeta", 2, 1, 1);
  auto alpha = dokument("A.mdb", "Alpha", 1, 3, 1);
  printing::CDrucken dialog({zeta.get(), zeta2.get(), alpha.get()});
  QStringList aufforderungen;
  // A std::function instead of a plain auto lambda, because the handler registers itself again for
  // the second dialog and so has to name itself.
  std::function<void(QWidget*)> abbrechen = [&](QWidget* w) {
    aufforderungen << control<QLabel>(w, "1034")->text();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Drucken"));
    EXPECT_EQ(control<QLineEdit>(w, "1008")->maxLength(), 1);
    EXPECT_EQ(control<QLabel>(w, "1035")->text(), QStringLiteral("Seitenabstand:0.0\nHöhenabstand:0.0"));
    // Registered before this dialog is closed, because the next one opens within the same click on
    // OK. It happens for the first dialog alone; after the second no further dialog is due.
    if (aufforderungen.size() == 1) beiDialog(abbrechen);  // cancelling skips only this type
    klicke(w, "2");
  };
  beiDialog(abbrechen);
  dialog.alleMarkieren();
  klicke(&dialog, "1");
  ASSERT_EQ(aufforderungen.size(), 2);
  // Builds the expected prompt from string 1122 itself, so the test follows the wording of the
  // program's text and fixes just the number and the name put in.
  auto erwartet = [](int n, const char* name) {
    return platform::zeichenkette(1122)
        .replace(QLatin1String("%d"), QString::number(n))
        .replace(QLatin1String("%s"), QLatin1String(name));
  };
  EXPECT_EQ(aufforderungen[0], erwartet(1, "Alpha"));
  EXPECT_EQ(aufforderungen[1], erwartet(2, "Zeta"));
  EXPECT_TRUE(meldungen_.texte.isEmpty());
}

// Four labels on sheets of four, starting at position 2: labels 1 to 3 take positions 2 to 4, and
// the fourth goes to position 1 of a second sheet.
TEST_F(Druckdialoge, StartpositionPruefenUndZweiSeitenDrucken) {
  auto vier = dokument("V.mdb", "Vier", 2, 2, 4);
  printing::CDrucken dialog({vier.get()});
  dialog.show();
  const std::string pdf = pfad("vier.pdf");
  beiDialog([&](QWidget* w) {
    waehlePdf(w);
    auto* start = control<QLineEdit>(w, "1008");
    start->setText(QStringLiteral("5"));
    klicke(w, "1");
    EXPECT_TRUE(w->isVisible()) << "5 on a sheet of 4: the dialog stays open";
    ASSERT_EQ(meldungen_.texte.size(), 1);
    EXPECT_EQ(meldungen_.texte[0], platform::zeichenkette(1176));
    start->setText(QStringLiteral("2"));
    // Registered after the refused attempt: start 5 is turned down before a file is asked for, so
    // the handler belongs to the second click on OK.
    speichereUnter(pdf);
    klicke(w, "1");
  });
  dialog.alleMarkieren();
  klicke(&dialog, "1");
  ASSERT_EQ(meldungen_.texte.size(), 2);
  EXPECT_EQ(meldungen_.texte[1], platform::zeichenkette(1169));
  EXPECT_TRUE(dialog.isVisible()) << "the selection dialog stays open";

  const PdfInhalt inhalt = lesePdf(pdf);
  ASSERT_EQ(inhalt.seiten.size(), 2u);
  const schildtyp::Schildtyp f = gitterFormat("Vier", 2, 2);
  const PdfWort* erstes = inhalt.wort(QStringLiteral("Vier1"));
  ASSERT_NE(erstes, nullptr);
  EXPECT_EQ(erstes->seite, 0);
  // The text begins 1 mm inside its field, so its place is label corner plus field offset plus 1,
  // here for the label position with index 1.
  EXPECT_NEAR(erstes->links, f.aufkleber[1].x.wert() + f.felder[0].x.wert() + 1, 0.1) << "position 1 stays empty";
  ASSERT_NE(inhalt.wort(QStringLiteral("Vier4")), nullptr);
  EXPECT_EQ(inhalt.wort(QStringLiteral("Vier4"))->seite, 1);
  // The start position holds for the first sheet; on the second the filling begins again at index
  // 0.
  EXPECT_NEAR(inhalt.wort(QStringLiteral("Vier4"))->links, f.aufkleber[0].x.wert() + f.felder[0].x.wert() + 1, 0.1);
}

TEST_F(Druckdialoge, SeitenansichtImDruckerdialogZeigtDieSeitenDesDrucks) {
  auto vier = dokument("V.mdb", "Vier", 2, 2, 4);
  printing::CDrucken dialog({vier.get()});
  // Starts at -1 so that a preview that never opened cannot be taken for one with no pages.
  int seiten = -1;
  beiDialog([&](QWidget* w) {
    control<QLineEdit>(w, "1008")->setText(QStringLiteral("2"));
    // The preview opens from within the printer dialog, so its handler is set up here, before the
    // button is clicked. The click returns once the preview is closed, and then the printer dialog
    // is cancelled without printing.
    beiDialog([&](QWidget* vorschau) {
      seiten = vorschau->findChild<QPrintPreviewWidget*>()->pageCount();
      static_cast<QDialog*>(vorschau)->reject();
    });
    klicke(w, "Seitenansicht");
    klicke(w, "2");
  });
  dialog.alleMarkieren();
  klicke(&dialog, "1");
  // One place skipped and four labels make five places, which on sheets of four are two pages.
  EXPECT_EQ(seiten, 2) << "start 2 with a full sheet: two pages, as the print";
}

// A code that cannot show its text is named by the sheet and position it prints at when OK
// in the printer dialog knows the start; "Nein" goes back to the dialog, "Ja" prints the
// label, that field blank, and a good code beside it as usual.
TEST_F(Druckdialoge, UngueltigerCodeWirdVorDemDruckGenannt) {
  auto d = dokument("Q.mdb", "Codes", 1, 2, 2);
  // Five digits are no EAN-13, which takes twelve, or thirteen with the check digit. The Code128
  // on the other label is valid and must not turn up in the message.
  d->Aufkleber[0].Felder[1].Text = "12345";
  d->Aufkleber[0].Felder[1].Code = "EAN13";
  d->Aufkleber[1].Felder[1].Text = "K-17";
  d->Aufkleber[1].Felder[1].Code = "Code128";
  printing::CDrucken dialog({d.get()});
  const std::string pdf = pfad("codes.pdf");
  bool blieb = false;
  beiDialog([&](QWidget* w) {
    waehlePdf(w);
    control<QLineEdit>(w, "1008")->setText(QStringLiteral("2"));
    // The answers are taken in order: false is "Nein" for the first click on OK, true is "Ja" for
    // the second.
    meldungen_.antworten = {false, true};
    klicke(w, "1");
    // Kept in a variable while the dialog exists. The file dialog's answer is registered after
    // this, since "Nein" returns before any file is asked for.
    blieb = w->isVisible();
    speichereUnter(pdf);
    klicke(w, "1");
  });
  dialog.alleMarkieren();
  klicke(&dialog, "1");
  EXPECT_TRUE(blieb) << "Nein keeps the printer dialog open";
  ASSERT_EQ(meldungen_.texte.size(), 3) << "asked twice, then told that start 2 needs a second sheet";
  EXPECT_EQ(meldungen_.texte[1], meldungen_.texte[0]);
  EXPECT_EQ(meldungen_.texte[2], platform::zeichenkette(1169));
  // The place named is the one on paper: starting at 2, the first label is "Schild 2" of sheet 1.
  // Both field texts of the label stand between the angle marks, and its second field, index 1, is
  // called "Feld 2".
  EXPECT_EQ(meldungen_.texte[0],
            platform::zeichenkette(4312).replace(
                QStringLiteral("%s"),
                QStringLiteral("Bogen 1, Schild 2 >Codes1 12345<, Feld 2: ") + platform::zeichenkette(4301)) +
                QStringLiteral("\n\n") + platform::zeichenkette(4315));
  EXPECT_EQ(meldungen_.symbole[0], platform::Meldungsdienst::Symbol::Ausrufezeichen);
  const PdfInhalt inhalt = lesePdf(pdf);
  ASSERT_EQ(inhalt.seiten.size(), 2u) << "from position 2 the second label takes a second sheet";
  EXPECT_NE(inhalt.wort(QStringLiteral("Codes1")), nullptr) << "the label itself prints";
  EXPECT_EQ(inhalt.wort(QStringLiteral("12345")), nullptr) << "the code's text is no text on paper";
}

TEST_F(Druckdialoge, UnlesbaresFormatUndNullAufkleberMeldenUndDieAnderenDrucken) {
  auto gut = dokument("G.mdb", "Gut", 1, 2, 1);
  auto kaputt = dokument("K.mdb", "Kaputt", 1, 2, 1);
  auto leer = dokument("L.mdb", "Leer", 1, 2, 1);
  // Changed on the label after the document was made, so the label is still listed and its format
  // fails to load when OK needs it.
  kaputt->Aufkleber[0].FormatDatei = pfad("fehlt.mdb");
  // A sheet row that promises no labels per sheet.
  schildtyp::Schildtyp null = gitterFormat("Leer", 1, 2);
  null.aufkleber.clear();
  // dokument() has already written this file with two labels. The replacement lies at the same
  // path, so the document made before now meets the empty sheet.
  std::filesystem::remove(pfad("L.mdb"));
  legeFormatAn(pfad("L.mdb"), null);
  printing::CDrucken dialog({gut.get(), kaputt.get(), leer.get()});
  int druckerdialoge = 0;
  beiDialog([&](QWidget* w) {
    ++druckerdialoge;
    klicke(w, "2");
  });
  dialog.alleMarkieren();
  klicke(&dialog, "1");
  EXPECT_EQ(druckerdialoge, 1) << "the readable type still gets its dialog";
  ASSERT_EQ(meldungen_.texte.size(), 2);
  // The messages come in the order of the types: the missing format is named by its file path, the
  // one without labels by its name.
  EXPECT_EQ(meldungen_.texte[0], platform::zeichenkette(4102, QString::fromStdString(pfad("fehlt.mdb"))));
  EXPECT_EQ(meldungen_.texte[1], platform::zeichenkette(4101, QStringLiteral("Leer")));
}

// Cancelling the printer dialog still remembers the printer picked in it.
TEST_F(Druckdialoge, GewaehlterDruckerWirdGemerktUndDerStartdruckerKommtZurueck) {
  auto d = dokument("D.mdb", "Drei", 1, 3, 1);
  const std::string einstellungen = editor::anwendung().einstellungsDatei();
  {
    // The block ends the selection dialog before the checks below, which expect the start printer
    // to be the current one again and the choice to stand in the settings.
    printing::CDrucken dialog({d.get()});
    beiDialog([&](QWidget* w) {
      waehlePdf(w);
      klicke(w, "2");
    });
    dialog.alleMarkieren();
    klicke(&dialog, "1");
  }
  const std::string pdfText = druckertext(*platform::findeDrucker(platform::pdfDruckerName));
  EXPECT_EQ(platform::aktuellerDruckertext(), platform::startDruckertext());
  // The PDF printer may itself be the start printer, as it can be on a machine without others;
  // then no entry is expected. Otherwise the entry holds the PDF printer's text.
  EXPECT_EQ(platform::iniLesen("windows", "device", "", platform::iniPuffer, einstellungen),
            pdfText == platform::startDruckertext() ? "" : pdfText);
}

TEST_F(Druckdialoge, SeitenansichtDesDokumentsZeigtDieDruckseiten) {
  auto d = dokument("S.mdb", "Ansicht", 2, 2, 3);
  QString titel;
  int seiten = -1;
  QStringList namenlos;
  QStringList zoomTexte;
  double getippt = 0, gewaehlt = 0;
  beiDialog([&](QWidget* w) {
    titel = w->windowTitle();
    auto* vorschau = w->findChild<QPrintPreviewWidget*>();
    if (vorschau) seiten = vorschau->pageCount();
    namenlos = ohneKlarenNamen(w);
    // The zoom in German numbers, shown and typed.
    if (auto* zoom = w->findChild<QComboBox*>(); zoom && vorschau) {
      zoomTexte << zoom->lineEdit()->text() << zoom->itemText(0);
      // Typed without the percent sign: "52,5" and Return must give the factor 0.525, and the
      // field then adds the sign itself.
      zoom->lineEdit()->setText(QStringLiteral("52,5"));
      QTest::keyClick(zoom->lineEdit(), Qt::Key_Return);
      getippt = vorschau->zoomFactor();
      zoomTexte << zoom->lineEdit()->text();
      // The signal is sent directly, as it stands for a user's pick from the list; setting the
      // index in code would not send textActivated().
      emit zoom->textActivated(QStringLiteral("12,5 %"));
      gewaehlt = vorschau->zoomFactor();
    }
    static_cast<QDialog*>(w)->reject();
  });
  printing::zeigeDokumentansicht(*d, nullptr);
  EXPECT_EQ(titel, QStringLiteral("Seitenansicht"));
  EXPECT_EQ(seiten, 1);
  EXPECT_EQ(namenlos.join(QStringLiteral(" | ")).toStdString(), "") << "zoom and page fields are named";
  // Three texts are collected just when the preview and its zoom box were both found, so this also
  // guards the indexing below.
  ASSERT_EQ(zoomTexte.size(), 3);
  EXPECT_TRUE(zoomTexte[0].endsWith(QStringLiteral(" %")) && !zoomTexte[0].contains(QLatin1Char('.')))
      << zoomTexte[0].toStdString();
  EXPECT_EQ(zoomTexte[1], QStringLiteral("12,5 %"));
  EXPECT_DOUBLE_EQ(getippt, 0.525);
  EXPECT_EQ(zoomTexte[2], QStringLiteral("52,5 %"));
  EXPECT_DOUBLE_EQ(gewaehlt, 0.125);
  // The format file already exists, so this is the same format with no label filled in: message
  // 1000 comes instead of a preview.
  auto leer = dokument("S.mdb", "Ansicht", 2, 2, 0);
  printing::zeigeDokumentansicht(*leer, nullptr);
  ASSERT_EQ(meldungen_.texte.size(), 1);
  EXPECT_EQ(meldungen_.texte[0], platform::zeichenkette(1000));
}

TEST_F(Druckdialoge, JustierungSpeichertUndZeigtMitEinerStelle) {
  const platform::Druckerangabe pdf = *platform::findeDrucker(platform::pdfDruckerName);
  const std::string store =
      printing::Justierungsspeicher::datei(editor::anwendung().datenVerzeichnis, editor::anwendung().computerOrdner);
  {
    printing::CDruckerjustierung dialog(pdf, false, {});
    EXPECT_FALSE(control<QPushButton>(&dialog, "112")->isEnabled()) << "no document: no control sheet";
    auto* seite = control<QLineEdit>(&dialog, "101");
    auto* hoehe = control<QLineEdit>(&dialog, "102");
    EXPECT_EQ(seite->text(), QStringLiteral("0.0"));
    seite->clear();
    klicke(&dialog, "1");
    EXPECT_FALSE(std::filesystem::exists(store)) << "an empty field stores nothing";
    EXPECT_EQ(dialog.result(), 0);
    // The field's mask lets neither the letter nor a second decimal through, so "4.5x7" leaves
    // 4.5, which the reopened dialog shows below.
    QTest::keyClicks(seite, QStringLiteral("4.5x7"));
    hoehe->setText(QStringLiteral("12"));
    klicke(&dialog, "1");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  {
    // A store that cannot be written: the user is told and the dialog stays open.
    std::filesystem::create_directories(pfad("nur_lesen"));
    // Just "nur_lesen" was created, not the folder "fehlt" in it, so the store has no folder to be
    // written to.
    editor::anwendung().computerOrdner = "nur_lesen/fehlt/";
    printing::CDruckerjustierung dialog(pdf, false, {});
    dialog.show();
    klicke(&dialog, "1");
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_FALSE(meldungen_.texte.isEmpty());
    EXPECT_EQ(meldungen_.texte.last(), platform::zeichenkette(1156));
    // The application object is shared, so the folder is put back; the dialogs opened below look
    // up their store through it.
    editor::anwendung().computerOrdner = "";
  }
  printing::Justierungsspeicher s;
  s.laden(store);
  // One entry: the store written by the first dialog is untouched by the attempt that failed.
  ASSERT_EQ(s.eintraege().size(), 1u);
  EXPECT_EQ(s.eintraege()[0].name, platform::pdfDruckerName);
  EXPECT_EQ(s.eintraege()[0].kennung, "VERRGB0.lib");
  printing::CDruckerjustierung wieder(pdf, false, {});
  EXPECT_EQ(control<QLineEdit>(&wieder, "101")->text(), QStringLiteral("4.5"));
  EXPECT_EQ(control<QLineEdit>(&wieder, "102")->text(), QStringLiteral("12.0"));

  printing::CJustierungsdrucker drucker({});
  EXPECT_EQ(control<QLabel>(&drucker, "1035")->text(), QStringLiteral("Seitenabstand:4.5\nHöhenabstand:12.0"));
  EXPECT_FALSE(control<QPushButton>(&drucker, "1")->isVisible());
  bool justierdialog = false;
  beiDialog([&](QWidget* w) {
    justierdialog = w->objectName() == QStringLiteral("134");
    klicke(w, "2");
  });
  // Shown before the click, so that being hidden afterwards can be put down to the calibration
  // dialog having closed.
  drucker.show();
  klicke(&drucker, "1104");
  EXPECT_TRUE(justierdialog);
  EXPECT_FALSE(drucker.isVisible()) << "closes after the calibration dialog";
}

// A German user types the decimal comma: in every masked field of the calibration dialog it is
// the decimal point, shown as the point the fields are filled with, and a two-digit negative
// offset goes in whole. What OK stores is what was typed.
TEST_F(Druckdialoge, KommaUndVorzeichenInAbstaendenUndMassstaeben) {
  const platform::Druckerangabe pdf = *platform::findeDrucker(platform::pdfDruckerName);
  const std::string store =
      printing::Justierungsspeicher::datei(editor::anwendung().datenVerzeichnis, editor::anwendung().computerOrdner);
  struct Fall {
    const char* feld;
    const char* getippt;
    const char* gezeigt;
  };
  // The order matters: a measured length in 105 or 106 fills in the scale in 103 or 104, so each
  // scale is typed after its length and is what OK stores.
  const Fall faelle[] = {
      {"101", "1,5", "1.5"},   {"102", "-12,5", "-12.5"}, {"105", "150,7", "150.7"},
      {"103", "99,5", "99.5"}, {"106", "249,0", "249.0"}, {"104", "100,4", "100.4"},
  };
  const QLocale vorher;
  // The default locale belongs to the whole process, so the former one is kept above and set again
  // after the block, before other tests run.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  {
    printing::CDruckerjustierung dialog(pdf, false, {});
    for (const Fall& f : faelle) {
      auto* feld = control<QLineEdit>(&dialog, f.feld);
      // The fields are filled when the dialog opens; without clearing them the keys would be added
      // to the old number.
      feld->clear();
      QTest::keyClicks(feld, QString::fromLatin1(f.getippt));
      EXPECT_EQ(feld->text(), QString::fromLatin1(f.gezeigt)) << f.feld;
    }
    klicke(&dialog, "1");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  QLocale::setDefault(vorher);
  const printing::Justierung j = printing::ladeJustierung(store, platform::pdfDruckerName);
  EXPECT_NEAR(j.seitenabstand.wert(), 1.5, 1e-6) << "1,5 is 1.5 mm, not 15";
  EXPECT_NEAR(j.hoehenabstand.wert(), -12.5, 1e-6);
  EXPECT_NEAR(j.massstabX, 0.995, 1e-9);
  EXPECT_NEAR(j.massstabY, 1.004, 1e-9);
  printing::CDruckerjustierung wieder(pdf, false, {});
  EXPECT_EQ(control<QLineEdit>(&wieder, "101")->text(), QStringLiteral("1.5"));
  EXPECT_EQ(control<QLineEdit>(&wieder, "102")->text(), QStringLiteral("-12.5"));
}

// The scale fields of the calibration dialog: 100.0 at first, worked out from a measured
// length, refused outside 90 to 110 with the reason, stored in "drgbskal.ini" beside an
// unchanged "drgb.lib" and shown again on the next opening; the control sheet prints with it.
TEST_F(Druckdialoge, MassstabGemessenGespeichertUndWiederGezeigt) {
  const platform::Druckerangabe pdf = *platform::findeDrucker(platform::pdfDruckerName);
  const std::string store =
      printing::Justierungsspeicher::datei(editor::anwendung().datenVerzeichnis, editor::anwendung().computerOrdner);
  const std::string ini = printing::Massstabsspeicher::datei(store);
  {
    printing::CDruckerjustierung dialog(pdf, false, {});
    auto* x = control<QLineEdit>(&dialog, "103");
    auto* y = control<QLineEdit>(&dialog, "104");
    EXPECT_EQ(x->text(), QStringLiteral("100.0"));
    EXPECT_EQ(y->text(), QStringLiteral("100.0"));
    EXPECT_EQ(x->accessibleName(), QStringLiteral("Maßstab waagerecht:"));
    struct Fall {
      const char* feld;
      const char* gemessen;
      QLineEdit* massstab;
      const char* erwartet;
    };
    // 150 mm printed as 150.7 mm: 99.5 %; 250 mm printed as 249 mm: 100.4 %.
    // The mask takes one decimal of the length, so 150.75 is typed as 150.7; a length that
    // gives no scale in range (15 for 150) leaves the scale empty.
    for (const Fall& f : {Fall{"105", "15", x, ""}, Fall{"105", "0.75", x, "99.5"}, Fall{"106", "249", y, "100.4"}}) {
      // The field is not cleared between rows, so "0.75" continues the "15" already in 105. It
      // then holds 150.7, and 150 / 150.7 = 0.9954 gives 99.5. For 106 it is 250 / 249 = 1.0040,
      // hence 100.4.
      QTest::keyClicks(control<QLineEdit>(&dialog, f.feld), QString::fromLatin1(f.gemessen));
      EXPECT_EQ(f.massstab->text(), QString::fromLatin1(f.erwartet)) << f.feld << " " << f.gemessen;
    }
    const QString gemerkt = y->text();
    // Two values lie a tenth outside the limits of 90 and 110, the third has a fitting size but
    // the wrong sign. Each must be refused with message 28810 and leave the dialog unaccepted.
    for (const char* falsch : {"110.1", "89.9", "-99.5"}) {
      y->setText(QString::fromLatin1(falsch));
      klicke(&dialog, "1");
      EXPECT_NE(dialog.result(), QDialog::Accepted) << falsch;
      ASSERT_FALSE(meldungen_.texte.isEmpty());
      EXPECT_EQ(meldungen_.texte.last(), platform::zeichenkette(28810)) << falsch;
    }
    y->clear();
    const qsizetype meldungen = meldungen_.texte.size();
    klicke(&dialog, "1");
    EXPECT_EQ(meldungen_.texte.size(), meldungen) << "an empty field only takes the focus";
    // Neither the refused values nor the empty field may have written anything, although offsets
    // and horizontal scale were valid all the while.
    EXPECT_FALSE(std::filesystem::exists(store));
    EXPECT_FALSE(std::filesystem::exists(ini));
    // Puts back the worked-out 100.4, so the accepted OK stores the scales that came from the
    // measured lengths.
    y->setText(gemerkt);
    klicke(&dialog, "1");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  EXPECT_EQ(leseDatei(store).size(), 2u + 95u) << "drgb.lib keeps its layout";
  const printing::Justierung j = printing::ladeJustierung(store, platform::pdfDruckerName);
  // The fields and the ini file speak in percent, the adjustment holds a factor: 99.5 becomes
  // 0.995.
  EXPECT_NEAR(j.massstabX, 0.995, 1e-12);
  EXPECT_NEAR(j.massstabY, 1.004, 1e-12);
  EXPECT_TRUE(leseDatei(ini).find("99.5") != std::string::npos) << leseDatei(ini);
  // Both printer dialogs say the scales in force beside the offsets.
  const QString mitMassstab =
      QStringLiteral("Seitenabstand:0.0\nHöhenabstand:0.0\nMaßstab waagerecht:99.5 %\nMaßstab senkrecht:100.4 %");
  {
    printing::CJustierungsdrucker drucker({});
    EXPECT_EQ(control<QLabel>(&drucker, "1035")->text(), mitMassstab);
    printing::PrintGroup gruppe;
    gruppe.zeilen.resize(1);
    printing::Druckbogen bogen;
    printing::CDruckerdialog druckerdialog(gruppe, bogen, 1);
    EXPECT_EQ(control<QLabel>(&druckerdialog, "1035")->text(), mitMassstab);
  }

  const schildtyp::Schildtyp f = gitterFormat("Kontrolle", 3, 1);
  legeFormatAn(pfad("K.mdb"), f);
  printing::CDruckerjustierung wieder(pdf, true, pfad("K.mdb"));
  EXPECT_EQ(control<QLineEdit>(&wieder, "103")->text(), QStringLiteral("99.5"));
  EXPECT_EQ(control<QLineEdit>(&wieder, "104")->text(), QStringLiteral("100.4"));
  control<QLineEdit>(&wieder, "101")->setText(QStringLiteral("0.0"));
  control<QLineEdit>(&wieder, "102")->setText(QStringLiteral("0.0"));
  // Typed in without pressing OK: the control sheet is printed with what the fields hold at that
  // moment, not with the stored 99.5.
  control<QLineEdit>(&wieder, "103")->setText(QStringLiteral("90.0"));
  speichereUnter(pfad("kontrolle.pdf"));
  klicke(&wieder, "112");
  // The right edge of the third label: at 90 % from 7.3 + 2 x 62.6 + 60.4 = 192.9 mm to
  // whole millimetres of its corner, 119 + 54.36 = 173.36 mm.
  const Graubild bild = rendere(pfad("kontrolle.pdf"), 0, 300);
  ASSERT_GT(bild.breite, 0);
  const double mitte = f.aufkleber[2].y.wert() + 10;
  // Scans a horizontal line for a dark pixel. A pixel at 300 dpi is about 0.085 mm wide, so steps
  // of 0.02 mm cannot jump over the thin outline.
  auto dunkel = [&](double von, double bis) {
    for (double x = von; x < bis; x += 0.02)
      if (bild.bei(x, mitte) < 128) return true;
    return false;
  };
  // Half a millimetre to either side of the expected 173.36 mm. The range in the next check takes
  // in 192.9 mm, where the edge would be without scaling.
  EXPECT_TRUE(dunkel(172.9, 173.9)) << "the outline where the scaled label ends";
  EXPECT_FALSE(dunkel(174, 200)) << "nothing where the unscaled one ended";
}

TEST_F(Druckdialoge, JustierungsblattUndKontrollblattAlsPdf) {
  const schildtyp::Schildtyp f = gitterFormat("Kontrolle", 2, 2, true);
  legeFormatAn(pfad("K.mdb"), f);
  printing::CDruckerjustierung dialog(*platform::findeDrucker(platform::pdfDruckerName), true, pfad("K.mdb"));
  speichereUnter(pfad("blatt.pdf"));
  klicke(&dialog, "111");
  const PdfInhalt blatt = lesePdf(pfad("blatt.pdf"));
  ASSERT_EQ(blatt.seiten.size(), 1u);
  EXPECT_NEAR(blatt.seiten[0].first, 210, 0.5) << "A4 portrait";
  ASSERT_NE(blatt.wort(QStringLiteral("Höhenabstand")), nullptr);
  EXPECT_LT(blatt.wort(QStringLiteral("Höhenabstand"))->oben, 6) << "beside the height line at the top";
  // wort() is asked for single words, so the first word of the system's name has to do.
  const QString system = QString::fromStdString(platform::betriebssystemName()).split(u' ').front();
  ASSERT_NE(blatt.wort(QStringLiteral("System:")), nullptr);
  EXPECT_NE(blatt.wort(system), nullptr) << system.toStdString();

  control<QLineEdit>(&dialog, "101")->setText(QStringLiteral("1.5"));
  control<QLineEdit>(&dialog, "102")->setText(QStringLiteral("2.0"));
  speichereUnter(pfad("kontrolle.pdf"));
  klicke(&dialog, "112");
  const PdfInhalt kontrolle = lesePdf(pfad("kontrolle.pdf"));
  ASSERT_EQ(kontrolle.seiten.size(), 1u);
  EXPECT_NEAR(kontrolle.seiten[0].first, 297, 0.5) << "the format's orientation";
  EXPECT_NE(kontrolle.wort(QStringLiteral("Kontrolle")), nullptr);
  EXPECT_NEAR(dialog.justierung().seitenabstand.wert(), 1.5, 1e-9) << "in force without being stored";
  // OK was never pressed: printing the control sheet puts the typed offsets in force for this
  // dialog but must not create the store.
  EXPECT_FALSE(std::filesystem::exists(printing::Justierungsspeicher::datei(editor::anwendung().datenVerzeichnis, "")));
}

// A reader walks the printer box in the order of its children: each caption before its value.
TEST_F(Druckdialoge, DruckerangabenLesenSichBeschriftungVorWert) {
  printing::Druckerauswahl auswahl(nullptr);
  QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&auswahl);
  ASSERT_NE(zugang, nullptr);
  // Gives the position among the direct children, in the order a screen reader meets them, or -1
  // when no child has that object name.
  auto stelle = [&](const QString& objektname) {
    for (int i = 0; i < zugang->childCount(); ++i)
      if (zugang->child(i)->object() && zugang->child(i)->object()->objectName() == objektname) return i;
    return -1;
  };
  for (auto [beschriftung, wert] : {std::pair{"1095", "1099"}, {"1094", "1098"}, {"1097", "1101"}}) {
    // A missing caption would give -1 and pass the comparison below, so it is ruled out first. A
    // missing value needs no check of its own, as -1 is never greater than the caption's position.
    ASSERT_GE(stelle(QLatin1String(beschriftung)), 0) << beschriftung;
    EXPECT_LT(stelle(QLatin1String(beschriftung)), stelle(QLatin1String(wert))) << beschriftung;
  }
}

}  // namespace
}  // namespace varnelo::test
