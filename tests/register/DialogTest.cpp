// The register series dialogs driven like a user through their controls, on a copy of the
// installed register.mdb.
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "Registerdaten.h"
#include "controls/Hilfeaufruf.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "register/dialoge/CRegister_change.h"
#include "register/dialoge/CRegister_def.h"
#include "register/dialoge/CRegisterserien.h"
#include "register/dialoge/Cneue_Registerserie.h"
#include "register/model/Registerserie.h"
#include "storage/Archivablage.h"
#include "storage/Archivumzug.h"
#include "storage/Datenbank.h"
#include "storage/Registerstore.h"
#include "storage/Serververbindung.h"
#include "tests/support/Bedienelemente.h"
#include "tests/support/Dialogwaechter.h"
#include "tests/support/Postgresserver.h"
#include "tests/support/Programmordner.h"
#include "tests/support/Zugaenglichkeit.h"

namespace varnelo::test {

namespace tn = platform::textnummer;

namespace {

// Reads the rows by index, so the result keeps the display order and a test can compare the whole
// list in one step; a missing, extra or swapped row then fails.
QStringList eintraege(QListWidget* liste) {
  QStringList aus;
  for (int i = 0; i < liste->count(); ++i) aus << liste->item(i)->text();
  return aus;
}

// Asks Qt's accessibility interface and not the widget's own properties, so it returns what a
// screen reader is told, whether the name was set on the control or comes from its label. The
// interface is used at once, so the control must be a live widget.
QString name(QWidget* control) { return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name); }

// Common base of the dialog tests. It records the help pages the dialogs ask for and gives a way
// to read the stored series past the dialogs, so that a test can compare what a dialog shows with
// what was really written.
class Seriendialog : public Registerdaten {
 protected:
  void SetUp() override {
    Registerdaten::SetUp();
    // The handler captures this fixture and writes into seiten_, so it must not outlive the test;
    // TearDown takes it out again.
    controls::setzeZeigeHilfeThema([this](const QString& seite) { seiten_ << seite; });
  }
  void TearDown() override { controls::setzeZeigeHilfeThema(nullptr); }
  // Goes straight to the storage layer on each call, so it reflects changes made after a dialog
  // was filled. It has no "<keine>" row: the installed data gives 14 names where the
  // CRegisterserien list has 15 rows.
  std::vector<std::string> serien() {
    std::vector<std::string> aus;
    storage::archivablage(datei()).listeRegisterserien(datei(), aus);
    return aus;
  }
  // Help pages in the order they were asked for; comparing the whole list also shows a page opened
  // twice.
  QStringList seiten_;
};

// ---- CRegisterserien -------------------------------------------------------------------

using Registerzuweisung = Seriendialog;

// Follows the dialog through a refused and an accepted confirmation. The refused one comes first,
// because it has to leave the dialog open and usable for the second.
TEST_F(Registerzuweisung, ListeMitKeineUndErstemRegister) {
  registerserie::CRegisterserien dialog("");
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Registerserie zuweisen"));
  auto* liste = control<QListWidget>(dialog, "1019");
  // The 15 rows are "<keine>" and the 14 installed series, so the row number counts the series
  // from 1: row 5 is the fifth series and row 14 the last.
  ASSERT_EQ(liste->count(), 15);
  EXPECT_EQ(liste->item(0)->text(), QStringLiteral("<keine>"));
  EXPECT_EQ(liste->item(5)->text(), QStringLiteral("Registerserien,12-teilig"));
  EXPECT_EQ(liste->item(14)->text(), QStringLiteral("Registerserien,26-50"));
  // Opened on "<keine>", so that the keyboard starts at the top.
  ASSERT_EQ(liste->selectedItems().size(), 1);
  EXPECT_EQ(liste->currentRow(), 0);

  // Clearing the selection leaves the current row at 0. The message therefore shows that OK goes
  // by the selected row and does not quietly take "<keine>" from the current one.
  liste->clearSelection();
  control<QPushButton>(dialog, "1")->click();
  EXPECT_EQ(meldungen_.texte, QStringList{platform::zeichenkette(tn::EintragMarkieren)});
  EXPECT_TRUE(dialog.isVisible());

  // Moving the current row selects it as well, so OK now finds an entry. index() is the row in the
  // list with "<keine>" counted, and text() is the first register of the chosen series.
  liste->setCurrentRow(5);
  control<QPushButton>(dialog, "1")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.index(), 5);
  EXPECT_EQ(dialog.serie(), "Registerserien,12-teilig");
  EXPECT_EQ(dialog.text(), "Aa - Bn");
}

