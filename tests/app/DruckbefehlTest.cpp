// The print and calibration commands of the running program, headless: 32809 opens the label
// selection with the labels of the open documents, 32783 the calibration printer dialog, and
// the file menu's preview shows the active document's pages.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPrintPreviewWidget>
#include <QTreeWidget>

#include "CKelvoApp.h"
#include "CMainFrame.h"
#include "editor/ansicht/Befehle.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "tests/support/Dialogwaechter.h"
#include "tests/support/Meldungsrekorder.h"
#include "tests/support/Programmordner.h"

using namespace varnelo;
namespace b = varnelo::editor::befehl;
namespace tn = varnelo::platform::textnummer;

namespace {

class Druckbefehle : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner.setzeDatenPfad();
    ASSERT_TRUE(app.starten());
    ASSERT_EQ(app.hauptfenster()->offeneFenster().size(), 1) << "the demo sheet is open";
    meldungen.texte.clear();
  }
  // The object name and a look inside the next modal dialog, which is then closed.
  QString naechsterDialog(int befehl, std::function<void(QWidget*)> pruefen = {}) {
    QString name;
    test::beiDialog([&](QWidget* w) {
      name = w->objectName();
      if (pruefen) pruefen(w);
      static_cast<QDialog*>(w)->reject();
    });
    app.hauptfenster()->befehl(befehl);
    return name;
  }

  test::Programmordner ordner;
  test::Meldungsrekorder meldungen;
  varnelo::app::CKelvoApp app;
};

TEST_F(Druckbefehle, DruckenZeigtDieSchilderDerOffenenDokumente) {
  int zeilen = -1;
  EXPECT_EQ(naechsterDialog(
                b::Drucken,
                [&](QWidget* w) { zeilen = w->findChild<QTreeWidget*>(QStringLiteral("1004"))->topLevelItemCount(); }),
            QStringLiteral("135"));
  EXPECT_EQ(zeilen, 1) << "the demo label with its texts";
}

TEST_F(Druckbefehle, JustierungOeffnetDenJustierungsdruckerdialog) {
  EXPECT_EQ(naechsterDialog(b::Druckerjustierung), QStringLiteral("348"));
  app.hauptfenster()->befehl(b::SeiteSchliessen);
  meldungen.texte.clear();
  app.hauptfenster()->befehl(b::Druckerjustierung);
  ASSERT_EQ(meldungen.texte.size(), 1) << "no document: the calibration needs one";
  EXPECT_EQ(meldungen.texte[0], varnelo::platform::zeichenkette(tn::JustierungBrauchtSchild));
}

TEST_F(Druckbefehle, SeitenansichtImDateimenue) {
  int seiten = -1;
  EXPECT_EQ(naechsterDialog(b::Seitenansicht,
                            [&](QWidget* w) { seiten = w->findChild<QPrintPreviewWidget*>()->pageCount(); }),
            QStringLiteral("Seitenansicht"));
  // The demo sheet's register-series label prints as its 12 registers: four sheets of 3.
  EXPECT_EQ(seiten, 4);
}

}  // namespace
