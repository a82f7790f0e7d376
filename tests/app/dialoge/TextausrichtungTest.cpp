// The default alignment dialog.
#include <gtest/gtest.h>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/dialoge/Textausrichtung.h"

namespace varnelo::test {
namespace {

// Checks how the alignment dialog turns a stored number into one of three radio buttons and back.
// The tests find the buttons by object name, open the dialog with a value, click, and compare the
// result and the returned alignment. A value without a button is kept until the user picks one,
// and closing without OK gives back the value passed in.
QRadioButton* option(const app::Textausrichtung& d, const char* nummer) { return d.findChild<QRadioButton*>(nummer); }
QPushButton* knopf(const app::Textausrichtung& d, const char* nummer) { return d.findChild<QPushButton*>(nummer); }

TEST(Textausrichtung, OeffnetMitDemKnopfDesWertsUndOkBehaeltIhn) {
  struct Fall {
    int wert;
    const char* gesetzt;  // nullptr: none
  };
  // The button numbers do not follow the values: 1 belongs to 1013 and 2 to 1012. For 5 and -1 no
  // button is set, and OK must still return them unchanged.
  for (const Fall& fall : {Fall{0, "1011"}, Fall{1, "1013"}, Fall{2, "1012"}, Fall{5, nullptr}, Fall{-1, nullptr}}) {
    app::Textausrichtung dialog(fall.wert, {});
    for (const char* nummer : {"1011", "1013", "1012"})
      EXPECT_EQ(option(dialog, nummer)->isChecked(), fall.gesetzt && std::string(nummer) == fall.gesetzt)
          << "value " << fall.wert << ", button " << nummer;
    dialog.show();
    knopf(dialog, "1")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ausrichtung(), fall.wert);
  }
}

TEST(Textausrichtung, GeklickterKnopfGibtSeinenWertUndLoestDieAnderen) {
  // Starts with no button set, so the first click has nothing to release.
  app::Textausrichtung dialog(5, {});
  dialog.show();
  QTest::mouseClick(option(dialog, "1012"), Qt::LeftButton);
  QTest::mouseClick(option(dialog, "1013"), Qt::LeftButton);
  EXPECT_TRUE(option(dialog, "1013")->isChecked());
  EXPECT_FALSE(option(dialog, "1012")->isChecked());
  EXPECT_FALSE(option(dialog, "1011")->isChecked());
  // Clicking the set button again keeps it set.
  QTest::mouseClick(option(dialog, "1013"), Qt::LeftButton);
  EXPECT_TRUE(option(dialog, "1013")->isChecked());
  knopf(dialog, "1")->click();
  EXPECT_EQ(dialog.ausrichtung(), 1);
}

TEST(Textausrichtung, SchliessenAendertNichtsUndHilfeZeigtIhrThema) {
  QStringList themen;
  // The callback collects the help topics; asking for help must leave the dialog open.
  app::Textausrichtung dialog(0, [&](const QString& thema) { themen << thema; });
  EXPECT_EQ(dialog.windowTitle(), "Standardeinstellungen - Textausrichtung");
  EXPECT_EQ(option(dialog, "1011")->text(), "&linksbündig");
  EXPECT_EQ(option(dialog, "1013")->text(), "&zentriert");
  EXPECT_EQ(option(dialog, "1012")->text(), "&rechtsbündig");
  dialog.show();
  knopf(dialog, "1038")->click();
  EXPECT_EQ(themen, QStringList{"TextAusrichtung.htm"});
  EXPECT_TRUE(dialog.isVisible());
  option(dialog, "1012")->click();
  EXPECT_EQ(knopf(dialog, "2")->text(), "Schließen");
  knopf(dialog, "2")->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  // Button 1012 was clicked before closing, yet the value is still 0 and not 2.
  EXPECT_EQ(dialog.ausrichtung(), 0);
}

}  // namespace
}  // namespace varnelo::test