TEST_F(Registerzuweisung, AktuelleSerieMarkiertUndKeineGibtLeer) {
  // The name passed to the constructor decides the preselected row. Confirming without touching
  // the list must hand the same series back, so opening the dialog and pressing OK changes
  // nothing.
  registerserie::CRegisterserien zahlen("Registerserien,1-25");
  auto* liste = control<QListWidget>(zahlen, "1019");
  ASSERT_EQ(liste->selectedItems().size(), 1);
  EXPECT_EQ(liste->selectedItems()[0]->text(), QStringLiteral("Registerserien,1-25"));
  zahlen.bestaetigen();
  EXPECT_EQ(zahlen.serie(), "Registerserien,1-25");
  // The text of a register need not be a range: the first one of this series reads "1", with no
  // dash.
  EXPECT_EQ(zahlen.text(), "1");

  // Starts on a real series, so the empty result below can only come from the click on "<keine>"
  // and not from the initial state.
  registerserie::CRegisterserien keine("Registerserien,1-25");
  keine.show();
  auto* l = control<QListWidget>(keine, "1019");
  // The mouse events need a position inside the viewport, which is why the dialog is shown before
  // the rectangle of row 0 is taken.
  const QRect r = l->visualItemRect(l->item(0));
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
  // The double click alone confirms; OK is not pressed. Choosing "<keine>" is a valid answer with
  // index 0, an empty series and an empty text, and unlike a missing selection it brings no
  // message.
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(keine.result(), QDialog::Accepted);
  EXPECT_EQ(keine.index(), 0);
  EXPECT_EQ(keine.serie(), "");
  EXPECT_EQ(keine.text(), "");
  EXPECT_TRUE(meldungen_.texte.isEmpty());
}

TEST_F(Registerzuweisung, EintragOhneTabelleZeigtEnginefehler) {
  // Adds only the entry in the list of series and creates no table REG_weg, so the series can be
  // listed but its registers cannot be read.
  storage::archivablage(datei()).fuegeRegisterserieHinzu(datei(), "REG_weg", "Verwaist", 2);
  registerserie::CRegisterserien dialog("");
  dialog.show();
  auto* liste = control<QListWidget>(dialog, "1019");
  // Rows 0 to 14 were there before, so the added entry is row 15.
  liste->setCurrentRow(15);
  control<QPushButton>(dialog, "1")->click();
  // Database errors are collected in fehlerTexte, apart from the ordinary messages in texte. The
  // text must name the table, since that is what tells the user which entry is broken.
  EXPECT_EQ(meldungen_.fehlerTexte.size(), 1);
  EXPECT_TRUE(meldungen_.fehlerTexte[0].contains(QStringLiteral("REG_weg"))) << meldungen_.fehlerTexte[0].toStdString();
  EXPECT_TRUE(dialog.isVisible()) << "the program goes on; the dialog stays open";
  // The failed attempt must leave nothing behind: another series chosen in the same dialog gives
  // its own name and first register.
  liste->setCurrentRow(1);
  control<QPushButton>(dialog, "1")->click();
  EXPECT_EQ(dialog.serie(), "Registerserien,2-teilig");
  EXPECT_EQ(dialog.text(), "A - Kz");
}

TEST_F(Registerzuweisung, HinweiseKnoepfeUndHilfe) {
  registerserie::CRegisterserien dialog("");
  QStringList texte;
  // The labels are gathered from the group box and compared as a whole list, so the order of the
  // two hints counts and a further label would fail the test.
  for (QLabel* l : dialog.findChild<QGroupBox*>()->findChildren<QLabel*>()) texte << l->text();
  EXPECT_EQ(texte, (QStringList{QStringLiteral("Am Bildschirm wird nur 1 Rückenschild angezeigt."),
                                QStringLiteral("Beim Ausdruck werden dann die Rückenschilder erzeugt.")}));
  EXPECT_EQ(name(control<QListWidget>(dialog, "1019")), QStringLiteral("Registerserien"));
  EXPECT_EQ(name(control<QPushButton>(dialog, "1038")), QStringLiteral("Hilfe"));
  control<QPushButton>(dialog, "1038")->click();
  EXPECT_EQ(seiten_, QStringList{QStringLiteral("Registerserien.htm")});
  dialog.show();
  EXPECT_EQ(control<QPushButton>(dialog, "2")->text(), QStringLiteral("Schließen"));
  control<QPushButton>(dialog, "2")->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// ---- Cneue_Registerserie ---------------------------------------------------------------

using NeueSerie = Seriendialog;

// Creates a series by typing into the dialog, then checks the result twice: in the values the
// dialog reports and in the database, where the entry, its table and its register count must all
// exist.
TEST_F(NeueSerie, LegtSerieMitZehnstelligerTabelleAn) {
  registerserie::Cneue_Registerserie dialog(datei());
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("neue Registerserie"));
  auto* nameFeld = control<QLineEdit>(dialog, "1008");
  auto* anzahlFeld = control<QLineEdit>(dialog, "1009");
  EXPECT_EQ(name(nameFeld), QStringLiteral("Name:"));
  EXPECT_EQ(name(anzahlFeld), QStringLiteral("Anzahl:"));
  QTest::keyClicks(nameFeld, QStringLiteral("Kunden"));
  QTest::keyClicks(anzahlFeld, QStringLiteral("3"));
  control<QPushButton>(dialog, "1")->click();

  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.name(), "Kunden");
  EXPECT_EQ(dialog.anzahl(), 3);
  // The table name is made by the dialog and differs from run to run, so only its form is checked:
  // "REG_" and exactly ten digits, as in REG_0123456789.
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^REG_\\d{10}$")).match(QString::fromStdString(dialog.tabelle())).hasMatch())
      << dialog.tabelle();
  // A new series is listed last, behind the installed ones. The tests of CRegister_def build on
  // this when they expect it at index 14.
  EXPECT_EQ(serien().back(), "Kunden");
  EXPECT_TRUE(storage::archivablage(datei()).hatRegistertabelle(datei(), dialog.tabelle()));
  // Starts at 0, so the 3 below must have been read from the database.
  int anzahl = 0;
  ASSERT_TRUE(storage::archivablage(datei()).leseRegisterAnzahl(datei(), "Kunden", anzahl));
  EXPECT_EQ(anzahl, 3);
}

