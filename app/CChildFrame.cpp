#include "CChildFrame.h"

#include <QCloseEvent>

#include "Symbole.h"
#include "editor/ansicht/CKelvoView.h"

namespace varnelo::app {

CChildFrame::CChildFrame(editor::CKelvoView* ansicht, QWidget* eltern) : QMdiSubWindow(eltern), ansicht_(ansicht) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(programmSymbol());
  setWidget(ansicht);
}

void CChildFrame::closeEvent(QCloseEvent* ereignis) {
  // A closed frame lingers until it is deleted; closing it again (the main window closes
  // whatever the quit command has just closed) must not ask a second time.
  if (geschlossen_) {
    ereignis->accept();
    return;
  }
  // The only question on closing is whether unsaved labels are stored. When that store
  // fails, the window stays open with its labels, so they can be stored again or printed.
  if (!ansicht_->schliessenFragen()) {
    ereignis->ignore();
    return;
  }
  ereignis->accept();
  geschlossen_ = true;
  emit wurdeGeschlossen();
}

}  // namespace varnelo::app
