// Undo and redo in the program window: the Bearbeiten menu and the tool bar name the step and
// grey out without one, the keys go through the window (and into the open editor first), the
// context help has its page.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include "Programmtest.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CEditEx.h"
#include "editor/ansicht/CKelvoView.h"

namespace varnelo::test {
namespace {

namespace b = editor::befehl;

// Asks the accessibility interface, so the result is the name a screen reader would get, not the
// button's own property.
QString knopfname(app::CMainFrame& f, QAction* aktion) {
  QWidget* knopf = f.symbolleiste()->widgetForAction(aktion);
  return knopf ? QAccessible::queryAccessibleInterface(knopf)->text(QAccessible::Name) : QStringLiteral("<kein Knopf>");
}

TEST_F(Befehle, RueckgaengigUndWiederholenBenennenDenSchrittUndSindSonstGrau) {
  f().activateWindow();
  // The keys sent later need an active window. At most 1000 rounds of up to 10 ms each bound the
  // wait to about 10 seconds.
  for (int i = 0; i < 1000 && QApplication::activeWindow() != &f(); ++i)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  editor::CKelvoView* ansicht = f().aktiveAnsicht();
  ASSERT_NE(ansicht, nullptr);
  QAction* zurueck = f().aktion(b::Rueckgaengig);
  QAction* vor = f().aktion(b::Wiederholen);
  ASSERT_NE(zurueck, nullptr);
  ASSERT_NE(vor, nullptr);
  QMenu* bearbeiten = nullptr;
  for (QAction* eintrag : f().menuBar()->actions())
    if (eintrag->text() == QStringLiteral("&Bearbeiten")) bearbeiten = eintrag->menu();
  ASSERT_NE(bearbeiten, nullptr);
  // Fatal on purpose: the next two lines index the list.
  ASSERT_GE(bearbeiten->actions().size(), 2);
  EXPECT_EQ(bearbeiten->actions()[0], zurueck);
  EXPECT_EQ(bearbeiten->actions()[1], vor);

  // text is the menu text with its "&" mnemonic; knopf is the accessible name of the button,
  // without it.
  struct Erwartet {
    QString text, knopf;
    bool moeglich;
  };
  // Checks the action and its tool bar button together, since both have to follow the same step;
  // schritt names the stage in a failure message.
  auto pruefe = [&](QAction* aktion, const Erwartet& e, const char* schritt) {
    SCOPED_TRACE(schritt);
    EXPECT_EQ(aktion->text(), e.text);
    EXPECT_EQ(knopfname(f(), aktion), e.knopf);
    EXPECT_EQ(aktion->isEnabled(), e.moeglich);
    EXPECT_EQ(f().symbolleiste()->widgetForAction(aktion)->isEnabled(), e.moeglich);
  };
  pruefe(zurueck, {QStringLiteral("Rü&ckgängig"), QStringLiteral("Rückgängig"), false}, "frisch geöffnet");
  pruefe(vor, {QStringLiteral("&Wiederholen"), QStringLiteral("Wiederholen"), false}, "frisch geöffnet");
  EXPECT_EQ(zurueck->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(vor->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
  EXPECT_EQ(zurueck->statusTip(), QStringLiteral("Macht die letzte Änderung am Schildbogen rückgängig"));
  EXPECT_EQ(vor->statusTip(), QStringLiteral("Stellt die zuletzt rückgängig gemachte Änderung wieder her"));

  // A reference into the document, so each undo and redo below is read directly from the field.
  editor::FeldEintrag& feld = ansicht->dokument().Aufkleber[0].Felder[0];
  const int vorher = feld.Ausrichtung;
  // Picks a value that differs from the present one (2 becomes 0, anything else becomes 2), so the
  // command makes a real change that can be undone.
  const int neu = vorher == 2 ? 0 : 2;
  ansicht->waehle(0, -1);
  // The alignment commands are numbered in the order of the alignment values: neu = 2 gives the
  // command two after AusrichtungLinks.
  f().befehl(b::AusrichtungLinks + neu);
  ASSERT_EQ(feld.Ausrichtung, neu);
  pruefe(zurueck, {QStringLiteral("Rü&ckgängig: Ausrichtung"), QStringLiteral("Rückgängig: Ausrichtung"), true},
         "geändert");

  // The keys of the window: Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z.
  ansicht->setFocus();
  QTest::keyClick(ansicht, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(feld.Ausrichtung, vorher);
  // Greyed again after one undo: the alignment was the only step on the sheet.
  pruefe(zurueck, {QStringLiteral("Rü&ckgängig"), QStringLiteral("Rückgängig"), false}, "zurück");
  pruefe(vor, {QStringLiteral("&Wiederholen: Ausrichtung"), QStringLiteral("Wiederholen: Ausrichtung"), true},
         "zurück");
  QTest::keyClick(ansicht, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(feld.Ausrichtung, neu);
  // Undone once more so that Ctrl+Y has a step to bring back.
  QTest::keyClick(ansicht, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(ansicht, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(feld.Ausrichtung, neu);

  // In the open editor Ctrl+Z takes back the typing first; then the sheet's step.
  QTest::keyClick(ansicht, Qt::Key_Tab);
  editor::CEditEx* editor = ansicht->editor();
  ASSERT_NE(editor, nullptr);
  const QString alt = editor->toPlainText();
  // Looked up by the indices of the open editor, because Tab decides which field is edited; it
  // need not be the field aligned above.
  editor::FeldEintrag& bearbeitet =
      ansicht->dokument().Aufkleber[ansicht->editierterAufkleber()].Felder[ansicht->editiertesFeld()];
  // Moves the cursor to the end of the text, so the letters are appended and replace nothing.
  QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(editor, "xy");
  pruefe(zurueck, {QStringLiteral("Rü&ckgängig: Texteingabe"), QStringLiteral("Rückgängig: Texteingabe"), true},
         "getippt");
  // One Ctrl+Z removes both letters, and the editor stays open with the alignment step next in
  // line.
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ansicht->editor(), editor);
  EXPECT_EQ(editor->toPlainText(), alt);
  EXPECT_EQ(feld.Ausrichtung, neu);
  pruefe(zurueck, {QStringLiteral("Rü&ckgängig: Ausrichtung"), QStringLiteral("Rückgängig: Ausrichtung"), true},
         "Getipptes zurück");
  // With no typing left, the key reaches the sheet: the alignment goes back and the editor closes,
  // so the local editor pointer is not used after this.
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(ansicht->editor(), nullptr);
  EXPECT_EQ(feld.Ausrichtung, vorher);
  // The document keeps line ends as "\r\n" while the editor gives "\n", so the expected text is
  // converted first.
  EXPECT_EQ(QString::fromStdString(bearbeitet.Text),
            QString(alt).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));

  // The context help shows the page of its own, greyed or not.
  f().befehl(b::Direkthilfe);
  // While the context help is on, the command shows its page and does not run.
  f().befehl(b::Wiederholen);
  EXPECT_EQ(gezeigteHilfe(), QStringLiteral("Varnelo.chm:Rueckgaengig.htm"));

  // Without a document only the tool bar buttons are left, greyed.
  meldungen.antworten = {false, false, false};
  // Closing the page asks about the demo labels; the answers set above decline.
  f().befehl(b::SeiteSchliessen);
  QApplication::processEvents();
  ASSERT_EQ(dokumente(), 0);
  pruefe(vor, {QStringLiteral("&Wiederholen"), QStringLiteral("Wiederholen"), false}, "ohne Dokument");
}

}  // namespace
}  // namespace varnelo::test
