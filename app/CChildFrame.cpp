#include "CChildFrame.h"

#include <QCloseEvent>

#include "Symbole.h"
#include "editor/CKelvoView.h"

namespace varnelo {

CChildFrame::CChildFrame(CKelvoView* ansicht, QWidget* eltern) : QMdiSubWindow(eltern), ansicht_(ansicht) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(programmSymbol());
  setWidget(ansicht);
}

void CChildFrame::closeEvent(QCloseEvent* ereignis) {
  // The only question on closing is whether unsaved labels are stored; closing goes on.
  ansicht_->dokument().schliessenFragen();
  ereignis->accept();
  geschlossen_ = true;
  emit wurdeGeschlossen();
}

}  // namespace varnelo
