#pragma once
// The window that covers the screen behind the setup wizard: the medium's background picture
// stretched over it, or a light grey ground.
#include <QImage>
#include <QWidget>

namespace varnelo::setup {

class Hintergrundfenster : public QWidget {
 public:
  explicit Hintergrundfenster(const QString& titel);
  // Loads a BMP file; a missing or unreadable file leaves the grey ground.
  void ladeBild(const QString& datei);
  void gibBildFrei() {
    bild_ = QImage();
    update();
  }
  bool hatBild() const { return !bild_.isNull(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage bild_;
};

}  // namespace varnelo::setup
