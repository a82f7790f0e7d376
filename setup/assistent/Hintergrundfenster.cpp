#include "Hintergrundfenster.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace varnelo::setup {

Hintergrundfenster::Hintergrundfenster(const QString& titel) {
  setObjectName(QStringLiteral("SETUP"));
  setWindowTitle(titel);
  setAccessibleName(titel);
  setAutoFillBackground(true);
  QPalette farben = palette();
  farben.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(farben);
  if (const QScreen* schirm = QGuiApplication::primaryScreen()) setGeometry(schirm->geometry());
}

void Hintergrundfenster::ladeBild(const QString& datei) {
  // Qt's BMP reader takes the 40-byte and the older 12-byte headers and every colour depth.
  bild_ = QImage(datei, "BMP");
  update();
}

void Hintergrundfenster::paintEvent(QPaintEvent*) {
  if (bild_.isNull()) return;
  // On displays of 8 bits or fewer the picture would only be dithered noise.
  if (depth() <= 8) return;
  QPainter maler(this);
  maler.setRenderHint(QPainter::SmoothPixmapTransform);
  maler.drawImage(rect(), bild_);
}

}  // namespace varnelo::setup
