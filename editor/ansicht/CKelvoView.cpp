#include "editor/ansicht/CKelvoView.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "app/zustand/Programmzustand.h"
#include "editor/ansicht/Ansichtzugang.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CEditEx.h"
#include "editor/model/Bildladen.h"
#include "editor/zeichnung/Aufkleberzeichnung.h"

namespace varnelo::editor {
namespace {

constexpr int zoomRollMaximum = 200;  // mm in both directions while zoomed

}  // namespace

CKelvoView::CKelvoView(QWidget* eltern) : CKelvoView(std::make_unique<CKelvoDoc>(), eltern) {}

CKelvoView::CKelvoView(std::unique_ptr<CKelvoDoc> dokument, QWidget* eltern)
    : QAbstractScrollArea(eltern), dokument_(std::move(dokument)) {
  meldeAnsichtzugangAn();
  QPalette palette = viewport()->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Window, Qt::white);
  viewport()->setPalette(palette);
  viewport()->setAutoFillBackground(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  verbindeRollbalken(Qt::Horizontal);
  verbindeRollbalken(Qt::Vertical);
  setzeRollbalken();
  setAccessibleName(QStringLiteral("Schildbogen"));
  // The area the labels are drawn on, which a screen reader reaches inside the document.
  viewport()->setAccessibleName(QStringLiteral("Schilder des Bogens"));
  setFocusPolicy(Qt::StrongFocus);
  folgeRahmen();
  // Every edit, undo and redo: the sheet shows it and the menu names what undo would undo.
  connect(&dokument_->verlauf(), &QUndoStack::indexChanged, this, [this] {
    viewport()->update();
    emit befehlsstatusGeaendert();
  });
  // Whatever changes the marks also may move the selection or change a label's text.
  connect(this, &CKelvoView::befehlsstatusGeaendert, this, [this] { meldeAuswahlUndTexte(*this); });
  // By then the document and its pictures are gone; what no other document shows goes too.
  connect(this, &QObject::destroyed, [] { gibUngenutzteBilderFrei(); });
}

void CKelvoView::folgeRahmen() {
  QWidget* rahmen = parentWidget();
  if (!rahmen) return;
  rahmen->installEventFilter(this);
  if (!rahmen->windowTitle().isEmpty()) setzeTitel(rahmen->windowTitle());
}

CKelvoView::~CKelvoView() {
  gibAnsichtzugangFrei(*this);
  // The history says goodbye when the document goes; by then this view is half gone.
  QObject::disconnect(&dokument_->verlauf(), nullptr, this, nullptr);
}

CKelvoView* CKelvoView::neuesDokument(QWidget* eltern) { return new CKelvoView(eltern); }

void CKelvoView::erstAktualisierung() {
  dokument_->aufbauen(app::anwendung().auftrag, app::anwendung());
  ausrichtung_ = dokument_->bogen().vorgaben.ausrichtung;
  bereit_ = true;
  if (!dokument_->titel().empty()) setzeTitel(QString::fromStdString(dokument_->titel()));
  viewport()->update();
}

void CKelvoView::setzeTitel(const QString& titel) {
  dokument_->setzeTitel(titel.toStdString());
  setWindowTitle(titel);
  setAccessibleName(titel);
}

double CKelvoView::massstab() const {
  const int hoehe = dokument_->bogen().hoehe();
  if (hoehe <= 0) return 0;
  double s = double(viewport()->height()) / hoehe;
  return zoom_ ? 2 * s : s;
}

void CKelvoView::waehle(int aufkleber, int feld) {
  gewaehlterAufkleber_ = aufkleber;
  gewaehltesFeld_ = feld;
  viewport()->update();
  meldeAuswahlUndTexte(*this);
}

bool CKelvoView::schliessenFragen() {
  // What is typed into the open editor belongs to the labels being asked about.
  editorUebernehmen();
  return dokument_->schliessenFragen();
}

void CKelvoView::zoomen() {
  if (editor_) editorUebernehmen();
  zoom_ = !zoom_;
  rollMax_ = zoom_ ? zoomRollMaximum : 0;
  hPos_ = vPos_ = 0;
  setzeRollbalken();
  viewport()->update();
  emit befehlsstatusGeaendert();
}

void CKelvoView::setzeRollbalken() {
  for (QScrollBar* balken : {horizontalScrollBar(), verticalScrollBar()}) {
    balken->setRange(0, rollMax_);
    balken->setSingleStep(1);
    balken->setPageStep(20);
    balken->setValue(balken == horizontalScrollBar() ? hPos_ : vPos_);
  }
}

void CKelvoView::verbindeRollbalken(Qt::Orientation richtung) {
  QScrollBar* balken = richtung == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
  // Only a released thumb counts; dragging shows the thumb but does not scroll.
  balken->setTracking(false);
  connect(balken, &QAbstractSlider::actionTriggered, this, [this, richtung, balken](int aktion) {
    Rollanfrage anfrage;
    switch (aktion) {
      case QAbstractSlider::SliderSingleStepSub:
        anfrage = Rollanfrage::ZeileZurueck;
        break;
      case QAbstractSlider::SliderSingleStepAdd:
        anfrage = Rollanfrage::ZeileVor;
        break;
      case QAbstractSlider::SliderPageStepSub:
        anfrage = Rollanfrage::SeiteZurueck;
        break;
      case QAbstractSlider::SliderPageStepAdd:
        anfrage = Rollanfrage::SeiteVor;
        break;
      case QAbstractSlider::SliderToMinimum:
        anfrage = Rollanfrage::Anfang;
        break;
      case QAbstractSlider::SliderToMaximum:
        anfrage = Rollanfrage::Ende;
        break;
      default:
        return;  // dragging: the release decides
    }
    rollen(richtung, anfrage);
    // The bar shows the view's position, not its own idea of the step.
    balken->setSliderPosition(richtung == Qt::Horizontal ? hPos_ : vPos_);
  });
  connect(balken, &QAbstractSlider::sliderReleased, this, [this, richtung, balken] {
    rollen(richtung, Rollanfrage::Daumen, balken->sliderPosition());
    balken->setSliderPosition(richtung == Qt::Horizontal ? hPos_ : vPos_);
  });
}

void CKelvoView::rollen(Qt::Orientation richtung, Rollanfrage anfrage, int daumenPosition) {
  int& position = richtung == Qt::Horizontal ? hPos_ : vPos_;
  int neu = position;
  switch (anfrage) {
    case Rollanfrage::ZeileZurueck:
      neu -= 1;
      break;
    case Rollanfrage::ZeileVor:
      neu += 1;
      break;
    case Rollanfrage::SeiteZurueck:
      neu -= 20;
      break;
    case Rollanfrage::SeiteVor:
      neu += 20;
      break;
    case Rollanfrage::Daumen:
      neu = daumenPosition;
      break;
    case Rollanfrage::Anfang:
      neu = 0;
      break;
    case Rollanfrage::Ende:
    case Rollanfrage::Ziehen:
      return;
  }
  neu = std::clamp(neu, 0, rollMax_);
  if (neu == position) return;
  if (editor_) editorUebernehmen();
  position = neu;
  QScrollBar* balken = richtung == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
  balken->setValue(position);
  viewport()->update();
}

bool CKelvoView::event(QEvent* ereignis) {
  // Tab typed into the view goes to the next field instead of moving the focus; the keys
  // that the editor passes on (Ctrl+PageUp/PageDown) arrive here too.
  if (ereignis->type() == QEvent::KeyPress && tasteFuerFelder(*static_cast<QKeyEvent*>(ereignis))) return true;
  if (ereignis->type() == QEvent::ParentAboutToChange && parentWidget()) parentWidget()->removeEventFilter(this);
  if (ereignis->type() == QEvent::ParentChange) folgeRahmen();
  if (ereignis->type() == QEvent::FocusIn) meldeAnsichtFokussiert(*this);
  return QAbstractScrollArea::event(ereignis);
}

bool CKelvoView::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == parentWidget() && ereignis->type() == QEvent::WindowTitleChange)
    setzeTitel(parentWidget()->windowTitle());
  return QAbstractScrollArea::eventFilter(objekt, ereignis);
}