// Goes through the refusals one after another in the same dialog. The count of messages is carried
// along, so each step shows whether it added one or stayed silent.
TEST_F(NeueSerie, EingabenPruefen) {
  registerserie::Cneue_Registerserie dialog(datei());
  dialog.show();
  // A widget reports focus only while its window is the active one; without this line the
  // hasFocus() checks would fail whatever the dialog does.
  QApplication::setActiveWindow(&dialog);
  auto* nameFeld = control<QLineEdit>(dialog, "1008");
  auto* anzahlFeld = control<QLineEdit>(dialog, "1009");
  auto* ok = control<QPushButton>(dialog, "1");
  EXPECT_TRUE(nameFeld->hasFocus());
  EXPECT_EQ(nameFeld->maxLength(), 25);
  // The letter and the dash are dropped as they are typed, 1, 2 and 3 are taken, and the 4 no
  // longer fits: "1a2-34" becomes "123". The count is then valid, so the next refusals are due to
  // the name alone.
  QTest::keyClicks(anzahlFeld, QStringLiteral("1a2-34"));
  EXPECT_EQ(anzahlFeld->text(), QStringLiteral("123")) << "digits only, at most three";

  ok->click();  // no name
  EXPECT_EQ(meldungen_.texte, QStringList{platform::zeichenkette(tn::TextEingeben)});
  QTest::keyClicks(nameFeld, QStringLiteral("Registerserien,12-teilig"));
  ok->click();  // a name that exists
  EXPECT_EQ(meldungen_.texte.last(), platform::zeichenkette(tn::AndererName));
  // setText replaces the refused name, which is still in the field; typing would have added to it.
  nameFeld->setText(QStringLiteral("REGISTERSERIEN,12-TEILIG"));  // compared without regard to case
  ok->click();
  EXPECT_EQ(meldungen_.texte.size(), 3);
  EXPECT_EQ(meldungen_.texte.last(), platform::zeichenkette(tn::AndererName));

  // "Neu" is not taken, so only the missing count can stop the dialog now. This case gives no
  // message, which is why the total stays at 3.
  nameFeld->setText(QStringLiteral("Neu"));
  anzahlFeld->clear();
  ok->click();  // no count: the focus goes there, nothing else
  EXPECT_EQ(meldungen_.texte.size(), 3);
  EXPECT_TRUE(anzahlFeld->hasFocus());
  EXPECT_TRUE(dialog.isVisible());
  // Still the 14 installed series: none of the four attempts wrote an entry.
  EXPECT_EQ(serien().size(), 14u);
}

