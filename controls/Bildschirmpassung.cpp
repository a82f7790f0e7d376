/*
 * Keeps dialogs and main windows within the usable area of their screen. An application-wide event
 * filter catches each Show event and hands the window to passeInDenBildschirm, which can also be
 * called directly. That function first moves the contents of an oversized dialog into a scroll
 * area, then lowers the minimum size, and only then shrinks and moves the window.
 */
#include "controls/Bildschirmpassung.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWizard>
#include <algorithm>

namespace varnelo::controls {
namespace {

// Set on a window once its contents are wrapped, so that showing it again does not nest a second
// scroll area.
constexpr const char* gerolltMarke = "varnelo_inRollbereich";

// The window's contents into a scroll area that fills the window; the widgets keep their
// names and places in the layout.
void inRollbereich(QWidget* fenster) {
  QLayout* inhalt = fenster->layout();
  if (!inhalt || fenster->property(gerolltMarke).toBool()) return;
  auto* innen = new QWidget;
  innen->setObjectName(QStringLiteral("Fensterinhalt"));
  innen->setLayout(inhalt);  // takes the layout and its widgets off the window
  auto* bereich = new QScrollArea(fenster);
  bereich->setObjectName(QStringLiteral("Fensterrollbereich"));
  bereich->setFrameShape(QFrame::NoFrame);
  bereich->setWidgetResizable(true);
  bereich->setWidget(innen);
  // Possible only now: a widget holds one layout, and the old one has moved to `innen`.
  auto* aussen = new QVBoxLayout(fenster);
  aussen->setContentsMargins(0, 0, 0, 0);
  aussen->addWidget(bereich);
  fenster->setProperty(gerolltMarke, true);
}

// Relies on the namespace in the meta-object's class name, so a class without Q_OBJECT counts
// under its base class. Dialogs of Qt itself are thus not rebuilt.
bool eigenesFenster(const QWidget* fenster) {
  return QLatin1String(fenster->metaObject()->className()).startsWith(QLatin1String("varnelo::"));
}

class Passung : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::Show && objekt->isWidgetType()) {
      auto* fenster = static_cast<QWidget*>(objekt);
      if (fenster->isWindow() && (qobject_cast<QDialog*>(fenster) || qobject_cast<QMainWindow*>(fenster)))
        passeInDenBildschirm(fenster);
    }
    return QObject::eventFilter(objekt, ereignis);
  }
};

}  // namespace

void passeInDenBildschirm(QWidget* fenster) {
  // A window with a parent is fitted to the screen its parent's window is on.
  QWidget* bezug = fenster->parentWidget() ? fenster->parentWidget()->window() : fenster;
  QScreen* schirm = bezug->screen() ? bezug->screen() : QGuiApplication::primaryScreen();
  if (!schirm) return;
  const QRect frei = schirm->availableGeometry();
  // The window manager adds a title bar above the window.
  const int titel = fenster->style()->pixelMetric(QStyle::PM_TitleBarHeight);
  // With 1080 available and a title bar of 30, the window itself may be 1050 high.
  const QSize platz(frei.width(), std::max(1, frei.height() - titel));
  const QSize mindestens = fenster->minimumSizeHint().expandedTo(fenster->minimumSize());
  if ((mindestens.width() > platz.width() || mindestens.height() > platz.height()) && eigenesFenster(fenster) &&
      qobject_cast<QDialog*>(fenster) && !qobject_cast<QWizard*>(fenster))
    inRollbereich(fenster);
  // Has to come before the resize, because Qt does not shrink a widget below its minimum size.
  fenster->setMinimumSize(fenster->minimumSize().boundedTo(platz));
  const QSize groesse = fenster->size().boundedTo(platz);
  if (groesse != fenster->size()) fenster->resize(groesse);
  // On the screen, below its title bar.
  const int x = std::clamp(fenster->x(), frei.left(), frei.left() + frei.width() - groesse.width());
  // With top 0, height 1080, title bar 30 and a window 600 high, y is at most 450. The inner max
  // keeps the upper bound from falling below the lower one, which std::clamp does not allow.
  const int y =
      std::clamp(fenster->y(), frei.top(), std::max(frei.top(), frei.top() + frei.height() - titel - groesse.height()));
  if (QPoint(x, y) != fenster->pos()) fenster->move(x, y);
}

// Has an effect only once the application object exists; further calls do not install a second
// filter. The application owns the filter.
void passeFensterImmerAn() {
  static Passung* passung = nullptr;
  if (passung || !qApp) return;
  passung = new Passung(qApp);
  qApp->installEventFilter(passung);
}

}  // namespace varnelo::controls
