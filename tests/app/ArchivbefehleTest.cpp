// The archive commands in the running program, headless: open from the archive (32808), the
// year update (32796) and the format template commands (32780, 32781), driven through their
// dialogs like a user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>

#include "CKelvoApp.h"
#include "CMainFrame.h"
#include "archive/model/Listenmodell.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/ansicht/Gruppenaufruf.h"
#include "editor/ansicht/Registeraufruf.h"
#include "editor/model/Anwendungszustand.h"
#include "platform/hilfe/Hilfefenster.h"
#include "platform/kern/Ini.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Datenbank.h"
#include "storage/Erstellung.h"
#include "storage/Passwort.h"
#include "tests/support/Meldungsrekorder.h"
#include "tests/support/Programmordner.h"

using namespace varnelo;
namespace b = varnelo::editor::befehl;

namespace {

// Runs the archive and template commands of a started application against a small label type built
// for the purpose, and checks windows, documents and archive rows afterwards. The fixture writes
// settings and databases first and starts the application last. A test hands beiDialog a callback,
// then issues the command; the callback operates the dialog through child widgets found by numeric
// object names, and the checks follow once the command returns. Stored values are read back from
// the archive file itself, so what a document shows and what is stored are checked separately.
class Archivbefehle : public ::testing::Test {
 protected:
  void SetUp() override {
    // Deleting a null pointer does nothing, so this also works when no help window exists.
    delete varnelo::platform::Hilfefenster::instanz();
    ordner.setzeDatenPfad();
    ordner.setzeEinstellung("Start", "ErsteSchritte", "0");
    ordner.setzeEinstellung("DemoStart", "1685", "0");
    ordner.setzeEinstellung("Default", "Marke", "Kestra");
    ordner.setzeEinstellung("Default", "Marke_Text", "Ordnerrücken von Kestra");
    ordner.setzeEinstellung("Default", "Marke_Verzeichins", "Kestra/");
    // The type must be in the catalogue and the settings must be written before starten(), so that
    // the application finds them as it comes up.
    legeZehnerbogenAn();
    ASSERT_TRUE(app.starten());
    // The tests count windows from zero; a sheet opened at start-up would shift every later size
    // check.
    ASSERT_EQ(fenster().size(), 0);
  }
  // A label type with 10 labels per sheet and two fields, 25 stored labels, the first field
  // of each a year.
  void legeZehnerbogenAn() {
    // Three databases make up the type: T10.mdb describes the sheet, D_T10.mdb holds the stored
    // labels, and a row in the existing Database.mdb makes the type known to the program.
    const std::string kestra = ordner.daten() + "Kestra/";
    schildtyp::Bogenbeschreibung bogen;
    bogen.pfad = kestra + "T10.mdb";
    // The measures fit one column on the page: ten labels of height 25 take 250 of 297, and 10 +
    // 190 = 200 stays within the width of 210.
    bogen.aufkleberAnzahl = 10;
    bogen.bogenBreite = 210;
    bogen.bogenHoehe = 297;
    bogen.bogenName = "Zehnerbogen";
    bogen.felderJeAufkleber = 2;
    bogen.aufkleberX = 10;
    bogen.aufkleberY = 10;
    bogen.aufkleberW = 190;
    bogen.aufkleberH = 25;
    bogen.aufkleberSchrittY = 2;
    bogen.feldX = 2;
    bogen.feldY = 2;
    bogen.feldW = 180;
    bogen.feldH = 8;
    bogen.feldSchrittY = 2;
    schildtyp::erstelleFormatdatenbank(bogen);
    const std::string archiv = kestra + "D_T10.mdb";
    storage::Datenbank::erstellen(archiv, storage::datenbankPasswort());
    storage::Datenbank db(archiv, storage::Oeffnungsmodus::GeteiltSchreiben);
    db.tabelleErstellen("Inhalt_Feld", {{"Text_1"},
                                        {"Type_1"},
                                        {"Font_1"},
                                        {"Text_2"},
                                        {"Type_2"},
                                        {"Font_2"},
                                        {"Aufkleber_Gruppe"},
                                        {"Aufkleber_Vorlage"}});
    storage::Ergebnismenge m = db.abfrage("Inhalt_Feld");
    // Row i carries the text "Ordner i", so a later check can tell from the text which row it got:
    // row 3 shows "Ordner 3", and the last row is 24.
    for (int i = 0; i < 25; ++i) {
      m.anhaengen();
      // Moves to the row just appended, so that the writes below land in it and not in the row
      // that was current before.
      m.letzteZeile();
      m.schreiben("Text_1", "2005");
      m.schreiben("Type_1", "2;0;0;;0; ");
      m.schreiben("Text_2", "Ordner " + std::to_string(i));
      m.schreiben("Type_2", "0;0;0;;0; ");
    }
    storage::Datenbank katalog(kestra + "Database.mdb", storage::Oeffnungsmodus::GeteiltSchreiben);
    storage::Ergebnismenge k = katalog.abfrage("Formate");
    k.anhaengen();
    k.letzteZeile();
    k.schreiben("Name", "T10.mdb");
    // The dialogs list the type under this description, while an opened document takes its title
    // from bogenName, "Zehnerbogen". Tests therefore search for one text and expect the other.
    k.schreiben("Bezeichnung", "Test Zehnerbogen");
  }
  QList<QMdiSubWindow*> fenster() { return app.hauptfenster()->offeneFenster(); }
  // Marks the rows of the archive list whose type is the test type, up to `anzahl`.
  static void markiereZehnerbogen(QWidget* dialog, int anzahl) {
    auto* liste = dialog->findChild<QTableView*>(QStringLiteral("1004"));
    // The unchecked cast holds only while the view shows a Listenmodell directly; a proxy model in
    // between would break it.
    auto* modell = static_cast<archive::Listenmodell*>(liste->model());
    // Goes from the top and stops once enough rows are marked. If the list has fewer matching rows
    // than asked for, it marks those it finds and reports nothing.
    for (int r = 0; r < modell->rowCount() && anzahl > 0; ++r)
      if (modell->zeile(r).typName == "Test Zehnerbogen") {
        // Select without a clearing flag adds to the rows marked before, and Rows widens the
        // single index in column 2 to its whole row.
        liste->selectionModel()->select(modell->index(r, 2), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        --anzahl;
      }
  }
  std::string archiv() const { return ordner.daten() + "Kestra/D_T10.mdb"; }

  // Members are destroyed in reverse order, so the application goes first, while the message
  // recorder and the folder with its databases still exist. Keep app last.
  test::Programmordner ordner;
  test::Meldungsrekorder meldungen;
  varnelo::app::CKelvoApp app;
};

TEST_F(Archivbefehle, FuenfundzwanzigSchilderOeffnenDreiDokumente) {
  // The callback has to be registered before the command, because the command returns only after
  // the dialog has been closed.
  test::beiDialog([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Schilder öffnen"));
    markiereZehnerbogen(dialog, 25);
    dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
  app.hauptfenster()->befehl(b::Oeffnen);
  const auto offen = fenster();
  // 25 labels at 10 to a sheet need three sheets: two full ones and one with 5.
  ASSERT_EQ(offen.size(), 3);
  std::vector<int> gefuellt;
  for (editor::CKelvoView* ansicht : app.hauptfenster()->ansichten()) {
    EXPECT_EQ(ansicht->dokument().titel(), "Zehnerbogen");
    int n = 0;
    // A label taken from the archive carries its row number, which starts at 0; -1 marks a label
    // without a row, so the test is for >= 0.
    for (int i = 0; i < ansicht->dokument().aufkleberAnzahl(); ++i)
      if (ansicht->dokument().Aufkleber[i].ArchivNummer >= 0) ++n;
    gefuellt.push_back(n);
  }
  // Sorting makes the check independent of the order in which the views are listed: 10, 10, 5 in
  // whatever order becomes 5, 10, 10.
  std::sort(gefuellt.begin(), gefuellt.end());
  EXPECT_EQ(gefuellt, (std::vector<int>{5, 10, 10}));
  for (QMdiSubWindow* f : offen) EXPECT_EQ(f->windowTitle(), QStringLiteral("Zehnerbogen"));
}

// Opened behind a maximised document and with the focus left on it, a new document would be
// invisible to the user: it comes to the front, takes the focus, and the window menu lists it.
TEST_F(Archivbefehle, GeoeffnetesDokumentKommtNachVorneMitFokus) {
  auto oeffneEines = [this] {
    test::beiDialog([](QWidget* dialog) {
      markiereZehnerbogen(dialog, 1);
      dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    app.hauptfenster()->befehl(b::Oeffnen);
  };
  varnelo::app::CMainFrame& f = *app.hauptfenster();
  auto aktivieren = [&f] {
    // Activation arrives through the event loop, so one call may not be enough. The loop asks
    // again and processes events until the window is active, and gives up after 1000 rounds.
    for (int i = 0; i < 1000 && QApplication::activeWindow() != &f; ++i) {
      f.activateWindow();
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_EQ(QApplication::activeWindow(), &f);
  };
  oeffneEines();
  ASSERT_EQ(fenster().size(), 1);
  // Both documents would be called "Zehnerbogen"; the new title lets the window menu check below
  // tell them apart.
  fenster().front()->setWindowTitle(QStringLiteral("Erstes"));
  QWidget* ersteAnsicht = fenster().front()->widget();
  aktivieren();
  // Puts the focus on the first document on purpose, so that the later focus check proves the
  // second one took it over.
  ersteAnsicht->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), ersteAnsicht);
  oeffneEines();
  ASSERT_EQ(fenster().size(), 2);
  QMdiSubWindow* neues = fenster().back();
  ASSERT_NE(neues->widget(), ersteAnsicht);

  // The main window is active again once the dialog has gone.
  aktivieren();
  EXPECT_EQ(f.mdiBereich()->activeSubWindow(), neues);
  // In stacking order the topmost window comes last.
  EXPECT_EQ(f.mdiBereich()->subWindowList(QMdiArea::StackingOrder).constLast(), neues);
  EXPECT_EQ(QApplication::focusWidget(), neues->widget());

  // "&Fenster" lists both, numbered, the active one checked, without being opened first.
  QMenu* fenstermenue = nullptr;
  for (QAction* a : f.menuBar()->actions())
    if (a->text() == QStringLiteral("&Fenster")) fenstermenue = a->menu();
  ASSERT_NE(fenstermenue, nullptr);
  QStringList liste;
  // Only the numbered window entries are kept, recognised by "&" and a digit; a checked one gets "
  // *" appended, as in "&2 Zehnerbogen *".
  for (QAction* a : fenstermenue->actions())
    if (a->text().startsWith(QLatin1Char('&')) && a->text().at(1).isDigit())
      liste << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
  EXPECT_EQ(liste, (QStringList{QStringLiteral("&1 Erstes"), QStringLiteral("&2 Zehnerbogen *")}));
}

TEST_F(Archivbefehle, JahreszahlUpdateAendertArchivUndOffeneDokumente) {
  test::beiDialog([](QWidget* dialog) {
    markiereZehnerbogen(dialog, 1);
    dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
  app.hauptfenster()->befehl(b::Oeffnen);
  ASSERT_EQ(fenster().size(), 1);
  // This reference is used until the end of the test, so the document must stay open throughout.
  varnelo::editor::CKelvoDoc& offen = app.hauptfenster()->ansichten().front()->dokument();
  ASSERT_EQ(offen.Aufkleber[0].Felder[0].Text, "2005");

  test::beiDialog([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Jahreszahl Update"));
    // Marks all 25 rows although only one label is open, so the update also has to reach rows that
    // no document shows.
    markiereZehnerbogen(dialog, 25);
    dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
  app.hauptfenster()->befehl(b::JahreszahlenUpdate);
  storage::GespeichertesFeld g;
  // Row and field count from 0: row 24 is the last of the 25, and field 0 is the column Text_1.
  ASSERT_TRUE(storage::archivablage(archiv()).leseGespeichertesFeld(archiv(), 24, 0, g));
  EXPECT_EQ(g.text, "2006");
  EXPECT_EQ(offen.Aufkleber[0].Felder[0].Text, "2006") << "the open document shows the new year";

  // The reload is a step of the document's history: undone, the old year shows, and the next
  // store writes it into the label's row again, without asking about the row's new year.
  editor::CKelvoView* ansicht = app.hauptfenster()->ansichten().front();
  EXPECT_EQ(ansicht->befehlMenuetext(b::Rueckgaengig).value_or(QString()),
            QStringLiteral("Rü&ckgängig: Update Jahreszahlen\tStrg+Z"));
  app.hauptfenster()->befehl(b::Rueckgaengig);
  EXPECT_EQ(offen.Aufkleber[0].Felder[0].Text, "2005");
  // The row number links the label to its archive row; it is read after the undo to show that the
  // later store goes to that same row.
  const int zeile = offen.Aufkleber[0].ArchivNummer;
  ASSERT_TRUE(storage::archivablage(archiv()).leseGespeichertesFeld(archiv(), zeile, 0, g));
  EXPECT_EQ(g.text, "2006") << "undo does not touch the archive";
  // Drops the messages recorded so far, so that the empty list below speaks for the store alone.
  meldungen.texte.clear();
  app.hauptfenster()->befehl(b::Speichern);
  EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.join("|").toStdString();
  ASSERT_TRUE(storage::archivablage(archiv()).leseGespeichertesFeld(archiv(), zeile, 0, g));
  EXPECT_EQ(g.text, "2005");
}

TEST_F(Archivbefehle, ErsteFormatvorlageLegtVDatenbankAnUndFuelltNeueBogen) {
  test::beiDialog([](QWidget* dialog) {
    auto* typen = dialog->findChild<QListWidget*>(QStringLiteral("1000"));
    typen->setCurrentItem(typen->findItems(QStringLiteral("Test Zehnerbogen"), Qt::MatchExactly).first());
    dialog->findChild<QLineEdit*>(QStringLiteral("1006"))->setText(QStringLiteral("Kunden"));
    dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
  app.hauptfenster()->befehl(b::NeueFormatvorlage);
  ASSERT_TRUE(std::filesystem::exists(ordner.daten() + "Kestra/V_T10.mdb"));
  ASSERT_EQ(fenster().size(), 1);
  EXPECT_EQ(fenster().front()->windowTitle(), QStringLiteral("Formatvorlage:Kunden"));
  varnelo::editor::CKelvoDoc& vorlage = app.hauptfenster()->ansichten().front()->dokument();
  // Changed in memory only; the text can reach the new sheet only if the next command stores this
  // document first.
  vorlage.Aufkleber[0].Felder[1].Text = "Kundenakte";

  // The new-label command stores the template document first, then fills from it.
  test::beiDialog([](QWidget* dialog) {
    auto* typen = dialog->findChild<QListWidget*>(QStringLiteral("1000"));
    typen->setCurrentItem(typen->findItems(QStringLiteral("Test Zehnerbogen"), Qt::MatchExactly).first());
    // A click toggles the box, so the outcome depends on its state when the dialog opens.
    dialog->findChild<QCheckBox*>(QStringLiteral("1001"))->click();
    dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
  app.hauptfenster()->befehl(b::NeuesSchild);
  ASSERT_EQ(fenster().size(), 2);
  varnelo::editor::CKelvoDoc* neu = nullptr;
  for (editor::CKelvoView* ansicht : app.hauptfenster()->ansichten())
    if (&ansicht->dokument() != &vorlage) neu = &ansicht->dokument();
  ASSERT_NE(neu, nullptr);
  ASSERT_EQ(neu->aufkleberAnzahl(), 10);
  for (int i = 0; i < 10; ++i) {
    // Only label 0 of the template was given the text, yet the ten new labels each carry it. They
    // have no archive row, hence -1.
    EXPECT_EQ(neu->Aufkleber[i].Felder[1].Text, "Kundenakte") << i;
    EXPECT_EQ(neu->Aufkleber[i].ArchivNummer, -1) << i;
  }

  test::beiDialog([](QWidget* dialog) {
    auto* liste = dialog->findChild<QTreeWidget*>(QStringLiteral("1025"));
    ASSERT_EQ(liste->topLevelItemCount(), 1);
    EXPECT_EQ(liste->topLevelItem(0)->text(1), QStringLiteral("Kunden"));
    static_cast<QDialog*>(dialog)->reject();
  });
  app.hauptfenster()->befehl(b::FormatvorlageOeffnen);
}

}  // namespace

namespace {

TEST_F(Archivbefehle, RegisterserienwahlDerAnsichtErreichtDenDialog) {
  test::beiDialog([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Registerserie zuweisen"));
    dialog->findChild<QListWidget*>(QStringLiteral("1019"))->setCurrentRow(5);
    dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
  // Calls the view's entry point directly instead of going through a menu command; the pair holds
  // the series and the chosen range. Row 5 is the sixth list entry, so the expected texts depend
  // on the list's order.
  const auto wahl = varnelo::editor::rufeRegisterserienwahl("", app.hauptfenster());
  ASSERT_TRUE(wahl.has_value());
  EXPECT_EQ(wahl->first, "Registerserien,12-teilig");
  EXPECT_EQ(wahl->second, "Aa - Bn");
}

TEST_F(Archivbefehle, GruppenzuweisungDerAnsichtErreichtDenDialog) {
  // Written before the dialog opens, since its list comes from this file. The keys count from 1
  // but list rows from 0, so row 1 is key "2", "Einkauf".
  varnelo::platform::iniSchreiben("Eintrag", {{"Anzahl", "2"}, {"1", "Lager"}, {"2", "Einkauf"}},
                                  ordner.daten() + "Gruppen.ini");
  test::beiDialog([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Gruppe(n) zuweisen"));
    dialog->findChild<QListWidget*>(QStringLiteral("1024"))->setCurrentRow(1);
    dialog->findChild<QPushButton*>(QStringLiteral("1023"))->click();
    dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
  const auto gruppen = varnelo::editor::rufeGruppenzuweisung(archiv(), 3, "", app.hauptfenster());
  ASSERT_TRUE(gruppen.has_value());
  EXPECT_EQ(*gruppen, "Einkauf;");
  std::string gespeichert;
  // The assignment is already in the archive when the call returns, in the same form as the
  // returned text, with a semicolon after the group name.
  ASSERT_TRUE(storage::archivablage(archiv()).leseGruppenliste(archiv(), 3, gespeichert));
  EXPECT_EQ(gespeichert, "Einkauf;");

  // Now the archive list finds it by its group.
  test::beiDialog([](QWidget* dialog) {
    // Button 1007 opens a second dialog while the first is still open, so the inner callback must
    // be registered before the click.
    test::beiDialog([](QWidget* auswahl) {
      auswahl->findChild<QListWidget*>(QStringLiteral("1000"))->setCurrentRow(1);
      auswahl->findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    dialog->findChild<QPushButton*>(QStringLiteral("1007"))->click();
    auto* liste = dialog->findChild<QTableView*>(QStringLiteral("1004"));
    ASSERT_EQ(liste->model()->rowCount(), 1);
    // "Ordner 3" is the second text of row 3, the row that was given the group above.
    EXPECT_EQ(liste->model()->index(0, 4).data().toString(), QStringLiteral("Ordner 3"));
    static_cast<QDialog*>(dialog)->reject();
  });
  app.hauptfenster()->befehl(b::Oeffnen);
}

}  // namespace