// Names that would change a statement or a format if they were spliced into one, and a
// series of 0 registers; a name that exists with 0 registers is refused too, since a second
// entry of one name could never be reached.
TEST_F(NeueSerie, SonderzeichenUndNullRegister) {
  // Each name gets a dialog of its own, since a confirmed one is closed. The names are read back
  // below exactly as entered, which fails if a quote or percent sign was changed on the way.
  for (const char* neu : {"O'Neill's 100%", "%s%d%n", "Null"}) {
    registerserie::Cneue_Registerserie dialog(datei());
    control<QLineEdit>(dialog, "1008")->setText(QString::fromUtf8(neu));
    // Only "Null" is created with 0 registers. The comparison goes through std::string so that it
    // looks at the characters and not at the addresses of two literals.
    control<QLineEdit>(dialog, "1009")->setText(neu == std::string("Null") ? QStringLiteral("0") : QStringLiteral("2"));
    dialog.bestaetigen();
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << neu;
  }
  EXPECT_EQ(serien().back(), "Null");
  std::vector<storage::Register> register_;
  ASSERT_TRUE(storage::archivablage(datei()).listeRegister(datei(), "O'Neill's 100%", register_));
  EXPECT_EQ(register_.size(), 2u);
  ASSERT_TRUE(storage::archivablage(datei()).listeRegister(datei(), "%s%d%n", register_));
  // listeRegister returns false for a series without registers although its entry exists, as
  // serien().back() has just shown. A false result therefore does not mean that the name is free.
  EXPECT_FALSE(storage::archivablage(datei()).listeRegister(datei(), "Null", register_));

  // The same name with a valid count of 4, so that the refusal can only come from the name.
  registerserie::Cneue_Registerserie nochmal(datei());
  nochmal.show();
  control<QLineEdit>(nochmal, "1008")->setText(QStringLiteral("Null"));
  control<QLineEdit>(nochmal, "1009")->setText(QStringLiteral("4"));
  nochmal.bestaetigen();
  EXPECT_EQ(meldungen_.texte, QStringList{platform::zeichenkette(tn::AndererName)});
  // 14 installed series and the three created above make 17; the refused one adds nothing.
  EXPECT_EQ(serien().size(), 17u);
}

// ---- CRegister_change ------------------------------------------------------------------

class Registeraenderung : public Seriendialog {
 protected:
  // Creates the series "Kunden" through the model, without a dialog. Its three registers start as
  // "_von1"/"_bis1" to "_von3"/"_bis3", values that show at once which register a dialog has
  // opened.
  void SetUp() override {
    Seriendialog::SetUp();
    registerserie::legeRegisterserieAn(datei(), "REG_1", "Kunden", 3);
  }
};

TEST_F(Registeraenderung, ZeigtAltWerteUndSchreibtWieGetippt) {
  // The last argument counts from 0, so 1 opens the second register, the one with "_von2" and
  // "_bis2".
  registerserie::CRegister_change dialog("Kunden", datei(), 1);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Register ändern"));
  EXPECT_EQ(control<QLabel>(dialog, "1031")->text(), QStringLiteral("_von2"));
  EXPECT_EQ(control<QLabel>(dialog, "1032")->text(), QStringLiteral("_bis2"));
  auto* von = control<QLineEdit>(dialog, "1008");
  auto* bis = control<QLineEdit>(dialog, "1009");
  // The fields for the new values start with the old ones, so a user who changes only one end of
  // the range keeps the other.
  EXPECT_EQ(von->text(), QStringLiteral("_von2"));
  EXPECT_EQ(bis->text(), QStringLiteral("_bis2"));
  EXPECT_TRUE(von->hasFocus());
  EXPECT_EQ(von->maxLength(), 12);
  EXPECT_EQ(bis->maxLength(), 12);
  EXPECT_EQ(name(von), QStringLiteral("Von (neu)"));
  // The old values read as they are shown, not as their captions.
  EXPECT_EQ(name(control<QLabel>(dialog, "1031")), QStringLiteral("_von2"));
  EXPECT_EQ(name(control<QLabel>(dialog, "1032")), QStringLiteral("_bis2"));
  QStringList gehoert;  // in the order a reader walks the dialog
  QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(&dialog);
  for (int i = 0; i < fenster->childCount(); ++i) gehoert << fenster->child(i)->text(QAccessible::Name);
  // An old value is read as caption and then value, while an input field takes its name from its
  // caption and the same words come twice in a row. Only the first eight children are compared;
  // what follows them is left out here.
  EXPECT_EQ(gehoert.mid(0, 8), (QStringList{"Von (alt)", "_von2", "Bis (alt)", "_bis2", "Von (neu)", "Von (neu)",
                                            "Bis (neu)", "Bis (neu)"}));
  EXPECT_EQ(control<QPushButton>(dialog, "2")->text(), QStringLiteral("Abbrechen"));

  // Only Von is emptied; Bis still holds "_bis2". OK then neither closes the dialog nor gives a
  // message, unlike the empty name in Cneue_Registerserie.
  von->clear();
  control<QPushButton>(dialog, "1")->click();  // an empty Von does nothing
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(meldungen_.texte.isEmpty());

  // The blanks at the end are deliberate input: one after "Ma" and two after "Mz" must reach the
  // database untrimmed.
  von->setText(QStringLiteral("Ma "));
  bis->setText(QStringLiteral("Mz  "));
  control<QPushButton>(dialog, "1")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  storage::Register r;
  ASSERT_TRUE(storage::archivablage(datei()).leseRegister(datei(), "Kunden", 1, r));
  EXPECT_EQ(r.von, "Ma ");
  EXPECT_EQ(r.bis, "Mz  ");

  control<QPushButton>(dialog, "1038")->click();
  EXPECT_EQ(seiten_, QStringList{QStringLiteral("Register_change.htm")});
}

