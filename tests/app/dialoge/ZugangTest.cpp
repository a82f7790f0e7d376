// Every control of the settings dialogs, the alignment dialog, the about box and the font
// dialog carries a plain name for screen readers.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

#include "app/dialoge/CCHM_Hilfe_remote.h"
#include "app/dialoge/CDaten_Verzeichnis.h"
#include "app/dialoge/CInfo.h"
#include "app/dialoge/Textausrichtung.h"
#include "platform/gui/Schriftdialog.h"
#include "platform/meldungen/Meldungsfenster.h"
#include "tests/support/Zugaenglichkeit.h"

namespace varnelo::test {
namespace {

TEST(Zugang, JedesBedienelementDerDialogeHatEinenKlarenNamen) {
  QTemporaryDir ordner;
  const std::string programm = ordner.path().toStdString() + "/";
  app::CDaten_Verzeichnis daten(programm, programm + "inst.ini");
  app::CCHM_Hilfe_remote hilfe(programm, programm + "einstellungen.ini", "testrechner");
  app::Textausrichtung ausrichtung(1, [](const QString&) {});
  app::CInfo info(QStringLiteral("Varnelo"));
  platform::Schriftdialog schrift(platform::Schriftbeschreibung{}, 0);
  for (QDialog* dialog : std::initializer_list<QDialog*>{&daten, &hilfe, &ausrichtung, &info, &schrift}) {
    SCOPED_TRACE(dialog->windowTitle().toStdString());
    dialog->show();
    EXPECT_EQ(test::ohneKlarenNamen(dialog).join(QStringLiteral(" | ")).toStdString(), "");
    dialog->hide();
  }
}

// The message boxes of every kind: the icon has a name, the text reads as shown.
TEST(Zugang, MeldungsfensterSindBenannt) {
  for (platform::Meldungsart art :
       {platform::Meldungsart::Hinweis, platform::Meldungsart::Frage, platform::Meldungsart::Fehler}) {
    auto box =
        baueMeldungsfenster(art, QStringLiteral("Bitte machen Sie eine Eingabe !"), QStringLiteral("Hinweis"), nullptr);
    box->show();
    EXPECT_EQ(test::ohneKlarenNamen(box.get()).join(QStringLiteral(" | ")).toStdString(), "") << static_cast<int>(art);
  }
}

// The three read-only address fields have no caption: each is named by its place among the
// links, never by the paragraph beside it, and no paragraph claims a field as its own.
TEST(Zugang, AdressfelderDerHilfeSindNachIhremPlatzBenannt) {
  QTemporaryDir ordner;
  const std::string programm = ordner.path().toStdString() + "/";
  app::CCHM_Hilfe_remote hilfe(programm, programm + "einstellungen.ini", "testrechner");
  QStringList namen;
  for (const char* nummer : {"1094", "1095", "1096"}) {
    auto* feld = hilfe.findChild<QLineEdit*>(QString::fromLatin1(nummer));
    ASSERT_NE(feld, nullptr) << nummer;
    namen << QAccessible::queryAccessibleInterface(feld)->text(QAccessible::Name);
    for (QLabel* text : hilfe.findChildren<QLabel*>()) EXPECT_NE(text->buddy(), feld) << text->text().toStdString();
  }
  EXPECT_EQ(namen, (QStringList{QStringLiteral("Link 1"), QStringLiteral("Link 2"), QStringLiteral("Link 3")}));
}

}  // namespace
}  // namespace varnelo::test
