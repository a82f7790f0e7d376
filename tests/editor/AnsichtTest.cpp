// The label view: scale, zoom, its own scrolling, commands and what it shows.
#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "Testdaten.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/model/Datenbankpfade.h"
#include "schildtyp/model/Bogenbeschreibung.h"

namespace varnelo::test {
namespace {

// Number of the command that switches the zoom on and, when sent again, off.
constexpr int zoom = 32801;

// Gives each test a format database, the archive that belongs to it and a view showing them. The
// view is not yet built up: each test calls erstAktualisierung itself, so that the state before it
// can be tested too.
class Ansicht : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    // Set first, because the path of the archive is derived from this one.
    format_ = pfad("Format.mdb");
    schildtyp::erstelleFormatdatenbank(bogen(format_, 4, 2));
    legeArchivAn(editor::archivPfad(format_), 2);
    ansicht_ = zeigeAnsicht(format_);
  }
  QScrollBar* senkrecht() { return ansicht_->verticalScrollBar(); }
  std::string format_;
  std::unique_ptr<editor::CKelvoView> ansicht_;
};

TEST_F(Ansicht, ZeichnetErstNachDemAufbau) {
  QImage vorher = ansicht_->viewport()->grab().toImage();
  EXPECT_EQ(vorher.pixel(200, 300), qRgb(255, 255, 255));
  EXPECT_FALSE(ansicht_->bereit());
  // Looks for dark pixels over the whole viewport, since a single white pixel would not prove that
  // no label is drawn.
  int dunkel = 0;
  for (int y = 0; y < vorher.height(); ++y)
    for (int x = 0; x < vorher.width(); ++x) dunkel += qGray(vorher.pixel(x, y)) < 128;
  EXPECT_EQ(dunkel, 0);

  ansicht_->erstAktualisierung();
  EXPECT_TRUE(ansicht_->bereit());
  QImage nachher = ansicht_->viewport()->grab().toImage();
  // Label 0 at (7, 10) mm, field 0 at (12, 12) mm: its frame's top-left corner.
  const double s = 600.0 / 297;
  // The 600 pixels of height show 297 mm, about 2.02 pixels per mm, so 12 mm falls on pixel
  // int(24.24) = 24 in both directions.
  EXPECT_EQ(nachher.pixel(int(s * 12), int(s * 12)), qRgb(0, 0, 0));
}

TEST_F(Ansicht, MassstabUndZoom) {
  ansicht_->erstAktualisierung();
  // Fatal, because the expected scale below is worked out from this height.
  ASSERT_EQ(ansicht_->viewport()->height(), 600);
  EXPECT_DOUBLE_EQ(ansicht_->massstab(), 600.0 / 297);
  EXPECT_FALSE(ansicht_->befehlMarkiert(zoom).value());

  EXPECT_TRUE(ansicht_->fuehreBefehlAus(zoom));
  EXPECT_TRUE(ansicht_->gezoomt());
  EXPECT_TRUE(ansicht_->befehlMarkiert(zoom).value());
  EXPECT_EQ(ansicht_->rollMaximum(), 200);
  // The view's own limit and the ranges of both scroll bars must agree.
  EXPECT_EQ(senkrecht()->maximum(), 200);
  EXPECT_EQ(ansicht_->horizontalScrollBar()->maximum(), 200);
  // Zoomed, the scroll bars take some of the window; the scale is twice the fitted one.
  EXPECT_DOUBLE_EQ(ansicht_->massstab(), 2.0 * ansicht_->viewport()->height() / 297);

  // Moves away from 0 first; otherwise the check that leaving the zoom resets the position would
  // prove nothing.
  ansicht_->rollen(Qt::Vertical, editor::CKelvoView::Rollanfrage::SeiteVor);
  EXPECT_TRUE(ansicht_->fuehreBefehlAus(zoom));
  EXPECT_FALSE(ansicht_->gezoomt());
  EXPECT_EQ(ansicht_->rollMaximum(), 0);
  EXPECT_EQ(ansicht_->vertikalePosition(), 0);
  EXPECT_FALSE(ansicht_->befehlMarkiert(zoom).value());
  // The alignment marks are the view's own: its current alignment.
  EXPECT_EQ(ansicht_->befehlMarkiert(32789 + ansicht_->aktuelleAusrichtung()), std::optional<bool>(true));
}