// ---- CRegister_def ---------------------------------------------------------------------

class Serienverwaltung : public Seriendialog {
 protected:
  // The order matters: first the data, then vorDemDialog(), which may change where the series are
  // stored, and only then the dialog, which reads them. The hook runs from SetUp and not from a
  // constructor, so the override of a derived fixture is the one called.
  void SetUp() override {
    Seriendialog::SetUp();
    vorDemDialog();
    dialog_ = std::make_unique<registerserie::CRegister_def>();
    dialog_->show();
    // This and the four pointers after it belong to dialog_ and are valid only as long as that
    // dialog lives; a test that replaces dialog_ must look up again the ones it uses.
    serien_ = control<QComboBox>(*dialog_, "1030");
    register_ = control<QListWidget>(*dialog_, "1007");
    aendern_ = control<QPushButton>(*dialog_, "1039");
    neu_ = control<QPushButton>(*dialog_, "1040");
    loeschen_ = control<QPushButton>(*dialog_, "1041");
  }
  // Destroys the dialog before the base takes away the help handler, so that the dialog never
  // outlives the surroundings it was built in.
  void TearDown() override {
    dialog_.reset();
    Seriendialog::TearDown();
  }
  // Creates a series through "&Neu" and its dialog.
  void neueSerie(const QString& name, const QString& anzahl) {
    // The steps are handed over before the click that opens the dialog. They hold name and anzahl
    // by reference, so they must have run by the time neueSerie returns.
    beiDialog([&](QWidget* neu) {
      control<QLineEdit>(*neu, "1008")->setText(name);
      control<QLineEdit>(*neu, "1009")->setText(anzahl);
      control<QPushButton>(*neu, "1")->click();
      // A refused entry leaves the dialog open, so it is closed here and the test can go on.
      // neueSerie does not report the refusal; the caller has to look at the messages or at the
      // number of series.
      if (neu->isVisible()) static_cast<QDialog*>(neu)->reject();  // refused
    });
    neu_->click();
  }
  // Changes one register of the current series through "&Ändern" and its dialog.
  void aendereRegister(int reihe, const QString& von, const QString& bis) {
    // "&Ändern" works on the selected register, so the row, counted from 0, is set before the
    // click.
    register_->setCurrentRow(reihe);
    beiDialog([&](QWidget* aenderung) {
      // Von must not be empty here: the dialog would then stay open after OK, and unlike neueSerie
      // this helper does not close it.
      control<QLineEdit>(*aenderung, "1008")->setText(von);
      control<QLineEdit>(*aenderung, "1009")->setText(bis);
      control<QPushButton>(*aenderung, "1")->click();
    });
    aendern_->click();
  }
  // Where the series live before the dialog reads them (the server tests move them there).
  virtual void vorDemDialog() {}
  std::unique_ptr<registerserie::CRegister_def> dialog_;
  QComboBox* serien_;
  QListWidget* register_;
  QPushButton *aendern_, *neu_, *loeschen_;
};

// Whether a series may be changed depends on the series and not on its being installed: those at
// index 0 and 11 are locked, the one at index 13 is not. The buttons have to follow each change of
// the combo box.
TEST_F(Serienverwaltung, EingebauteSerienGesperrt) {
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Registerserien definieren"));
  // On Linux a combo box is named by its label through the buddy relation.
  QLabel* beschriftung = nullptr;
  for (QLabel* l : dialog_->findChildren<QLabel*>())
    if (l->text() == QStringLiteral("&Registerserien")) beschriftung = l;
  ASSERT_NE(beschriftung, nullptr);
  EXPECT_EQ(beschriftung->buddy(), serien_);
  // The combo box has no "<keine>", so its indexes are one lower than the rows in CRegisterserien:
  // "Registerserien,12-teilig" is 4 here and row 5 there.
  ASSERT_EQ(serien_->count(), 14);
  EXPECT_EQ(serien_->currentIndex(), 0);
  EXPECT_EQ(eintraege(register_), (QStringList{QStringLiteral("A - Kz"), QStringLiteral("L - Z")}));
  EXPECT_FALSE(aendern_->isEnabled());
  EXPECT_FALSE(loeschen_->isEnabled());
  EXPECT_TRUE(neu_->isEnabled());

  serien_->setCurrentIndex(13);  // Registerserien,26-50
  EXPECT_TRUE(aendern_->isEnabled());
  EXPECT_TRUE(loeschen_->isEnabled());
  // 26 to 50 with both ends counted makes 25 registers.
  ASSERT_EQ(register_->count(), 25);
  EXPECT_EQ(register_->item(0)->text(), QStringLiteral("26"));

  // Goes from an open series back to a locked one, to show that the buttons are switched off again
  // and do not merely start that way.
  serien_->setCurrentIndex(11);  // Registerserien,200-teilig
  EXPECT_FALSE(aendern_->isEnabled());
  EXPECT_FALSE(loeschen_->isEnabled());
  EXPECT_EQ(register_->count(), 200);
  serien_->setCurrentIndex(3);
  // The blank at the end belongs to the stored value and is shown as it is.
  EXPECT_EQ(register_->item(3)->text(), QStringLiteral("I - Kz "));

  // The names are read without the "&" that marks the shortcut key in the button text.
  for (auto [nummer, text] : {std::pair{"1039", "Ändern"}, std::pair{"1040", "Neu"}, std::pair{"1041", "Löschen"},
                              std::pair{"2", "Abbrechen"}})
    EXPECT_EQ(name(control<QPushButton>(*dialog_, nummer)), QString::fromUtf8(text));
  control<QPushButton>(*dialog_, "1038")->click();
  EXPECT_EQ(seiten_, QStringList{QStringLiteral("Registerserie_def.htm")});
}

