#pragma once
// What a screen reader says for the controls of a window: every control needs a plain name
// (no accelerator mark, no shortcut part), and a text reads as what it shows on screen (a
// picture needs a name of its own).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSizeGrip>
#include <QStringList>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <cstdlib>

namespace varnelo::test {

// The text of a label as it reaches the eye: markup rendered, accelerator marks taken out.
inline QString sichtbarerText(const QLabel* text) {
  QString sichtbar = text->text();
  if (text->textFormat() == Qt::RichText || (text->textFormat() == Qt::AutoText && Qt::mightBeRichText(sichtbar))) {
    QTextDocument dokument;
    dokument.setHtml(sichtbar);
    sichtbar = dokument.toPlainText();
  }
  QString ohneMarken;
  for (qsizetype i = 0; i < sichtbar.size(); ++i) {
    if (sichtbar[i] == QLatin1Char('&') && i + 1 < sichtbar.size()) ++i;
    ohneMarken += sichtbar[i];
  }
  return ohneMarken;
}

// The shown texts of the window whose accessible name is something else, and the pictures
// without a name, as "class objectName: 'name' statt 'shown'".
inline QStringList andersBenannteTexte(QWidget* fenster) {
  QStringList falsch;
  for (QLabel* text : fenster->findChildren<QLabel*>()) {
    if (text->isHidden()) continue;
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(text);
    const QString name = zugang ? zugang->text(QAccessible::Name) : QString();
    const bool bild = !text->pixmap().isNull() || !text->picture().isNull() || text->movie();
    const QString erwartet = bild ? name : sichtbarerText(text);
    // A short capital abbreviation ("NUM") is heard by the name it was given.
    const bool abkuerzung = !text->accessibleName().isEmpty() && erwartet.size() <= 3 && erwartet == erwartet.toUpper();
    if (bild ? name.trimmed().isEmpty() : name != erwartet && !abkuerzung)
      falsch << QStringLiteral("%1 %2: '%3' statt '%4'")
                    .arg(QLatin1String(text->metaObject()->className()), text->objectName(), name,
                         bild ? QStringLiteral("<Bild>") : erwartet);
  }
  return falsch;
}

// The parts of the accessibility tree below `wurzel` that have no widget of their own (the
// labels and fields of the label sheet, the items of lists): each must know its parent and
// its place there, and, outside Qt's item views, have a name. As "role 'name': fault".
inline QStringList unstimmigeTeile(QAccessibleInterface* wurzel, int tiefe = 0) {
  QStringList falsch;
  if (!wurzel || tiefe > 12) return falsch;
  for (int i = 0; i < wurzel->childCount(); ++i) {
    QAccessibleInterface* kind = wurzel->child(i);
    if (!kind) {
      falsch << QStringLiteral("Kind %1 von '%2' fehlt").arg(i).arg(wurzel->text(QAccessible::Name));
      continue;
    }
    if (!kind->object()) {
      const QString name = kind->text(QAccessible::Name);
      const QString wer = QStringLiteral("%1 '%2'").arg(int(kind->role())).arg(name);
      if (kind->parent() != wurzel) falsch << wer + QStringLiteral(": anderer Elternteil");
      if (wurzel->indexOfChild(kind) != i) falsch << wer + QStringLiteral(": falscher Platz");
      QAccessibleInterface* traeger = wurzel;
      while (traeger && !traeger->object()) traeger = traeger->parent();
      const bool elementansicht = traeger && qobject_cast<QAbstractItemView*>(traeger->object());
      if (!elementansicht && name.trimmed().isEmpty()) falsch << wer + QStringLiteral(": ohne Namen");
    }
    if (!kind->object() || !kind->object()->isWidgetType()) falsch << unstimmigeTeile(kind, tiefe + 1);
  }
  return falsch;
}

// The controls of the window (its own, not those inside Qt's embedded dialogs) that have no
// plain accessible name, as "class objectName 'name'"; combo boxes named by their entry
// instead of their caption, radio buttons that a reader would take for check boxes; and the
// faults of the parts inside drawn controls (the label sheet).
inline QStringList ohneKlarenNamen(QWidget* fenster) {
  QStringList fehlend;
  for (QWidget* w : fenster->findChildren<QWidget*>()) {
    const bool bedienelement =
        qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
        (qobject_cast<QAbstractItemView*>(w) && !w->inherits("QHeaderView")) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QProgressBar*>(w) ||
        (qobject_cast<QAbstractSlider*>(w) && !w->inherits("QScrollBar")) || qobject_cast<QSizeGrip*>(w);
    if (w->inherits("varnelo::editor::CKelvoView") && !w->isHidden())
      fehlend << unstimmigeTeile(QAccessible::queryAccessibleInterface(w));
    if (!bedienelement || w->isHidden()) continue;
    // A combo box's own list is named through the combo box; its line edit takes the focus
    // and is heard on its own.
    if (qobject_cast<QComboBox*>(w->parentWidget()) && !qobject_cast<QLineEdit*>(w)) continue;
    if (w->inherits("QComboBoxPrivateContainer")) continue;
    if (w->parentWidget() && w->parentWidget()->inherits("QComboBoxPrivateContainer")) continue;
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
    const QString name = zugang ? zugang->text(QAccessible::Name) : QString();
    if (name.trimmed().isEmpty() || name.contains(QLatin1Char('&')) || name.contains(QLatin1Char('\t')))
      fehlend << QStringLiteral("%1 %2 '%3'").arg(QLatin1String(w->metaObject()->className()), w->objectName(), name);
    if (auto* kombi = qobject_cast<QComboBox*>(w);
        kombi && !kombi->currentText().isEmpty() && name == kombi->currentText() && w->accessibleName() != name)
      fehlend << QStringLiteral("QComboBox %1 nach seinem Eintrag benannt: '%2'").arg(w->objectName(), name);
    if (qobject_cast<QRadioButton*>(w) && zugang && zugang->role() != QAccessible::RadioButton)
      fehlend
          << QStringLiteral("QRadioButton %1 '%2' mit Rolle %3").arg(w->objectName(), name).arg(int(zugang->role()));
  }
  return fehlend + andersBenannteTexte(fenster);
}

// The lists and tables of the shown, active window that keep the Tab key inside (Tab moving
// from cell to cell instead of on to the next control), by object name. A list is one stop
// in the tab order; the arrow keys move inside it.
inline QStringList listenMitTabInnen(QWidget* fenster) {
  QStringList innen;
  for (QAbstractItemView* liste : fenster->findChildren<QAbstractItemView*>()) {
    if (liste->inherits("QHeaderView") || !liste->isVisible() || !liste->model()) continue;
    if (qobject_cast<QComboBox*>(liste->parentWidget()) || liste->parentWidget()->inherits("QComboBoxPrivateContainer"))
      continue;
    // Coming in by Tab makes the first row current, as for a user.
    liste->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != liste) continue;  // not a stop at all
    QTest::keyClick(liste, Qt::Key_Tab);
    if (QApplication::focusWidget() == liste) innen << liste->objectName();
  }
  return innen;
}

