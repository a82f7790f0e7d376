/*
 * Draws a framed bar that is filled from the left up to a width in pixels, which setzeBreite
 * stores and paintEvent reads.
 */
#include "Fortschrittsfeld.h"

#include <QPainter>

namespace varnelo::setup {

Fortschrittsfeld::Fortschrittsfeld(int nummer, QWidget* eltern) : QFrame(eltern) {
  setObjectName(QString::number(nummer));
  setFrameShape(QFrame::Box);
  setMinimumHeight(20);
  setAccessibleName(QStringLiteral("Fortschritt"));
}

void Fortschrittsfeld::setzeBreite(int breite) {
  breite_ = breite;
  setAccessibleDescription(QString::number(breite));
  repaint();
}

void Fortschrittsfeld::paintEvent(QPaintEvent* ereignis) {
  QFrame::paintEvent(ereignis);
  QPainter maler(this);
  const QRect innen = contentsRect();
  // Clamped to the inner width: 250 in a field 198 wide fills 198, so the frame stays visible.
  maler.fillRect(QRect(innen.left(), innen.top(), std::min(breite_, innen.width()), innen.height()), QColor(0, 192, 0));
}

}  // namespace varnelo::setup
