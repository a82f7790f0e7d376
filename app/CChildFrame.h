#pragma once
// The child frame of one label document: it holds the label view and asks the document's
// closing question before it closes; it stays open when storing on closing fails.
#include <QMdiSubWindow>

namespace varnelo::editor {
class CKelvoView;
}  // namespace varnelo::editor

namespace varnelo::app {

class CChildFrame : public QMdiSubWindow {
  Q_OBJECT
 public:
  CChildFrame(editor::CKelvoView* ansicht, QWidget* eltern = nullptr);
  editor::CKelvoView* ansicht() const { return ansicht_; }
  bool geschlossen() const { return geschlossen_; }

 signals:
  void wurdeGeschlossen();

 protected:
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  editor::CKelvoView* ansicht_;
  bool geschlossen_ = false;
};

}  // namespace varnelo::app
