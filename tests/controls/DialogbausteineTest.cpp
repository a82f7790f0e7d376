// The dialog kit driven headless: what a screen reader hears for a numbered button, which
// button the Enter key presses, and the button row's OK, reject and help.
#include <QAccessible>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/Dialogknoepfe.h"
#include "controls/Hilfeaufruf.h"
#include "controls/Knopf.h"

namespace varnelo::controls {
namespace {

QString gehoerterName(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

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
  EXPECT_EQ(knopf(QStringLiteral("&Seitenansicht"), "Seitenansicht", &dialog)->objectName(), "Seitenansicht");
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
    QTest::keyClick(anderer, Qt::Key_Return);
    const bool beiFokus = art == Eingabetaste::BeiFokus;
    EXPECT_EQ(andererGedrueckt.count(), beiFokus ? 1 : 0);
    EXPECT_EQ(vorgabeGedrueckt.count(), beiFokus ? 0 : 1);
  }
}

class Knopfreihe : public ::testing::Test {
 protected:
  void SetUp() override {
    setzeZeigeHilfeThema([this](const QString& seite) { themen_ << seite; });
  }
  void TearDown() override { setzeZeigeHilfeThema(nullptr); }
  QPushButton* knopfNr(const char* nummer) { return dialog_.findChild<QPushButton*>(QString::fromLatin1(nummer)); }

  QDialog dialog_;
  QStringList themen_;
};

TEST_F(Knopfreihe, OkZweitknopfUndHilfe) {
  int ok = 0;
  dialogknoepfe(&dialog_, [&ok] { ++ok; }, QStringLiteral("Neu.htm"), Zweitknopf::Abbrechen);
  ASSERT_TRUE(knopfNr("1") && knopfNr("2") && knopfNr("1038"));
  EXPECT_TRUE(knopfNr("1")->isDefault());
  EXPECT_EQ(knopfNr("2")->text(), "Abbrechen");
  EXPECT_EQ(gehoerterName(knopfNr("1038")), "Hilfe");

  knopfNr("1")->click();
  EXPECT_EQ(ok, 1);
  knopfNr("1038")->click();
  EXPECT_EQ(themen_, QStringList{QStringLiteral("Neu.htm")});
  QSignalSpy abgelehnt(&dialog_, &QDialog::rejected);
  knopfNr("2")->click();
  EXPECT_EQ(abgelehnt.count(), 1);
  EXPECT_EQ(ok, 1);
}

TEST_F(Knopfreihe, SchliessenIstDerZweitknopfOhneAngabe) {
  dialogknoepfe(&dialog_, [] {}, QStringLiteral("Open.htm"));
  EXPECT_EQ(knopfNr("2")->text(), "Schließen");
}

}  // namespace
}  // namespace varnelo::controls