void CKelvoView::wheelEvent(QWheelEvent* ereignis) {
  const QPoint delta = ereignis->angleDelta();
  const bool quer = delta.x() != 0 || (ereignis->modifiers() & Qt::ShiftModifier);
  const int wert = delta.x() != 0 ? delta.x() : delta.y();
  if (wert == 0) return;
  int mm = wert * 3 / 120;
  if (mm == 0) mm = wert > 0 ? 1 : -1;
  const Qt::Orientation richtung = quer ? Qt::Horizontal : Qt::Vertical;
  const int position = quer ? hPos_ : vPos_;
  rollen(richtung, Rollanfrage::Daumen, position - mm);
  ereignis->accept();
}

void CKelvoView::scrollContentsBy(int, int) {
  // The view scrolls by its own positions; moving the viewport's pixels would misplace labels.
}

void CKelvoView::paintEvent(QPaintEvent*) {
  if (!bereit_) return;
  const double s = massstab();
  if (s <= 0) return;
  QPainter maler(viewport());
  maler.setBrush(Qt::white);
  maler.setBackground(Qt::white);
  maler.setBackgroundMode(Qt::OpaqueMode);
  zeichneBogen(maler, *dokument_, s, hPos_, vPos_, gewaehlterAufkleber_, gewaehltesFeld_);
}

}  // namespace varnelo::editor