TEST_F(Serienverwaltung, NeueSerieAendernUndDoppelterName) {
  // The installed series take the indexes 0 to 13, so the new one is 14. It becomes the current
  // series at once, which lets the steps below change it without choosing it first.
  neueSerie(QStringLiteral("Kunden"), QStringLiteral("3"));
  ASSERT_EQ(serien_->count(), 15);
  EXPECT_EQ(serien_->currentIndex(), 14);
  EXPECT_EQ(serien_->currentText(), QStringLiteral("Kunden"));
  EXPECT_EQ(eintraege(register_), (QStringList{QStringLiteral("_von1 - _bis1"), QStringLiteral("_von2 - _bis2"),
                                               QStringLiteral("_von3 - _bis3")}));
  EXPECT_TRUE(aendern_->isEnabled());
  EXPECT_TRUE(loeschen_->isEnabled());

  // Refused inside Cneue_Registerserie, so the combo box keeps its 15 entries: the 14 installed
  // ones and the first "Kunden".
  neueSerie(QStringLiteral("Kunden"), QStringLiteral("5"));
  EXPECT_EQ(meldungen_.texte, QStringList{platform::zeichenkette(tn::AndererName)});
  EXPECT_EQ(serien_->count(), 15);

  // The button is enabled because the series may be changed; whether a register is selected is
  // checked only on the click. This is the second message of the test.
  aendern_->click();  // no register selected
  EXPECT_EQ(meldungen_.texte.last(), platform::zeichenkette(tn::EintragMarkieren));

  // Row 1 is the second register. The list must show the new text at once and leave its neighbours
  // alone.
  aendereRegister(1, QStringLiteral("Ma"), QStringLiteral("Mz"));
  EXPECT_EQ(eintraege(register_),
            (QStringList{QStringLiteral("_von1 - _bis1"), QStringLiteral("Ma - Mz"), QStringLiteral("_von3 - _bis3")}));
  // The duplicate name and the missing selection account for both messages; the successful change
  // adds none.
  EXPECT_EQ(meldungen_.texte.size(), 2);
}

// A name that only begins like an earlier series selects the new series itself, never the
// earlier one, whose registers "&Ändern" would otherwise change.
TEST_F(Serienverwaltung, NeueSerieMitGleichemAnfangWirdSelbstGewaehlt) {
  neueSerie(QStringLiteral("Register"), QStringLiteral("2"));
  EXPECT_EQ(serien_->currentIndex(), 14);
  EXPECT_EQ(serien_->currentText(), QStringLiteral("Register"));
  // The texts matter more than the number here: the series at index 0 also has two registers, "A -
  // Kz" and "L - Z", so a count of 2 would not tell the two apart.
  EXPECT_EQ(eintraege(register_), (QStringList{QStringLiteral("_von1 - _bis1"), QStringLiteral("_von2 - _bis2")}));
}

