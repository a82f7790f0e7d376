// The dialog kit driven headless: what a screen reader hears for a numbered button, which
// button the Enter key presses, and the button row's OK, reject and help.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "controls/Beschriftung.h"
#include "controls/Dialogknoepfe.h"
#include "controls/Hilfeaufruf.h"
#include "controls/Knopf.h"
#include "controls/Kombizugang.h"

namespace varnelo::controls {
namespace {

// The tests build buttons, combo boxes and the button row inside a QDialog and drive them by
// clicks, key presses and accessibility actions. What a screen reader hears is read from the
// widget's accessible interface, for which gehoerterName is the shortcut. The tests of the button
// row share a fixture that redirects help requests into a list, so that no help window is needed,
// and takes the redirection back afterwards.
QString gehoerterName(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

// The text keeps its marks, since Qt needs them for the shortcut, and only the heard name drops
// them: "&Jahreszahl + &1" is heard as "Jahreszahl + 1", while "&&" stands for one real "&".
TEST(Knopf, TraegtSeineNummerUndWirdOhneKuerzelGehoert) {
  struct Fall {
    const char* text;
    const char* name;
  };
  // Qt's own name keeps every mark after the first, and a doubled one stays doubled.
  for (const Fall& f : {Fall{"&Hilfe", "Hilfe"}, Fall{"&Jahreszahl + &1", "Jahreszahl + 1"},
                        Fall{"Drucken && &Schließen", "Drucken & Schließen"}, Fall{"OK", "OK"}}) {
    QDialog dialog;
    QPushButton* k = knopf(QString::fromUtf8(f.text), 1039, &dialog);
    EXPECT_EQ(k->objectName(), "1039");
    EXPECT_EQ(k->text(), QString::fromUtf8(f.text));
    EXPECT_EQ(gehoerterName(k).toStdString(), f.name) << f.text;
  }
  QDialog dialog;
  // Given a text instead of a number, knopf uses it unchanged as the object name.
  EXPECT_EQ(knopf(QStringLiteral("&Seitenansicht"), "Seitenansicht", &dialog)->objectName(), "Seitenansicht");
}

// A combo box is heard by its caption, whichever entry it shows; the entry is its value, and
// its list opens through the bus as by the keyboard.
TEST(Kombizugang, HeisstWieSeineBeschriftungUndZeigtDenEintragAlsWert) {
  // This comes before any box is queried: QAccessible keeps the interface it first made for a
  // widget, so a later registration would not reach that box.
  meldeKombizugangAn();
  QDialog dialog;
  auto* spalte = new QVBoxLayout(&dialog);
  auto* formate = beschriftetesFeld<QComboBox>(QStringLiteral("&Format:"), 1001, &dialog, spalte);
  formate->addItems({QStringLiteral("Registerserien,2-teilig"), QStringLiteral("Standard Ordner")});
  // This box gets its name only through a QLabel whose buddy it is.
  auto* buddyAllein = new QComboBox(&dialog);
  buddyAllein->addItem(QStringLiteral("In PDF-Datei drucken"));
  auto* beschriftung = new QLabel(QStringLiteral("&Drucker:"), &dialog);
  beschriftung->setBuddy(buddyAllein);
  // With neither caption nor accessible name, the shown entry has to serve as the name too.
  auto* ohne = new QComboBox(&dialog);
  ohne->addItem(QStringLiteral("rot"));
  auto* editierbar = new QComboBox(&dialog);
  editierbar->setEditable(true);
  editierbar->setAccessibleName(QStringLiteral("Schriftgrad"));
  editierbar->addItem(QStringLiteral("12"));
  // "14" is not in the list, which holds only "12", so the value must come from the edit field and
  // not from the current entry.
  editierbar->lineEdit()->setText(QStringLiteral("14"));
  for (QWidget* w :
       {static_cast<QWidget*>(buddyAllein), static_cast<QWidget*>(ohne), static_cast<QWidget*>(editierbar)})
    spalte->addWidget(w);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

  struct Fall {
    QComboBox* kasten;
    const char* name;
    const char* wert;
  };
  // The second entry is chosen so that a value fixed at the first entry would be noticed.
  formate->setCurrentIndex(1);
  for (const Fall& f :
       {Fall{formate, "Format:", "Standard Ordner"}, Fall{buddyAllein, "Drucker:", "In PDF-Datei drucken"},
        Fall{ohne, "rot", "rot"}, Fall{editierbar, "Schriftgrad", "14"}}) {
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(f.kasten);
    EXPECT_EQ(zugang->role(), QAccessible::ComboBox);
    EXPECT_EQ(zugang->text(QAccessible::Name).toStdString(), f.name);
    EXPECT_EQ(zugang->text(QAccessible::Value).toStdString(), f.wert);
    // The list is the first child in both kinds of box; an editable box has one child more.
    EXPECT_EQ(zugang->child(0), QAccessible::queryAccessibleInterface(f.kasten->view()));
    EXPECT_EQ(zugang->childCount(), f.kasten->isEditable() ? 2 : 1);
  }
  QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(formate);
  // The same action toggles the list: the first call opens it, the second one below closes it.
  zugang->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_TRUE(formate->view()->isVisible());
  EXPECT_TRUE(zugang->state().expanded);
  zugang->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_FALSE(formate->view()->isVisible());
}

// With the focus on a button, Enter presses that button, unless it leaves Enter to the
// dialog's default button.
TEST(Knopf, EingabetasteDruecktDenFokussiertenOderDenVorgabeknopf) {
  for (Eingabetaste art : {Eingabetaste::BeiFokus, Eingabetaste::NurVorgabeknopf}) {
    QDialog dialog;
    QPushButton* vorgabe = knopf(QStringLiteral("OK"), 1, &dialog);
    vorgabe->setDefault(true);
    QPushButton* anderer = knopf(QStringLiteral("&Durchsuchen"), 3, &dialog, art);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    anderer->setFocus();
    QSignalSpy vorgabeGedrueckt(vorgabe, &QPushButton::clicked);
    QSignalSpy andererGedrueckt(anderer, &QPushButton::clicked);
    // The key goes to the focused button, not to the default one. With BeiFokus the counts are 1
    // and 0, with NurVorgabeknopf 0 and 1, so exactly one button reacts.
    QTest::keyClick(anderer, Qt::Key_Return);
    const bool beiFokus = art == Eingabetaste::BeiFokus;
    EXPECT_EQ(andererGedrueckt.count(), beiFokus ? 1 : 0);
    EXPECT_EQ(vorgabeGedrueckt.count(), beiFokus ? 0 : 1);
  }
}

// Each test gets a fresh dialog and an empty list of requested help pages.
class Knopfreihe : public ::testing::Test {
 protected:
  void SetUp() override {
    setzeZeigeHilfeThema([this](const QString& seite) { themen_ << seite; });
  }
  // The callback holds a pointer to this fixture and must be removed before the fixture is
  // destroyed, or a later help request would write into a dead object.
  void TearDown() override { setzeZeigeHilfeThema(nullptr); }
  // Returns null if the dialog has no button of that number, so callers check before using it.
  QPushButton* knopfNr(const char* nummer) { return dialog_.findChild<QPushButton*>(QString::fromLatin1(nummer)); }

  QDialog dialog_;
  QStringList themen_;
};

TEST_F(Knopfreihe, OkZweitknopfUndHilfe) {
  int ok = 0;
  dialogknoepfe(
      &dialog_, [&ok] { ++ok; }, QStringLiteral("Neu.htm"), Zweitknopf::Abbrechen);
  // All three buttons must exist, as the lines below use the pointers unchecked.
  ASSERT_TRUE(knopfNr("1") && knopfNr("2") && knopfNr("1038"));
  EXPECT_TRUE(knopfNr("1")->isDefault());
  EXPECT_EQ(knopfNr("2")->text(), "Abbrechen");
  EXPECT_EQ(gehoerterName(knopfNr("1038")), "Hilfe");

  knopfNr("1")->click();
  EXPECT_EQ(ok, 1);
  knopfNr("1038")->click();
  // Comparing the whole list also proves that help was requested only once.
  EXPECT_EQ(themen_, QStringList{QStringLiteral("Neu.htm")});
  // The spy starts only now, so it counts just the rejection caused by button 2; ok staying at 1
  // shows that this button does not run the OK action.
  QSignalSpy abgelehnt(&dialog_, &QDialog::rejected);
  knopfNr("2")->click();
  EXPECT_EQ(abgelehnt.count(), 1);
  EXPECT_EQ(ok, 1);
}

TEST_F(Knopfreihe, SchliessenIstDerZweitknopfOhneAngabe) {
  dialogknoepfe(
      &dialog_, [] {}, QStringLiteral("Open.htm"));
  EXPECT_EQ(knopfNr("2")->text(), "Schließen");
}

}  // namespace
}  // namespace varnelo::controls
