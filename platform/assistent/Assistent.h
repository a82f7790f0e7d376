#pragma once
// Pieces shared by the wizards of setup and the uninstaller: the white caption band of the
// pages, the green copy and delete progress, centring, plain accessible names.
#include <QFrame>
#include <QString>
#include <QWidget>

#include "controls/Beschriftung.h"

class QBoxLayout;
class QLabel;

namespace varnelo::platform {

// The caption band: a white band, 33 pixels high, with the page's text 11 pixels from its
// left and 10 from its top in the desktop's general font.
class Titelband : public QWidget {
 public:
  explicit Titelband(QWidget* eltern);
  // Redraws at once: the wizards change it inside a click that copies or deletes.
  void setzeText(const QString& text);
  QString text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString text_;
};

// The widths of a progress bar that starts at 3 pixels and moves by (width - 2) / total per
// file, never beyond the control.
class Fortschrittsbalken {
 public:
  Fortschrittsbalken(long gesamt, int breite);
  // The width to paint for the file just done; then the bar moves on by one step.
  int naechsteBreite();

 private:
  int breite_;
  double schritt_;
  double aktuell_ = 3.0;
};

// The framed static that shows the progress: filled green (0, 192, 0) from the left.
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

// Centres a window on its screen.
void zentriere(QWidget* fenster);

// Plain accessible name of a control text: without "&" marks.
using controls::ohneKuerzel;

// A page text: the static of control number `nummer`, wrapped, named for screen readers,
// added to the page's layout.
QLabel* seitentext(int nummer, const QString& text, QWidget* seite, QBoxLayout* layout);

}  // namespace varnelo::platform
