// Every control of the settings dialogs, the alignment dialog, the about box and the font
// dialog carries a plain name for screen readers.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/dialoge/CCHM_Hilfe_remote.h"
#include "app/dialoge/CDaten_Verzeichnis.h"
#include "app/dialoge/CInfo.h"
#include "app/dialoge/Textausrichtung.h"
#include "platform/Schriftdialog.h"
#include "tests/support/Zugaenglichkeit.h"

namespace varnelo {
namespace {

TEST(Zugang, JedesBedienelementDerDialogeHatEinenKlarenNamen) {
  QTemporaryDir ordner;
  const std::string programm = ordner.path().toStdString() + "/";
  CDaten_Verzeichnis daten(programm, programm + "inst.ini");
  CCHM_Hilfe_remote hilfe(programm, programm + "einstellungen.ini", "testrechner");
  Textausrichtung ausrichtung(1, [](const QString&) {});
  CInfo info(QStringLiteral("Varnelo"));
  Schriftdialog schrift(Schriftbeschreibung{}, 0);
  for (QDialog* dialog : std::initializer_list<QDialog*>{&daten, &hilfe, &ausrichtung, &info, &schrift}) {
    SCOPED_TRACE(dialog->windowTitle().toStdString());
    dialog->show();
    EXPECT_EQ(test::ohneKlarenNamen(dialog).join(QStringLiteral(" | ")).toStdString(), "");
    dialog->hide();
  }
}

}  // namespace
}  // namespace varnelo