TEST_F(Serienverwaltung, LoeschenLaesstTabelleUndFuelltNeu) {
  neueSerie(QStringLiteral("Kunden"), QStringLiteral("2"));
  // Deletes the current series. The dialog then goes back to the first one, and since that is
  // locked, its registers appear and "&Löschen" is switched off again.
  loeschen_->click();
  EXPECT_EQ(serien_->count(), 14);
  EXPECT_EQ(serien_->currentIndex(), 0);
  EXPECT_EQ(eintraege(register_), (QStringList{QStringLiteral("A - Kz"), QStringLiteral("L - Z")}));
  EXPECT_FALSE(loeschen_->isEnabled());
  EXPECT_EQ(serien().size(), 14u);
  EXPECT_TRUE(meldungen_.texte.isEmpty());

  // Deleted meanwhile, from another workstation: 1090, the register list stays empty.
  neueSerie(QStringLiteral("Kunden"), QStringLiteral("2"));
  // Removes the entry past the open dialog, whose combo box still offers "Kunden", so the click
  // that follows finds nothing to delete.
  storage::archivablage(datei()).loescheRegisterserie(datei(), "Kunden");
  loeschen_->click();
  EXPECT_EQ(meldungen_.texte, QStringList{platform::zeichenkette(tn::RegisterserieNichtGeloescht)});
  EXPECT_EQ(register_->count(), 0);
  // A failed deletion does not refill the combo box: the 14 installed series and the vanished
  // "Kunden" are still listed.
  EXPECT_EQ(serien_->count(), 15);
}

TEST_F(Serienverwaltung, EintragOhneTabelleLaesstSichLoeschen) {
  storage::archivablage(datei()).fuegeRegisterserieHinzu(datei(), "REG_weg", "Verwaist", 2);
  // The dialog from SetUp read the series before the entry was added, so a new one is needed. The
  // old one is destroyed by the assignment; aendern_ and neu_ are not looked up again and must not
  // be used in this test.
  dialog_ = std::make_unique<registerserie::CRegister_def>();
  dialog_->show();
  serien_ = control<QComboBox>(*dialog_, "1030");
  register_ = control<QListWidget>(*dialog_, "1007");
  loeschen_ = control<QPushButton>(*dialog_, "1041");
  // Choosing the entry makes the dialog read its registers. The missing table gives one error and
  // an empty list, but the series stays current.
  serien_->setCurrentIndex(14);
  EXPECT_EQ(meldungen_.fehlerTexte.size(), 1);
  EXPECT_EQ(register_->count(), 0);
  // A click on a disabled button does nothing, so the test stops here if the entry cannot be
  // deleted, and the checks below do not fail for a misleading reason.
  ASSERT_TRUE(loeschen_->isEnabled());
  loeschen_->click();
  EXPECT_EQ(serien_->count(), 14);
  // Still the one error from choosing the entry: deleting it does not raise another over the
  // missing table.
  EXPECT_EQ(meldungen_.fehlerTexte.size(), 1);
}

