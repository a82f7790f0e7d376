// The font dialog: a description with colour goes in and comes out with exactly the user's
// changes.
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/gui/Schriftdialog.h"

namespace varnelo::test {
namespace {

// Values that no font selection shows, so that losing one shows up.
platform::Schriftbeschreibung ungewoehnlich() {
  platform::Schriftbeschreibung s;
  s.name = "DejaVu Sans";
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

void ok(platform::Schriftdialog& d) { d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }

int index(const QComboBox* farben, const QString& name) { return farben->findText(name); }

TEST(Schriftdialog, UnberuehrterDialogGibtDieEingabeZurueck) {
  struct Fall {
    platform::Schriftbeschreibung schrift;
    long farbe;
  };
  platform::Schriftbeschreibung hoeheNull = ungewoehnlich();
  hoeheNull.hoehe = 0;
  hoeheNull.name = "Eine Schrift die es nicht gibt";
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
  QFont gewaehlt = auswahl->currentFont();
  gewaehlt.setPointSize(20);
  gewaehlt.setUnderline(true);
  auswahl->setCurrentFont(gewaehlt);
  auto* farben = dialog.farbauswahl();
  farben->setCurrentIndex(index(farben, "Rot"));
  emit farben->activated(farben->currentIndex());
  ok(dialog);

  platform::Schriftbeschreibung erwartet = ungewoehnlich();
  erwartet.hoehe = -27;  // 20 pt at 96 dpi
  erwartet.unterstrichen = 1;
  EXPECT_EQ(dialog.schrift(), erwartet);
  EXPECT_EQ(dialog.farbe(), 0x0000FF);
}

// The stored default face "Arial" is no installed family here: the selection shows the family
// it is drawn with, and a change of size alone keeps the stored face.
TEST(Schriftdialog, FehlendeSchriftZeigtDieGezeichneteFamilie) {
  platform::Schriftbeschreibung arial = ungewoehnlich();
  arial.name = "Arial";
  const QString gezeichnet = QFontInfo(QFont(QStringLiteral("Arial"))).family();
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
  EXPECT_EQ(dialog.schrift().name, "Arial");
  EXPECT_EQ(dialog.schrift().hoehe, -27);
}

TEST(Schriftdialog, WeitereFarbenNimmtDieGewaehlteFarbe) {
  platform::Schriftdialog dialog(ungewoehnlich(), 0);
  dialog.show();
  auto* farben = dialog.farbauswahl();
  const int weitere = index(farben, "Weitere Farben...");
  ASSERT_GE(weitere, 0);

  QTimer::singleShot(0, [] {
    auto* wahl = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(wahl, nullptr);
    wahl->setCurrentColor(QColor(0x12, 0x34, 0x56));
    wahl->accept();
  });
  farben->setCurrentIndex(weitere);
  emit farben->activated(weitere);
  EXPECT_EQ(farben->currentText(), "Benutzerdefiniert");
  EXPECT_EQ(dialog.farbe(), 0x563412);

  // Cancelling the colour selection returns to the colour shown before.
  QTimer::singleShot(0, [] {
    auto* wahl = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(wahl, nullptr);
    wahl->reject();
  });
  const int weiterJetzt = index(farben, "Weitere Farben...");
  farben->setCurrentIndex(weiterJetzt);
  emit farben->activated(weiterJetzt);
  EXPECT_EQ(farben->currentText(), "Benutzerdefiniert");
  EXPECT_EQ(dialog.farbe(), 0x563412);
}

TEST(Schriftdialog, AbbrechenUndEscapeSchliessenDenGanzenDialog) {
  {
    platform::Schriftdialog dialog(ungewoehnlich(), 0);
    dialog.show();
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
  platform::Schriftdialog dialog(ungewoehnlich(), 0);
  dialog.show();
  QTest::keyClick(dialog.schriftauswahl(), Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace varnelo::test
