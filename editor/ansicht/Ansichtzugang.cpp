#include "editor/ansicht/Ansichtzugang.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "editor/ansicht/CKelvoView.h"

namespace varnelo::editor {
namespace {

// The sheet is a document the user reads and edits label by label.
QAccessibleInterface* ansichtBeschreibung(const QString& klasse, QObject* objekt) {
  if (klasse == QLatin1String(CKelvoView::staticMetaObject.className()) && objekt &&
      objekt->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Document);
  return nullptr;
}

}  // namespace

void meldeAnsichtzugangAn() {
  static bool angemeldet = false;
  if (angemeldet) return;
  QAccessible::installFactory(ansichtBeschreibung);
  angemeldet = true;
}

}  // namespace varnelo::editor
