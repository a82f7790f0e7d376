// The main window as a keyboard and screen-reader user meets it: tool bar toggles pressed
// through the accessibility interface, menu item names, F1, accelerator letters.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "CMainFrame.h"
#include "Programmtest.h"
#include "editor/Befehle.h"
#include "editor/CKelvoView.h"

using namespace varnelo;
namespace b = befehl;

namespace {

class Hauptfenster : public Befehle {
 protected:
  QAbstractButton* knopf(int nummer) {
    return qobject_cast<QAbstractButton*>(f().symbolleiste()->widgetForAction(f().aktion(nummer)));
  }
  // What a screen reader does with a button: its "toggle" or its "press" action.
  void drueckeZugaenglich(int nummer, const QString& art) {
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(knopf(nummer));
    ASSERT_NE(zugang, nullptr);
    ASSERT_NE(zugang->actionInterface(), nullptr);
    ASSERT_TRUE(zugang->actionInterface()->actionNames().contains(art))
        << zugang->actionInterface()->actionNames().join('|').toStdString();
    zugang->actionInterface()->doAction(art);
    QApplication::processEvents();  // the press action clicks with a short animation
    for (int i = 0; i < 100 && knopf(nummer)->isDown(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  QList<bool> ausrichtungsknoepfe() {
    return {knopf(b::AusrichtungLinks)->isChecked(), knopf(b::AusrichtungZentriert)->isChecked(),
            knopf(b::AusrichtungRechts)->isChecked()};
  }
};

TEST_F(Hauptfenster, UmschaltknoepfeFuehrenIhrenBefehlAusWieAuchImmerGedrueckt) {
  CKelvoView* ansicht = f().aktiveAnsicht();
  ASSERT_NE(ansicht, nullptr);
  for (const QString& art : {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
    SCOPED_TRACE(art.toStdString());
    if (!QAccessible::queryAccessibleInterface(knopf(b::AusrichtungRechts))->actionInterface()->actionNames().contains(art))
      continue;
    drueckeZugaenglich(b::AusrichtungRechts, art);
    EXPECT_EQ(ansicht->aktuelleAusrichtung(), 2);
    EXPECT_EQ(ausrichtungsknoepfe(), (QList<bool>{false, false, true}));
    drueckeZugaenglich(b::AusrichtungZentriert, art);
    EXPECT_EQ(ansicht->aktuelleAusrichtung(), 1);
    EXPECT_EQ(ausrichtungsknoepfe(), (QList<bool>{false, true, false}));
    // The pressed button once more: it stays pressed, as the command leaves it.
    drueckeZugaenglich(b::AusrichtungZentriert, art);
    EXPECT_EQ(ausrichtungsknoepfe(), (QList<bool>{false, true, false}));

    const bool vorher = ansicht->gezoomt();
    drueckeZugaenglich(b::Vergroessern, art);
    EXPECT_EQ(ansicht->gezoomt(), !vorher);
    EXPECT_EQ(knopf(b::Vergroessern)->isChecked(), ansicht->gezoomt());
    EXPECT_EQ(f().aktion(b::Vergroessern)->isChecked(), ansicht->gezoomt());
    drueckeZugaenglich(b::Vergroessern, art);
    EXPECT_EQ(ansicht->gezoomt(), vorher);
    EXPECT_EQ(knopf(b::Vergroessern)->isChecked(), vorher);
  }
}

}  // namespace
