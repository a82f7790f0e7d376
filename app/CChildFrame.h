#pragma once
// The child frame of one label document: it holds the label view and asks the document's
// closing question before it closes; it stays open when storing on closing fails.
#include <QMdiSubWindow>

namespace varnelo {

class CKelvoView;

class CChildFrame : public QMdiSubWindow {
  Q_OBJECT
 public:
  CChildFrame(CKelvoView* ansicht, QWidget* eltern = nullptr);
  CKelvoView* ansicht() const { return ansicht_; }
  bool geschlossen() const { return geschlossen_; }

 signals:
  void wurdeGeschlossen();

 protected:
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  CKelvoView* ansicht_;
  bool geschlossen_ = false;
};

}  // namespace varnelo
