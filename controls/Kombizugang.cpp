/*
 * Replaces Qt's accessible description of combo boxes. A factory registered once hands Qt a
 * description object for a combo box, and that object answers from the live widget: value, open or
 * closed state and children are read anew at each query, and its two actions open or close the
 * list.
 */
#include "controls/Kombizugang.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace varnelo::controls {
namespace {

// The children as Qt gives them: the list of the entries, then the line edit of an editable
// box.
class Kombizugang : public QAccessibleWidget {
 public:
  explicit Kombizugang(QComboBox* kombi) : QAccessibleWidget(kombi, QAccessible::ComboBox) {}

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Value) return wert();
    if (art == QAccessible::Name) {
      const QString name = QAccessibleWidget::text(art);  // own name, else the caption
      // Without a name or caption, the value stands in.
      return name.isEmpty() ? wert() : name;
    }
    return QAccessibleWidget::text(art);
  }
  // Must agree with child(): index 1 exists only while the box has a line edit.
  int childCount() const override { return kombi()->lineEdit() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(kombi()->view());
    if (index == 1 && kombi()->lineEdit()) return QAccessible::queryAccessibleInterface(kombi()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* kind) const override {
    // Comparing pointers works because Qt caches one interface per object.
    for (int i = 0; i < childCount(); ++i)
      if (child(i) == kind) return i;
    return -1;
  }
  QAccessible::State state() const override {
    QAccessible::State zustand = QAccessibleWidget::state();
    zustand.expandable = true;
    zustand.expanded = kombi()->view()->isVisible();
    zustand.editable = kombi()->isEditable();
    return zustand;
  }
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& aktion) override {
    if (aktion != showMenuAction() && aktion != pressAction()) return;
    // Both actions toggle, so pressing an open box closes its list.
    if (kombi()->view()->isVisible()) kombi()->hidePopup();
    else kombi()->showPopup();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QComboBox* kombi() const { return static_cast<QComboBox*>(widget()); }
  QString wert() const { return kombi()->lineEdit() ? kombi()->lineEdit()->text() : kombi()->currentText(); }
};

QAccessibleInterface* kombiBeschreibung(const QString& klasse, QObject* objekt) {
  // Qt asks with the class names up the inheritance chain, so a subclass can arrive here as
  // "QComboBox" too; null leaves the object to other factories.
  if (klasse == QLatin1String("QComboBox") && qobject_cast<QComboBox*>(objekt))
    return new Kombizugang(static_cast<QComboBox*>(objekt));
  return nullptr;
}

}  // namespace

void meldeKombizugangAn() {
  static bool angemeldet = false;
  if (angemeldet) return;
  QAccessible::installFactory(kombiBeschreibung);
  angemeldet = true;
}

}  // namespace varnelo::controls