TEST_F(Ansicht, RollenInMillimeternMitGrenzen) {
  ansicht_->erstAktualisierung();
  ansicht_->fuehreBefehlAus(zoom);
  using A = QAbstractSlider::SliderAction;
  // A single step is 1 mm and a page 20 mm, so the position runs 0, 1, 21, 20, 0 and stays at 0 on
  // a further page back. The jump to the maximum is expected to change nothing, while the jump to
  // the minimum brings 20 back to 0.
  struct Schritt {
    A aktion;
    int erwartet;
  };
  // Through the scroll bar's own requests, as clicks and keys send them.
  const Schritt schritte[] = {
      {A::SliderSingleStepAdd, 1}, {A::SliderPageStepAdd, 21}, {A::SliderSingleStepSub, 20}, {A::SliderPageStepSub, 0},
      {A::SliderPageStepSub, 0},   {A::SliderToMaximum, 0},    {A::SliderPageStepAdd, 20},   {A::SliderToMinimum, 0},
  };
  for (const Schritt& s : schritte) {
    senkrecht()->triggerAction(s.aktion);
    EXPECT_EQ(ansicht_->vertikalePosition(), s.erwartet) << s.aktion;
    // Checked apart from the position, because a scroll bar also moves itself on an action: for
    // the jump to the maximum, Qt alone would set it to 200.
    EXPECT_EQ(senkrecht()->value(), s.erwartet);
  }
  ansicht_->rollen(Qt::Vertical, editor::CKelvoView::Rollanfrage::Daumen, 199);
  // 199 + 20 would be 219, so the position is held at the limit of 200.
  ansicht_->rollen(Qt::Vertical, editor::CKelvoView::Rollanfrage::SeiteVor);
  EXPECT_EQ(ansicht_->vertikalePosition(), 200);
  // A target beyond the range is cut to 200 as well, not ignored.
  ansicht_->rollen(Qt::Vertical, editor::CKelvoView::Rollanfrage::Daumen, 350);
  EXPECT_EQ(ansicht_->vertikalePosition(), 200);
  // The two directions keep separate positions; the vertical one is at its limit at this point.
  ansicht_->rollen(Qt::Horizontal, editor::CKelvoView::Rollanfrage::Daumen, 37);
  EXPECT_EQ(ansicht_->horizontalePosition(), 37);
  EXPECT_EQ(ansicht_->horizontalScrollBar()->value(), 37);
  ansicht_->rollen(Qt::Horizontal, editor::CKelvoView::Rollanfrage::Ziehen, 90);
  EXPECT_EQ(ansicht_->horizontalePosition(), 37) << "dragging alone does not scroll";
}

TEST_F(Ansicht, MausradRolltDreiMillimeterJeRaste) {
  ansicht_->erstAktualisierung();
  ansicht_->fuehreBefehlAus(zoom);
  // Sends the event straight to the viewport with an angle only and no pixel distance, as a plain
  // mouse wheel reports it.
  auto rad = [&](QPoint winkel, Qt::KeyboardModifiers tasten = Qt::NoModifier) {
    QWheelEvent e(QPointF(50, 50), QPointF(50, 50), QPoint(), winkel, Qt::NoButton, tasten, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ansicht_->viewport(), &e);
  };
  // Qt reports 120 units per notch, negative towards the user: -240 is two notches, so 2 * 3 = 6
  // mm down.
  rad(QPoint(0, -240));
  EXPECT_EQ(ansicht_->vertikalePosition(), 6);
  EXPECT_EQ(senkrecht()->value(), 6);
  rad(QPoint(0, 120));
  EXPECT_EQ(ansicht_->vertikalePosition(), 3);
  // Ten notches would go back 30 mm from 3, so the position stops at 0.
  rad(QPoint(0, 1200));
  EXPECT_EQ(ansicht_->vertikalePosition(), 0);
  // With Shift the same vertical wheel angle moves the horizontal position and leaves the vertical
  // one alone.
  rad(QPoint(0, -120), Qt::ShiftModifier);
  EXPECT_EQ(ansicht_->horizontalePosition(), 3);
  EXPECT_EQ(ansicht_->vertikalePosition(), 0);
}

