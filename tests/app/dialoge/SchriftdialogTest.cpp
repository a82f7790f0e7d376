// The font dialog: a description with colour goes in and comes out with exactly the user's
// changes.
#include <gtest/gtest.h>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/gui/Schriftauswahl.h"
#include "platform/gui/Schriftdialog.h"

namespace varnelo::test {
namespace {

// Values that no font selection shows, so that losing one shows up.
platform::Schriftbeschreibung ungewoehnlich() {
  platform::Schriftbeschreibung s;
  s.name = "DejaVu Sans";
  // A negative height counts pixels: 21 of them are 15.75 pt at 96 dpi, so the size is not a whole
  // number of points.
  s.hoehe = -21;
  s.breite = 7;
  s.escapement = 900;
  s.orientierung = 900;
  s.gewicht = 700;
  s.kursiv = 1;
  s.zeichensatz = 2;
  s.ausgabePraezision = 3;
  s.clipPraezision = 2;
  s.qualitaet = 1;
  s.abstandUndFamilie = 34;
  return s;
}

void ok(platform::Schriftdialog& d) { d.findChild<QPushButton*>(QStringLiteral("1"))->click(); }

// Gives -1 when the list has no such entry.
int index(const QComboBox* farben, const QString& name) { return farben->findText(name); }

TEST(Schriftdialog, UnberuehrterDialogGibtDieEingabeZurueck) {
  struct Fall {
    platform::Schriftbeschreibung schrift;
    long farbe;
  };
  // Height 0 and an unknown face are both values the selection has to replace for display, yet
  // they must come back as they went in.
  platform::Schriftbeschreibung hoeheNull = ungewoehnlich();
  hoeheNull.hoehe = 0;
  hoeheNull.name = "Eine Schrift die es nicht gibt";
  // The colour 0x01000005 has a bit set above the 24 bits of red, green and blue, so it would be
  // lost if the dialog rebuilt an untouched colour from its parts.
  for (const Fall& fall : {Fall{ungewoehnlich(), 0x0000FF}, Fall{ungewoehnlich(), 0x123456},
                           Fall{hoeheNull, 0x01000005}, Fall{platform::Schriftbeschreibung{}, 0}}) {
    platform::Schriftdialog dialog(fall.schrift, fall.farbe);
    dialog.show();
    ok(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.schrift(), fall.schrift) << fall.schrift.name;
    EXPECT_EQ(dialog.farbe(), fall.farbe) << std::hex << fall.farbe;
  }
}

TEST(Schriftdialog, AenderungenErsetzenNurIhreWerte) {
  platform::Schriftdialog dialog(ungewoehnlich(), 0x123456);
  dialog.show();
  auto* auswahl = dialog.schriftauswahl();
  // Starting from the font on display means that only size and underline differ when it is set
  // again.
  QFont gewaehlt = auswahl->currentFont();
  gewaehlt.setPointSize(20);
  gewaehlt.setUnderline(true);
  auswahl->setCurrentFont(gewaehlt);
  auto* farben = dialog.farbauswahl();
  farben->setCurrentIndex(index(farben, "Rot"));
  // Changing the index from code does not emit activated, which Qt keeps for a choice by the user,
  // so the test emits it.
  emit farben->activated(farben->currentIndex());
  ok(dialog);

  // The expectation starts from the input, so width, escapement, precision and the other values no
  // control shows must survive the change.
  platform::Schriftbeschreibung erwartet = ungewoehnlich();
  // 20 * 96 / 72 = 26.67, rounded to 27 and stored as a negative number.
  erwartet.hoehe = -27;  // 20 pt at 96 dpi
  erwartet.unterstrichen = 1;
  EXPECT_EQ(dialog.schrift(), erwartet);
  // Red sits in the lowest byte of the colour value.
  EXPECT_EQ(dialog.farbe(), 0x0000FF);
}

// The stored default face "Arial" is no installed family here: the selection shows the family
// it is drawn with, and a change of size alone keeps the stored face.
TEST(Schriftdialog, FehlendeSchriftZeigtDieGezeichneteFamilie) {
  platform::Schriftbeschreibung arial = ungewoehnlich();
  arial.name = "Arial";
  // QFontInfo names the family really used for drawing, whereas QFont would only repeat the name
  // asked for.
  const QString gezeichnet = QFontInfo(QFont(QStringLiteral("Arial"))).family();
  // On a machine with Arial there is no substitute to show, and the test would prove nothing.
  if (QFontDatabase::families().contains(QStringLiteral("Arial"), Qt::CaseInsensitive))
    GTEST_SKIP() << "Arial is installed";
  platform::Schriftdialog dialog(arial, 0);
  dialog.show();
  auto* auswahl = dialog.schriftauswahl();
  EXPECT_EQ(auswahl->currentFont().family(), gezeichnet);
  QFont groesser = auswahl->currentFont();
  groesser.setPointSize(20);
  auswahl->setCurrentFont(groesser);
  ok(dialog);
  // The family in the selection was not changed, so the substitute's name must not replace the
  // stored one.
  EXPECT_EQ(dialog.schrift().name, "Arial");
  EXPECT_EQ(dialog.schrift().hoehe, -27);
}

TEST(Schriftdialog, WeitereFarbenNimmtDieGewaehlteFarbe) {
  platform::Schriftdialog dialog(ungewoehnlich(), 0);
  dialog.show();
  auto* farben = dialog.farbauswahl();
  const int weitere = index(farben, "Weitere Farben...");
  ASSERT_GE(weitere, 0);

  // Queued before the entry is activated, because that call blocks in the modal colour selection
  // until this timer closes it.
  QTimer::singleShot(0, [] {
    auto* wahl = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(wahl, nullptr);
    wahl->setCurrentColor(QColor(0x12, 0x34, 0x56));
    wahl->accept();
  });
  farben->setCurrentIndex(weitere);
  emit farben->activated(weitere);
  EXPECT_EQ(farben->currentText(), "Benutzerdefiniert");
  // Red 0x12 goes to the lowest byte and blue 0x56 to the highest, so the digits appear in reverse
  // order.
  EXPECT_EQ(dialog.farbe(), 0x563412);

  // Cancelling the colour selection returns to the colour shown before.
  QTimer::singleShot(0, [] {
    auto* wahl = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(wahl, nullptr);
    wahl->reject();
  });
  // The position is looked up again, as the list may have changed since a custom colour was taken.
  const int weiterJetzt = index(farben, "Weitere Farben...");
  farben->setCurrentIndex(weiterJetzt);
  emit farben->activated(weiterJetzt);
  // The index had already moved to the entry for more colours, so the dialog has to set it back
  // itself.
  EXPECT_EQ(farben->currentText(), "Benutzerdefiniert");
  EXPECT_EQ(dialog.farbe(), 0x563412);
}

TEST(Schriftdialog, AbbrechenUndEscapeSchliessenDenGanzenDialog) {
  {
    // The inner block destroys the first dialog before the second one opens.
    platform::Schriftdialog dialog(ungewoehnlich(), 0);
    dialog.show();
    dialog.findChild<QPushButton*>(QStringLiteral("2"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
  platform::Schriftdialog dialog(ungewoehnlich(), 0);
  dialog.show();
  // The key goes to the embedded font selection, not to the dialog: Escape there must close the
  // whole dialog instead of only the selection.
  QTest::keyClick(dialog.schriftauswahl(), Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
}

// The whole dialog by keyboard alone: every control is a stop of the Tab key, typing picks the
// face, the style by its German name and the size, and Return confirms.
TEST(Schriftdialog, NurMitDerTastatur) {
  platform::Schriftdialog dialog(platform::Schriftbeschreibung{}, 0);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QStringList halte;
  // 14 steps are more than the 11 stops, so the focus comes round again; stops already seen are
  // not added twice.
  for (int i = 0; i < 14; ++i) {
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    if (!halte.contains(fokus->objectName())) halte << fokus->objectName();
    QTest::keyClick(fokus, Qt::Key_Tab);
  }
  for (const char* name :
       {"Schriftname", "Schriftarten", "Schriftschnitte", "Schriftgrad", "Schriftgrade", "Farbe", "1", "2", "1038"})
    EXPECT_TRUE(halte.contains(QLatin1String(name))) << name << " nicht in " << halte.join(' ').toStdString();
  EXPECT_EQ(halte.size(), 11) << halte.join(' ').toStdString();  // and the two effects

  auto* familie = dialog.findChild<QLineEdit*>(QStringLiteral("Schriftname"));
  auto* schnitte = dialog.findChild<QListWidget*>(QStringLiteral("Schriftschnitte"));
  auto* grad = dialog.findChild<QLineEdit*>(QStringLiteral("Schriftgrad"));
  familie->setFocus();
  // With the old text selected, typing replaces it instead of adding to it.
  familie->selectAll();
  QTest::keyClicks(familie, QStringLiteral("DejaVu Sans"));
  ASSERT_EQ(dialog.schriftauswahl()->currentFont().family(), QStringLiteral("DejaVu Sans"));
  // The styles in German; typing "Fett" is bold, not bold italic.
  QStringList namen;
  for (int i = 0; i < schnitte->count(); ++i) namen << schnitte->item(i)->text();
  EXPECT_TRUE(namen.contains(QStringLiteral("Fett"))) << namen.join('|').toStdString();
  // The filter is case-sensitive and finds "Bold" anywhere in a name, so a style translated only
  // in part fails too.
  EXPECT_TRUE(namen.filter(QStringLiteral("Bold")).isEmpty()) << namen.join('|').toStdString();
  schnitte->setFocus();
  // The list searches by the letters typed, and a bold italic style could begin with the same
  // word, hence the exact comparison that follows.
  QTest::keyClicks(schnitte, QStringLiteral("Fett"));
  EXPECT_EQ(schnitte->currentItem()->text(), QStringLiteral("Fett"));
  grad->setFocus();
  grad->selectAll();
  // The size is typed with a decimal comma; 10.5 * 96 / 72 is exactly 14.
  QTest::keyClicks(grad, QStringLiteral("10,5"));
  QTest::keyClick(grad, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.schrift().name, "DejaVu Sans");
  // The weight comes from the style chosen by typing, and the size entered afterwards must not
  // reset it.
  EXPECT_EQ(dialog.schrift().gewicht, 700);
  EXPECT_EQ(dialog.schrift().kursiv, 0);
  EXPECT_EQ(dialog.schrift().hoehe, -14);  // 10.5 pt at 96 dpi

  // Return in the style list confirms as well.
  platform::Schriftdialog zweiter(platform::Schriftbeschreibung{}, 0);
  zweiter.show();
  QTest::keyClick(zweiter.findChild<QListWidget*>(QStringLiteral("Schriftschnitte")), Qt::Key_Return);
  EXPECT_EQ(zweiter.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace varnelo::test
