// The main window as a keyboard and screen-reader user meets it: tool bar toggles pressed
// through the accessibility interface, menu item names, F1, accelerator letters.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>

#include "tests/support/Dialogwaechter.h"
#include "tests/support/Programmordner.h"
#include "tests/support/Zugaenglichkeit.h"
#include "tests/support/Zugriffstasten.h"

#include "CMainFrame.h"
#include "Dialogbefehle.h"
#include "Programmtest.h"
#include "app/zustand/Programmzustand.h"
#include "archive/dialoge/Auswahlliste.h"
#include "archive/model/Gruppenliste.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CEditEx.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/ansicht/CNeu.h"
#include "register/dialoge/CRegisterserien.h"

using namespace varnelo;
using namespace varnelo::test;
namespace b = varnelo::editor::befehl;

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
  varnelo::editor::CKelvoView* ansicht = f().aktiveAnsicht();
  ASSERT_NE(ansicht, nullptr);
  for (const QString& art : {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
    SCOPED_TRACE(art.toStdString());
    if (!QAccessible::queryAccessibleInterface(knopf(b::AusrichtungRechts))
             ->actionInterface()
             ->actionNames()
             .contains(art))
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

// Every item of every menu, in both menu bars, through the accessibility interface: the name
// is the text without "&" and without the shortcut part, the shortcut is told as such.
TEST_F(Hauptfenster, MenuepunkteHeissenWieIhrTextMitKuerzelAlsKuerzel) {
  QStringList kuerzel;
  std::function<void(QMenu*)> pruefe = [&](QMenu* menue) {
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(menue);
    ASSERT_NE(zugang, nullptr);
    for (int i = 0; i < zugang->childCount(); ++i) {
      QAccessibleInterface* punkt = zugang->child(i);
      if (punkt->role() == QAccessible::Separator) continue;
      const QString name = punkt->text(QAccessible::Name);
      EXPECT_FALSE(name.isEmpty() || name.contains(QLatin1Char('\t')) || name.contains(QLatin1Char('&')))
          << name.toStdString();
      const QString taste = punkt->text(QAccessible::Accelerator);
      if (!taste.isEmpty()) kuerzel << name + QStringLiteral("=") + taste;
    }
    for (QAction* a : menue->actions())
      if (a->menu()) pruefe(a->menu());
  };
  auto alleMenues = [&] {
    for (QAction* a : f().menuBar()->actions()) pruefe(a->menu());
  };
  alleMenues();
  EXPECT_TRUE(kuerzel.contains(QStringLiteral("Neues Schild erstellen...=Ctrl+N"))) << kuerzel.join('|').toStdString();
  EXPECT_TRUE(kuerzel.contains(QStringLiteral("Neue Formatvorlage erstellen...=Ctrl+Alt+N")))
      << kuerzel.join('|').toStdString();
  EXPECT_TRUE(kuerzel.contains(QStringLiteral("Druckerjustierung=Ctrl+J"))) << kuerzel.join('|').toStdString();
  f().mdiBereich()->closeAllSubWindows();
  QApplication::processEvents();
  ASSERT_EQ(f().aktivesMenue(), 128);
  kuerzel.clear();
  alleMenues();
  EXPECT_TRUE(kuerzel.contains(QStringLiteral("Beenden=Alt+F4"))) << kuerzel.join('|').toStdString();
  EXPECT_FALSE(kuerzel.join('|').contains(QStringLiteral("Ctrl+J"))) << "128 shows no key for the calibration";
}

// The shown keys do not answer for themselves: Ctrl+N opens its dialog once, Alt+F4 is not
// "&Beenden" (which would store the window placement).
TEST_F(Hauptfenster, AngezeigteKuerzelLaufenUeberDieTabelle) {
  f().activateWindow();
  for (int i = 0; i < 1000 && QApplication::activeWindow() != &f(); ++i)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  varnelo::editor::CKelvoView* ansicht = f().aktiveAnsicht();
  ASSERT_NE(ansicht, nullptr);
  ansicht->setFocus();
  int dialoge = 0;
  test::beiDialog([&](QWidget* dialog) {
    ++dialoge;
    static_cast<QDialog*>(dialog)->reject();
  });
  meldungen.antworten = {false};
  QTest::keyClick(ansicht, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(dialoge, 1);
  QTest::keyClick(ansicht, Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(lies("Start", "W"), "<fehlt>");
}

// F1 shows the help for what has the focus: the open dialog's topic, else the label view's.
TEST_F(Hauptfenster, F1ZeigtDieHilfeZumFokus) {
  varnelo::editor::CKelvoView* ansicht = f().aktiveAnsicht();
  ASSERT_NE(ansicht, nullptr);
  QTest::keyClick(ansicht, Qt::Key_F1);
  EXPECT_EQ(gezeigteHilfe(), QStringLiteral("Varnelo.chm:Inhalt.htm"));

  QString imDialog;
  test::beiDialog([&](QWidget* dialog) {
    QWidget* ziel = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(ziel, Qt::Key_F1);
    imDialog = gezeigteHilfe();
    static_cast<QDialog*>(dialog)->reject();
  });
  f().befehl(b::StandardAusrichtung);
  EXPECT_EQ(imDialog, QStringLiteral("Varnelo.chm:TextAusrichtung.htm"));

  delete varnelo::platform::Hilfefenster::instanz();
  f().mdiBereich()->closeAllSubWindows();
  QApplication::processEvents();
  QTest::keyClick(&f(), Qt::Key_F1);
  EXPECT_EQ(gezeigteHilfe(), QStringLiteral("Varnelo.chm:Inhalt.htm"));
}

// F1 in each dialog that a command opens shows the dialog's own page: through its "Hilfe"
// button, or the page it names when it has none.
TEST_F(Hauptfenster, F1ZeigtInJedemDialogSeineSeite) {
  struct Fall {
    int befehl;
    const char* seite;
  };
  const Fall faelle[] = {
      {b::Markenauswahl, "Markenauswahl.htm"},
      {b::NeuesSchild, "Neu.htm"},
      {b::Oeffnen, "Open.htm"},
      {b::NeueFormatvorlage, "NeueFormatvorlage.htm"},
      {b::FormatvorlageOeffnen, "OpenFormatvorlage.htm"},
      {b::EinstellungChmDateien, "CHMHilfe_remote.htm"},
      {b::EinstellungDatenVerzeichnis, "Daten_Verzeichnis.htm"},
      {b::Druckerjustierung, "Druckerjustierung.htm"},
      {b::Drucken, "Drucken.htm"},
      {b::StandardAusrichtung, "TextAusrichtung.htm"},
      {b::JahreszahlenUpdate, "Jahrgang_update.htm"},
      {b::RegisterserienDefinieren, "Registerserie_def.htm"},
      {b::Info, "Info.htm"},
      {b::GruppeZuweisen, "Gruppe.htm"},
      {b::Schriftart, "Font.htm"},
      {b::StandardSchriftart, "Font.htm"},
      {b::Strichcode, "Strichcode.htm"},
  };
  QStringList falsch;
  for (const Fall& fall : faelle) {
    delete platform::Hilfefenster::instanz();
    for (int i = 0; i < 20; ++i) meldungen.antworten.push_back(false);
    if (editor::CKelvoView* ansicht = f().aktiveAnsicht()) ansicht->waehle(0, 0);
    QString gezeigt = QStringLiteral("<kein Dialog>");
    test::beiDialog([&](QWidget* dialog) {
      QWidget* ziel = dialog->focusWidget() ? dialog->focusWidget() : dialog;
      QTest::keyClick(ziel, Qt::Key_F1);
      gezeigt = gezeigteHilfe();
      static_cast<QDialog*>(dialog)->reject();
    });
    f().befehl(fall.befehl);
    meldungen.antworten.clear();
    if (gezeigt != QStringLiteral("Varnelo.chm:") + QLatin1String(fall.seite))
      falsch << QStringLiteral("%1: %2 statt %3").arg(fall.befehl).arg(gezeigt, QLatin1String(fall.seite));
  }
  EXPECT_EQ(falsch.join('\n').toStdString(), "");
}

// The choice lists by keyboard alone: each opens on its first entry, so that Return takes it
// and Down goes to the second one.
TEST_F(Hauptfenster, AuswahllistenBeginnenBeimErstenEintrag) {
  const std::string gruppen = ordner.pfad() + "Gruppen.ini";
  ASSERT_TRUE(archive::schreibeGruppendatei(gruppen, {"Buchhaltung", "Personal", "Einkauf"}));
  struct Fall {
    std::function<std::unique_ptr<QDialog>()> baue;
    const char* liste;
  };
  const Fall faelle[] = {
      {[] { return std::make_unique<editor::CNeu>([](const QString&) {}); }, "1000"},
      {[] { return std::make_unique<archive::CSchildTyp>(app::anwendung().katalogDatei()); }, "1000"},
      {[&] { return std::make_unique<archive::CGruppe_auswahl>(gruppen); }, "1000"},
      {[] { return std::make_unique<registerserie::CRegisterserien>(""); }, "1019"},
  };
  for (const Fall& fall : faelle) {
    for (int schritte : {0, 1}) {
      std::unique_ptr<QDialog> dialog = fall.baue();
      SCOPED_TRACE(dialog->windowTitle().toStdString() + (schritte ? " mit Pfeil ab" : ""));
      dialog->show();
      dialog->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
      auto* liste = dialog->findChild<QListWidget*>(QLatin1String(fall.liste));
      ASSERT_NE(liste, nullptr);
      ASSERT_GE(liste->count(), 2);
      // Tab until the list has the keyboard, as a user would.
      for (int i = 0; i < 10 && QApplication::focusWidget() != liste; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get(), Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget(), liste);
      if (schritte) QTest::keyClick(liste, Qt::Key_Down);
      ASSERT_EQ(liste->selectedItems().size(), 1);
      EXPECT_EQ(liste->currentRow(), schritte);
      EXPECT_EQ(liste->row(liste->selectedItems().first()), schritte);
      QTest::keyClick(liste, Qt::Key_Return);
      EXPECT_EQ(dialog->result(), QDialog::Accepted);
      EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.join('|').toStdString();
      meldungen.texte.clear();
    }
  }
}

// Every menu of both menu bars gives each entry its own letter.
TEST_F(Hauptfenster, MenuesHabenEigeneZugriffsbuchstaben) {
  QStringList doppelt;
  std::function<void(const QString&, QWidget*)> pruefe = [&](const QString& wo, QWidget* menue) {
    QStringList texte;
    for (QAction* a : menue->actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      texte << a->text();
      if (a->menu()) pruefe(a->text(), a->menu());
    }
    doppelt << doppelteBuchstaben(wo, texte);
  };
  pruefe(QStringLiteral("Menüleiste 129"), f().menuBar());
  f().mdiBereich()->closeAllSubWindows();
  QApplication::processEvents();
  ASSERT_EQ(f().aktivesMenue(), 128);
  pruefe(QStringLiteral("Menüleiste 128"), f().menuBar());
  doppelt.removeDuplicates();
  EXPECT_TRUE(doppelt.isEmpty()) << doppelt.join('\n').toStdString();
}

// The dialogs that the main window's commands open give each control its own letter.
TEST_F(Hauptfenster, DialogeHabenEigeneZugriffsbuchstaben) {
  // The default font has a dialog of its own beside the field's.
  std::vector<int> befehle = dialogbefehle();
  befehle.push_back(b::StandardSchriftart);
  QStringList doppelt;
  QStringList gesehen;
  for (int nummer : befehle) {
    for (int i = 0; i < 20; ++i) meldungen.antworten.push_back(false);
    if (editor::CKelvoView* ansicht = f().aktiveAnsicht()) ansicht->waehle(0, 0);  // what the view's commands act on
    test::beiDialog([&, nummer](QWidget* dialog) {
      gesehen << QString::number(nummer);
      doppelt << doppelteBuchstaben(QString::number(nummer) + QStringLiteral(" ") + dialog->windowTitle(),
                                    zugriffstexte(dialog));
      static_cast<QDialog*>(dialog)->reject();
    });
    f().befehl(nummer);
    meldungen.antworten.clear();
  }
  EXPECT_EQ(static_cast<std::size_t>(gesehen.size()), befehle.size()) << gesehen.join(' ').toStdString();
  EXPECT_TRUE(doppelt.isEmpty()) << doppelt.join('\n').toStdString();
}

// The keys reach the sheet where the user types them: in the main window, on whatever has
// the focus after start-up.
TEST_F(Hauptfenster, TabAufDemBogenNachDemStartOeffnetDasErsteFeld) {
  varnelo::editor::CKelvoView* ansicht = f().aktiveAnsicht();
  ASSERT_NE(ansicht, nullptr);
  for (int i = 0; i < 1000 && QApplication::activeWindow() != &f(); ++i) {
    f().activateWindow();
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  ASSERT_EQ(QApplication::activeWindow(), &f());
  QWidget* fokus = QApplication::focusWidget();
  ASSERT_NE(fokus, nullptr);
  EXPECT_TRUE(fokus == ansicht || ansicht->isAncestorOf(fokus)) << fokus->metaObject()->className();
  QTest::keyClick(fokus, Qt::Key_Tab);
  ASSERT_NE(ansicht->editor(), nullptr);
  EXPECT_EQ(ansicht->editierterAufkleber(), 0);
  QTest::keyClick(ansicht->editor(), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(f().aktiveAnsicht(), ansicht);
  EXPECT_EQ(ansicht->editierterAufkleber(), ansicht->dokument().aufkleberAnzahl() > 1 ? 1 : 0);
}

}  // namespace

TEST_F(Hauptfenster, JedesBedienelementDesHauptfenstersIstBenannt) {
  f().show();
  QApplication::processEvents();
  EXPECT_EQ(test::ohneKlarenNamen(&f()).join(QStringLiteral(" | ")).toStdString(), "");
  for (QWidget* leiste : {static_cast<QWidget*>(f().menuBar()), static_cast<QWidget*>(f().statusBar())})
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(leiste)->text(QAccessible::Name).isEmpty())
        << leiste->metaObject()->className();
  // The lock keys' fields are heard by their key and its state, which follows the key.
  auto gehoert = [&](const char* nummer) {
    return QAccessible::queryAccessibleInterface(f().statusBar()->findChild<QLabel*>(QLatin1String(nummer)))
        ->text(QAccessible::Name);
  };
  EXPECT_EQ(gehoert("59137"), QStringLiteral("Feststelltaste ausgeschaltet"));
  EXPECT_EQ(gehoert("59138"), QStringLiteral("Num-Taste ausgeschaltet"));
  EXPECT_EQ(gehoert("59139"), QStringLiteral("Rollen-Taste ausgeschaltet"));
  QTest::keyClick(&f(), Qt::Key_NumLock);
  EXPECT_EQ(gehoert("59138"), QStringLiteral("Num-Taste eingeschaltet"));
  // The demo sheet's labels are in the window's tree (the check above walked them).
  ASSERT_NE(f().aktiveAnsicht(), nullptr);
  EXPECT_GE(QAccessible::queryAccessibleInterface(f().aktiveAnsicht()->viewport())->childCount(),
            f().aktiveAnsicht()->dokument().aufkleberAnzahl());
}