// Tries one direction through the scroll bar and the other through the view directly; without zoom
// the scroll range is 0, so neither may move.
TEST_F(Ansicht, OhneZoomRolltNichts) {
  ansicht_->erstAktualisierung();
  senkrecht()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  ansicht_->rollen(Qt::Horizontal, editor::CKelvoView::Rollanfrage::ZeileVor);
  EXPECT_EQ(ansicht_->vertikalePosition(), 0);
  EXPECT_EQ(ansicht_->horizontalePosition(), 0);
}

TEST_F(Ansicht, GerolltesBildZeigtDieSchilderVerschoben) {
  ansicht_->erstAktualisierung();
  ansicht_->fuehreBefehlAus(zoom);
  // Different distances for the two directions, so that mixing them up would show in the picture.
  ansicht_->rollen(Qt::Horizontal, editor::CKelvoView::Rollanfrage::Daumen, 5);
  ansicht_->rollen(Qt::Vertical, editor::CKelvoView::Rollanfrage::Daumen, 4);
  QImage bild = ansicht_->viewport()->grab().toImage();
  // Field 0 of label 0 at (12, 12) mm now begins at (7, 8) mm of the window.
  const double s = ansicht_->massstab();
  // Uses the scale reported by the view, as the scroll bars of the zoomed view reduce the viewport
  // height from which it is derived.
  EXPECT_EQ(bild.pixel(int(s * 7), int(s * 8)), qRgb(0, 0, 0));
}

TEST_F(Ansicht, BefehleDerAnsicht) {
  ansicht_->erstAktualisierung();
  // The return value tells whether the view handled the command; the two numbers after this one
  // must be refused.
  EXPECT_TRUE(ansicht_->fuehreBefehlAus(3999));
  EXPECT_FALSE(ansicht_->fuehreBefehlAus(32806));
  EXPECT_FALSE(ansicht_->fuehreBefehlAus(57665));

  ansicht_->dokument().Aufkleber[2].Felder[1].Text = "Steuer";
  EXPECT_TRUE(ansicht_->fuehreBefehlAus(1999));
  // Counts the row in the archive file itself, so the text must have been written and not merely
  // kept in the document.
  EXPECT_EQ(zeilenAnzahl(editor::archivPfad(format_), "Inhalt_Feld"), 1);
  EXPECT_EQ(ansicht_->dokument().Aufkleber[2].ArchivNummer, 0);
}

TEST_F(Ansicht, ZugaenglichAlsDokumentMitTitel) {
  ansicht_->erstAktualisierung();
  ansicht_->setzeTitel(QStringLiteral("Testbogen 4"));
  QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(ansicht_.get());
  // Fatal, because the interface is dereferenced next.
  ASSERT_NE(zugang, nullptr);
  EXPECT_EQ(zugang->role(), QAccessible::Document);
  EXPECT_EQ(zugang->text(QAccessible::Name), QStringLiteral("Testbogen 4"));
  EXPECT_EQ(ansicht_->dokument().titel(), "Testbogen 4");
}

// Needs no databases and therefore no fixture: the title reaches the view from its parent widget
// alone.
TEST(AnsichtImRahmen, UebernimmtDenTitelDesRahmens) {
  QWidget rahmen;
  rahmen.setWindowTitle(QStringLiteral("KESTRA 1680"));
  // Created after the frame has its title, so the constructor has to pick that up. The frame is
  // passed as the parent and deletes the view, hence the plain pointer.
  auto* ansicht = new editor::CKelvoView(&rahmen);
  EXPECT_EQ(ansicht->dokument().titel(), "KESTRA 1680");
  // A later change must arrive without any call to the view, in the document title and in the
  // accessible name alike.
  rahmen.setWindowTitle(QStringLiteral("Formatvorlage:Neu"));
  EXPECT_EQ(ansicht->dokument().titel(), "Formatvorlage:Neu");
  EXPECT_EQ(ansicht->accessibleName(), QStringLiteral("Formatvorlage:Neu"));
}

}  // namespace
}  // namespace varnelo::test
