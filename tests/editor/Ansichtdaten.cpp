/*
 * Builds a shown label view and drives it through its widgets, as a user would. Points come from
 * the view's current scale, and typed text goes straight to the target widget. The dialog helpers
 * only queue their work, so call them before the command that opens the modal dialog.
 */
#include "Ansichtdaten.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "editor/ansicht/CKelvoView.h"
#include "platform/gui/Schriftauswahl.h"
#include "platform/gui/Schriftdialog.h"

namespace varnelo::test {

std::unique_ptr<editor::CKelvoView> zeigeAnsicht(const std::string& format, const std::vector<int>& positionen) {
  setzeAuftrag(format, positionen);
  auto ansicht = std::make_unique<editor::CKelvoView>();
  ansicht->setFrameShape(QFrame::NoFrame);
  ansicht->resize(400, 600);
  ansicht->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(ansicht.get()));
  return ansicht;
}

QPoint feldmitte(const editor::CKelvoView& ansicht, int aufkleber, int feld) {
  const double s = ansicht.massstab();
  // Label 1, field 2 lies at 10 + 26 + 2 + 12 + 2.5 = 52.5 mm down; at scale 2 that gives (74,
  // 105).
  return QPoint(int(s * 37), int(s * (10 + 26 * aufkleber + 2 + 6 * feld + 2.5)));
}

QPoint schildrand(const editor::CKelvoView& ansicht, int aufkleber) {
  const double s = ansicht.massstab();
  // 9 mm is left of the fields, which begin at 7 + 5 = 12 mm.
  return QPoint(int(s * 9), int(s * (10 + 26 * aufkleber + 20)));
}

void tippe(QWidget* ziel, const QString& text) {
  for (QChar c : text) {
    // Key code 0: the character travels in the event's text alone.
    QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(ziel, &taste);
  }
}

void waehleSerieImDialog(int zeile) {
  // Fires in the dialog's own event loop, while the opening call still blocks.
  QTimer::singleShot(0, [zeile] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QListWidget*>(QStringLiteral("1019"))->setCurrentRow(zeile);
    dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
}

void waehleSchriftImDialog(const char* name, int punkte) {
  // Captures the pointer, not the characters: `name` must outlive the timer, as a literal does.
  QTimer::singleShot(0, [name, punkte] {
    auto* dialog = qobject_cast<platform::Schriftdialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QFont font(QString::fromUtf8(name));
    font.setPointSize(punkte);
    font.setBold(true);
    dialog->schriftauswahl()->setCurrentFont(font);
    dialog->accept();
  });
}

}  // namespace varnelo::test
