#pragma once
// The framed static that shows the copy progress: filled green from the left up to a width.
#include <QFrame>

namespace varnelo::setup {

class Fortschrittsfeld : public QFrame {
 public:
  Fortschrittsfeld(int nummer, QWidget* eltern);
  // Paints at once: the copy runs inside one click and no event loop turns meanwhile.
  void setzeBreite(int breite);
  int breite() const { return breite_; }
  // The client width that the progress steps are measured in.
  int innenBreite() const { return contentsRect().width(); }

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  int breite_ = 0;
};

}  // namespace varnelo::setup