// How a selected cell looks: the share of its pixels in (or near, for a style's shading) the
// highlight colour, and the number of pixels whose lightness stands clearly apart from the
// highlight (the text drawn on it).
struct Markierungsbild {
  double anteilMarkierung = 0;
  int textpunkte = 0;
};
inline Markierungsbild markierteZelle(QAbstractItemView* liste, const QModelIndex& zelle) {
  const QImage bild = liste->viewport()->grab().toImage();
  const QPalette::ColorGroup gruppe = liste->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
  const QColor markierung = liste->palette().color(gruppe, QPalette::Highlight);
  const QRect rahmen = liste->visualRect(zelle).intersected(bild.rect());
  Markierungsbild ergebnis;
  int markiert = 0;
  for (int y = rahmen.top(); y <= rahmen.bottom(); ++y)
    for (int x = rahmen.left(); x <= rahmen.right(); ++x) {
      const QColor punkt = bild.pixelColor(x, y);
      if (std::abs(punkt.red() - markierung.red()) + std::abs(punkt.green() - markierung.green()) +
              std::abs(punkt.blue() - markierung.blue()) <
          60)
        ++markiert;
      if (std::abs(punkt.lightness() - markierung.lightness()) > 80) ++ergebnis.textpunkte;
    }
  if (!rahmen.isEmpty()) ergebnis.anteilMarkierung = double(markiert) / (rahmen.width() * rahmen.height());
  return ergebnis;
}

}  // namespace varnelo::test
