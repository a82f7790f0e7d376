// The calibration sheet and the control sheet painted at 600 dpi into an image: the lengths
// of the measuring lines and the whole-millimetre outlines of the sheet geometry mapping.
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "printing/model/Justierungsblatt.h"
#include "schildtyp/model/Bogenbeschreibung.h"

namespace varnelo::test {

using platform::operator""_mm;
namespace {

QImage weiss(int b, int h) {
  QImage bild(b, h, QImage::Format_RGB32);
  bild.fill(Qt::white);
  return bild;
}

bool schwarz(const QImage& bild, int x, int y) { return qGray(bild.pixel(x, y)) < 128; }

TEST(Justierungsblatt, LinienBei600DpiSind937Und1150Lang) {
  QImage bild = weiss(1400, 1400);
  {
    QPainter maler(&bild);
    printing::maleJustierungsblatt(maler, 600,
                                   {QStringLiteral("Varnelo"), QStringLiteral("Linux"), QStringLiteral("laser"), {}});
  }
  EXPECT_TRUE(schwarz(bild, 936, 0));
  EXPECT_FALSE(schwarz(bild, 938, 0)) << "the height line is 937 device units long";
  EXPECT_TRUE(schwarz(bild, 0, 1149));
  EXPECT_FALSE(schwarz(bild, 0, 1151)) << "the side line is 1150 long";
  EXPECT_TRUE(schwarz(bild, 500, 2)) << "the height line is drawn twice, one unit apart";
}

// The black columns of a row (or the black rows of a column) as runs: start and end, inclusive.
std::vector<std::pair<int, int>> laeufe(const QImage& bild, int fest, bool zeile, int von, int bis) {
  std::vector<std::pair<int, int>> l;
  for (int i = von; i < bis; ++i) {
    if (!(zeile ? schwarz(bild, i, fest) : schwarz(bild, fest, i))) continue;
    if (!l.empty() && l.back().second == i - 1) l.back().second = i;
    else l.emplace_back(i, i);
  }
  return l;
}

// The measuring lines of the scale correction, measured like a ruler does: from the middle of
// one end tick to the middle of the other, beside the line where only the end ticks reach.
TEST(Justierungsblatt, MesslinienSindGenau150Und250Millimeter) {
  for (int dpi : {300, 600}) {
    SCOPED_TRACE(dpi);
    const double jeMm = dpi / 25.4;
    QImage bild = weiss(static_cast<int>(205 * jeMm), static_cast<int>(285 * jeMm));
    {
      QPainter maler(&bild);
      printing::maleJustierungsblatt(maler, dpi,
                                     {QStringLiteral("Varnelo"), QStringLiteral("Linux"), QStringLiteral("laser"), {}});
    }
    struct Fall {
      const char* name;
      bool waagerecht;
      double linieMm, besideMm, laengeMm, vonMm, bisMm;  // the stretch scanned along the line
    };
    for (const Fall& f :
         {Fall{"waagerecht", true, 215, 214, 150, 0, 180}, Fall{"senkrecht", false, 190, 189, 250, 10, 280}}) {
      SCOPED_TRACE(f.name);
      auto px = [jeMm](double mm) { return static_cast<int>(mm * jeMm); };
      const auto enden = laeufe(bild, px(f.besideMm), f.waagerecht, px(f.vonMm), px(f.bisMm));
      ASSERT_EQ(enden.size(), 2u) << "only the end ticks cross the line";
      const double von = (enden[0].first + enden[0].second) / 2.0, bis = (enden[1].first + enden[1].second) / 2.0;
      EXPECT_NEAR((bis - von) / jeMm, f.laengeMm, 0.05);
      const auto linie = laeufe(bild, px(f.linieMm), f.waagerecht, px(f.vonMm), px(f.bisMm));
      ASSERT_FALSE(linie.empty());
      EXPECT_NEAR((linie.back().second - linie.front().first) / jeMm, f.laengeMm, 0.3) << "the line runs between them";
    }
  }
}

TEST(Kontrollblatt, UmrisseAufGanzenMillimeternMitVertauschtenAbstaenden) {
  printing::Druckbogen bogen;
  bogen.typ.name = "Quer";
  bogen.typ.ausrichtung = 2;
  schildtyp::Aufkleberlage p;
  p.x = 20.0_mm;
  p.y = 10.0_mm;
  p.w = 10_mm;
  p.h = 5_mm;
  bogen.typ.aufkleber = {p};
  bogen.typ.felder = {schildtyp::Feld{2_mm, 1_mm, 4_mm, 3_mm, 0}};
  QImage bild = weiss(800, 400);
  {
    QPainter maler(&bild);
    maleKontrollblatt(maler, 600, bogen, {platform::Millimeter(1.5), platform::Millimeter(2.0)});
  }
  // a = 18, b = 8 at S = 23.6328125: the label from (425, 189) to (661, 307).
  EXPECT_TRUE(schwarz(bild, 425, 250));
  EXPECT_FALSE(schwarz(bild, 421, 250));
  EXPECT_TRUE(schwarz(bild, 500, 189));
  EXPECT_FALSE(schwarz(bild, 500, 185));
  // The field box from (472, 212), 94 x 70.
  EXPECT_TRUE(schwarz(bild, 472, 240));
  EXPECT_TRUE(schwarz(bild, 500, 212));
  EXPECT_FALSE(schwarz(bild, 468, 240));
}

// Where the control sheet draws a label against where the print puts it, for the scales and
// offsets a user enters: the scale moves the outline exactly as it moves the label, so the
// two differ only by the whole-millimetre cut of the unscaled origin, as at 100 %. The
// outline's left and top edges are found in the painted page.
TEST(Kontrollblatt, UrsprungFolgtDemDruckUrsprungBeiJedemMassstab) {
  printing::Druckbogen bogen;
  bogen.typ.name = "Spalten";
  schildtyp::Aufkleberlage p;
  p.w = 38_mm;
  p.h = 40_mm;
  p.y = 53.5_mm;
  for (double x : {6.0, 166.0}) {
    p.x = platform::Millimeter(x);
    bogen.typ.aufkleber.push_back(p);
  }
  constexpr int dpi = 600;
  const double s = printing::millimeterFaktor(dpi);
  // The 2-unit pen straddles the edge, which lies on the unit its millimetre starts in.
  const double genau = 2.5 / s;
  struct Abstand {
    double seite, hoehe;
  };
  for (double prozentX : {100.0, 99.5, 100.4})
    for (double prozentY : {100.0, 99.5, 100.4})
      for (const Abstand& a : {Abstand{0, 0}, Abstand{2, 3}, Abstand{1.5, 2.5}}) {
        SCOPED_TRACE(testing::Message() << prozentX << " % / " << prozentY << " %, " << a.seite << " / " << a.hoehe
                                        << " mm");
        const printing::Justierung j{platform::Millimeter(a.seite), platform::Millimeter(a.hoehe), prozentX / 100,
                                     prozentY / 100};
        QImage bild = weiss(static_cast<int>(215 * s), static_cast<int>(110 * s));
        {
          QPainter maler(&bild);
          maleKontrollblatt(maler, dpi, bogen, j);
        }
        for (const schildtyp::Aufkleberlage& pos : bogen.typ.aufkleber) {
          const QPointF druck = printing::aufkleberUrsprung(pos, j, false);
          const double schnittX = static_cast<int>(pos.x.wert() - a.seite) - (pos.x.wert() - a.seite);
          const double schnittY = static_cast<int>(pos.y.wert() - a.hoehe) - (pos.y.wert() - a.hoehe);
          // The outline's left edge: the first black column on a row through the label's middle.
          const int mitteY = static_cast<int>((druck.y() + 20) * s), mitteX = static_cast<int>((druck.x() + 19) * s);
          const auto spalten = laeufe(bild, mitteY, true, static_cast<int>((druck.x() - 3) * s), mitteX);
          const auto zeilen = laeufe(bild, mitteX, false, static_cast<int>((druck.y() - 3) * s), mitteY);
          ASSERT_FALSE(spalten.empty());
          ASSERT_FALSE(zeilen.empty());
          EXPECT_NEAR(spalten.front().first / s - druck.x(), schnittX, genau) << "left edge at x " << pos.x.wert();
          EXPECT_NEAR(zeilen.front().first / s - druck.y(), schnittY, genau) << "top edge";
        }
      }
}

}  // namespace
}  // namespace varnelo::test
