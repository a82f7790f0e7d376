#pragma once
// What a screen reader says for the controls of a window: every control needs a plain name
// (no accelerator mark, no shortcut part), and every text on screen is heard as it stands.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStringList>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace varnelo::test {

// The controls of the window (its own, not those inside Qt's embedded dialogs) that have no
// plain accessible name, as "class objectName 'name'".
inline QStringList ohneKlarenNamen(QWidget* fenster) {
  QStringList fehlend;
  for (QWidget* w : fenster->findChildren<QWidget*>()) {
    const bool bedienelement = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                               (qobject_cast<QAbstractItemView*>(w) && !w->inherits("QHeaderView")) || qobject_cast<QComboBox*>(w) ||
                               qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTextEdit*>(w) ||
                               qobject_cast<QProgressBar*>(w) || (qobject_cast<QAbstractSlider*>(w) && !w->inherits("QScrollBar"));
    if (!bedienelement || w->isHidden()) continue;
    // A combo box's own line edit and list are named through the combo box.
    if (qobject_cast<QComboBox*>(w->parentWidget()) || w->inherits("QComboBoxPrivateContainer")) continue;
    if (w->parentWidget() && w->parentWidget()->inherits("QComboBoxPrivateContainer")) continue;
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
    const QString name = zugang ? zugang->text(QAccessible::Name) : QString();
    if (name.trimmed().isEmpty() || name.contains(QLatin1Char('&')) || name.contains(QLatin1Char('\t')))
      fehlend << QStringLiteral("%1 %2 '%3'").arg(QLatin1String(w->metaObject()->className()), w->objectName(), name);
  }
  return fehlend;
}

// The static texts of the window whose accessible name is not the text they show (a reader
// would hear a caption run into a value, a fixed name instead of what changes on screen, or
// a caption where the screen shows nothing),
// as "objectName: heard 'name', shown 'text'".
inline QStringList ungehoerteTexte(QWidget* fenster) {
  QStringList falsch;
  for (QLabel* label : fenster->findChildren<QLabel*>()) {
    if (label->isHidden() || !label->pixmap().isNull()) continue;
    QString gezeigt = label->text();
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(gezeigt))) {
      QTextDocument dokument;
      dokument.setHtml(gezeigt);
      gezeigt = dokument.toPlainText();
    }
    gezeigt.remove(QLatin1Char('&'));  // the accelerator marks, which a reader leaves out
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(label);
    const QString gehoert = zugang ? zugang->text(QAccessible::Name) : QString();
    if (gehoert.simplified() != gezeigt.simplified())
      falsch << QStringLiteral("%1: heard '%2', shown '%3'").arg(label->objectName(), gehoert, gezeigt);
  }
  return falsch;
}

}  // namespace varnelo::test