// Every control of the four register dialogs has a plain name, every text reads as it is shown,
// and a list is one stop of the Tab key.
TEST_F(Registeraenderung, DialogeSindFuerBildschirmleserBenannt) {
  // Uses the fixture that has created "Kunden", because the first and the last dialog are opened
  // on that series.
  std::vector<std::unique_ptr<QDialog>> dialoge;
  dialoge.emplace_back(new registerserie::CRegisterserien("Kunden"));
  dialoge.emplace_back(new registerserie::CRegister_def());
  dialoge.emplace_back(new registerserie::Cneue_Registerserie(datei()));
  dialoge.emplace_back(new registerserie::CRegister_change("Kunden", datei(), 0));
  for (auto& dialog : dialoge) {
    SCOPED_TRACE(dialog->windowTitle().toStdString());
    dialog->show();
    // The dialogs are checked one at a time, each shown and active, and hidden again before the
    // next one asks to become active.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // Both helpers return a list of offending controls. Joined and compared with "", a failure
    // prints which ones they are and not merely how many.
    EXPECT_EQ(ohneKlarenNamen(dialog.get()).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_EQ(listenMitTabInnen(dialog.get()).join(QStringLiteral(" | ")).toStdString(), "");
    dialog->hide();
  }
}

// ---- The register series on the archive server ----------------------------------------

// The installed series moved to the server by the real move; the dialogs then show and change
// the server's series, and register.mdb stays as it was.
class SerienAufDemServer : public Serienverwaltung {
 protected:
  void vorDemDialog() override {
    // The skip leaves only this method. SetUp still builds the dialog, on the series in the file,
    // and TearDown still runs; just the test body is left out.
    if (!server().verfuegbar()) GTEST_SKIP() << server().grund();
    datenbank_ = server().neuerDatenbankname();
    storage::archivAufServer(daten_, server().verbindung(datenbank_));
    // Changed on the server only, so that what the dialogs show can only come from there.
    server().abfrage(datenbank_, "DELETE FROM \"Registernamen\" WHERE \"Bezeichnung\" = 'Registerserien,26-50'");
    // Changes the first register of the series, found by the lowest "Kennung", so "Aa - Bn"
    // becomes "Aa am Server - Bn". Table names are joined in lower case because their spelling may
    // differ between the two tables.
    server().abfrage(datenbank_,
                     "UPDATE \"Register\" SET \"Von\" = 'Aa am Server' WHERE \"Kennung\" = (SELECT "
                     "min(r.\"Kennung\") FROM \"Register\" r JOIN \"Registernamen\" n ON lower(n.\"Name\") = "
                     "lower(r.\"Tabelle\") WHERE n.\"Bezeichnung\" = 'Registerserien,12-teilig')");
    // Must be in place when this method returns, since SetUp builds the dialog right afterwards
    // and the dialog reads its series then.
    storage::setzeArchivserver(daten_, server().verbindung(datenbank_));
  }
  // The dialog goes first, while the server is still set. The server setting is not held by the
  // fixture, so it has to be taken back here or the next test would not start from the file.
  void TearDown() override {
    Serienverwaltung::TearDown();
    storage::setzeArchivserver("", "");
    storage::trenneServer();
  }
  static Postgresserver& server() { return Postgresserver::gemeinsam(); }
  // The series on the server with their register count and registers, as psql shows them.
  std::string serieAufDemServer(const std::string& bezeichnung) const {
    // The answer is one line with the count and the registers in the order of "Kennung", parted by
    // "|" and ended by a line break. The inner join leaves out a series without registers, which
    // gives no line at all.
    return server().abfrage(datenbank_,
                            "SELECT n.\"Anzahl\", string_agg(r.\"Von\" || '-' || r.\"Bis\", ',' ORDER BY "
                            "r.\"Kennung\") FROM \"Registernamen\" n JOIN \"Register\" r ON lower(r.\"Tabelle\") = "
                            "lower(n.\"Name\") WHERE n.\"Bezeichnung\" = '" +
                                bezeichnung + "' GROUP BY n.\"Anzahl\"");
  }
  // Takes the server away for one read, so that serien() sees register.mdb, and sets it again
  // before returning; otherwise the next step of the open dialog would work on the file.
  std::vector<std::string> serienInDerDatei() {
    storage::setzeArchivserver(daten_, "");
    auto aus = serien();
    storage::setzeArchivserver(daten_, server().verbindung(datenbank_));
    return aus;
  }
  // Name of this test's own database, so that changes made by one test are not seen by another. It
  // stays empty when the test is skipped.
  std::string datenbank_;
};

TEST_F(SerienAufDemServer, ZuweisungZeigtDieSerienDesServers) {
  registerserie::CRegisterserien dialog("");
  dialog.show();
  auto* liste = control<QListWidget>(dialog, "1019");
  ASSERT_EQ(liste->count(), 14) << "<keine> and the 13 series left on the server";
  EXPECT_FALSE(eintraege(liste).contains(QStringLiteral("Registerserien,26-50")));
  // The series deleted on the server was the last one, so the rows before it have not moved and
  // 12-teilig is still row 5.
  liste->setCurrentRow(5);
  control<QPushButton>(dialog, "1")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.serie(), "Registerserien,12-teilig");
  EXPECT_EQ(dialog.text(), "Aa am Server - Bn");
}

TEST_F(SerienAufDemServer, VerwaltungAendertDieSerienAufDemServer) {
  ASSERT_EQ(serien_->count(), 13);
  // Index 4 in the combo box is the series that the assignment dialog has in row 5, since
  // "<keine>" is missing here.
  serien_->setCurrentIndex(4);
  ASSERT_EQ(serien_->currentText(), QStringLiteral("Registerserien,12-teilig"));
  EXPECT_EQ(register_->item(0)->text().toStdString(), "Aa am Server - Bn");

  neueSerie(QStringLiteral("Kunden"), QStringLiteral("3"));
  ASSERT_EQ(serien_->count(), 14);
  EXPECT_EQ(serien_->currentText(), QStringLiteral("Kunden"));
  // Asks the database itself and not the dialog, so it shows that the new series with its three
  // registers was written on the server.
  EXPECT_EQ(serieAufDemServer("Kunden"), "3|_von1-_bis1,_von2-_bis2,_von3-_bis3\n");

  aendereRegister(1, QStringLiteral("Ma"), QStringLiteral("Mz"));
  EXPECT_EQ(serieAufDemServer("Kunden"), "3|_von1-_bis1,Ma-Mz,_von3-_bis3\n");
  // The file still has its 14 series: "Registerserien,26-50", deleted only on the server, is
  // there, and "Kunden" did not add a fifteenth.
  EXPECT_EQ(serienInDerDatei().size(), 14u) << "register.mdb is not written";

  // "Kunden" is still the current series after the change, so this deletes it and leaves the 13
  // series the server had at the start.
  loeschen_->click();
  EXPECT_EQ(serien_->count(), 13);
  EXPECT_EQ(server().abfrage(datenbank_, "SELECT count(*) FROM \"Registernamen\" WHERE \"Bezeichnung\" = 'Kunden'"),
            "0\n");
  EXPECT_TRUE(meldungen_.texte.isEmpty());
}

}  // namespace
}  // namespace varnelo::test
