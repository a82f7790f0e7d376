// The calibration sheet and the control sheet painted at 600 dpi into an image: the lengths
// of the measuring lines and the whole-millimetre outlines of the sheet geometry mapping.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "printing/model/Justierungsblatt.h"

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
    printing::maleJustierungsblatt(maler, 600, {QStringLiteral("Varnelo"), QStringLiteral("Linux"), QStringLiteral("laser"), {}});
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
    if (!l.empty() && l.back().second == i - 1)
      l.back().second = i;
    else
      l.emplace_back(i, i);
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
      printing::maleJustierungsblatt(maler, dpi, {QStringLiteral("Varnelo"), QStringLiteral("Linux"), QStringLiteral("laser"), {}});
    }
    struct Fall {
      const char* name;
      bool waagerecht;
      double linieMm, besideMm, laengeMm, vonMm, bisMm;  // the stretch scanned along the line
    };
    for (const Fall& f : {Fall{"waagerecht", true, 215, 214, 150, 0, 180}, Fall{"senkrecht", false, 190, 189, 250, 10, 280}}) {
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
  bogen.bogen.name = "Quer";
  bogen.bogen.ausrichtung = 2;
  storage::Aufkleberposition p;
  p.x = 20.0_mm;
  p.y = 10.0_mm;
  p.w = 10_mm;
  p.h = 5_mm;
  p.feldAnzahl = 1;
  bogen.positionen = {p};
  bogen.felder = {storage::Feldbox{2_mm, 1_mm, 4_mm, 3_mm, 0}};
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

}  // namespace
}  // namespace varnelo::test
