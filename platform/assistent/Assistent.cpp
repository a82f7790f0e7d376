/*
 * Draws and places the common parts of wizard pages: a caption band, a progress display, page
 * texts and the window position. Progress is split in two: Fortschrittsbalken only computes
 * widths, and Fortschrittsfeld paints the width it is given. The caller connects them, taking the
 * total width from innenBreite() and passing each result of naechsteBreite() to setzeBreite().
 */
#include "Assistent.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace varnelo::platform {

Titelband::Titelband(QWidget* eltern) : QWidget(eltern) {
  setObjectName(QStringLiteral("Titelband"));
  setFixedHeight(33);
}

void Titelband::setzeText(const QString& text) {
  text_ = text;
  setAccessibleName(text);
  repaint();
}

void Titelband::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  maler.fillRect(rect(), Qt::white);
  maler.setPen(Qt::white);
  maler.drawRect(rect().adjusted(0, 0, -1, -1));
  maler.setPen(Qt::black);
  maler.setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
  maler.drawText(QRect(11, 10, width() - 12, height() - 10), Qt::AlignLeft | Qt::AlignTop, text_);
}

// Example: 10 files and a width of 102 give a step of 10, so the calls return 3, 13, 23 and so on,
// 93 for the tenth. A total of 0 or less avoids the division and makes one step the full width.
Fortschrittsbalken::Fortschrittsbalken(long gesamt, int breite)
    : breite_(breite), schritt_(gesamt > 0 ? (breite - 2) / static_cast<double>(gesamt) : breite) {}

int Fortschrittsbalken::naechsteBreite() {
  // Only the returned value is cut to whole pixels; the fraction stays in aktuell_, so rounding
  // errors don't add up over many files.
  const int breite = std::min(static_cast<int>(aktuell_), breite_);
  aktuell_ += schritt_;
  return breite;
}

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
  // The frame is drawn first and the fill stays inside contentsRect(), so the border remains
  // visible at any width.
  QFrame::paintEvent(ereignis);
  QPainter maler(this);
  const QRect innen = contentsRect();
  maler.fillRect(QRect(innen.left(), innen.top(), std::min(breite_, innen.width()), innen.height()), QColor(0, 192, 0));
}

void zentriere(QWidget* fenster) {
  if (!fenster) return;
  const QScreen* schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
  if (!schirm) return;
  // The available area leaves out panels and may not start at 0, hence its left and top are added
  // below. Example: an area 1920 wide from 0 and a frame 600 wide give x = 960 - 300 = 660.
  const QRect flaeche = schirm->availableGeometry();
  const QRect rahmen = fenster->frameGeometry();
  fenster->move(flaeche.left() + flaeche.width() / 2 - rahmen.width() / 2,
                flaeche.top() + flaeche.height() / 2 - rahmen.height() / 2);
}

QLabel* seitentext(int nummer, const QString& text, QWidget* seite, QBoxLayout* layout) {
  auto* label = new QLabel(text, seite);
  label->setObjectName(QString::number(nummer));
  label->setWordWrap(true);
  label->setAccessibleName(ohneKuerzel(text));
  layout->addWidget(label);
  return label;
}

}  // namespace varnelo::platform
