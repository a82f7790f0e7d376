// The counting rules of a print run: groups, sheets announced, the start position and the
// sheets really needed, and which label lands on which sheet position.
#include <gtest/gtest.h>

#include "printing/model/Bogengeometrie.h"
#include "printing/model/Druckablauf.h"
#include "printing/model/Seitenmaler.h"
#include "schildtyp/model/Bogenbeschreibung.h"

namespace varnelo::test {

using platform::operator""_mm;
namespace {

// Only the format name and register count are set here; a test that needs labels attaches the
// pointers itself.
printing::PrintRow zeile(const std::string& format, int registerAnzahl = 1) {
  printing::PrintRow z;
  z.formatName = format;
  z.registerAnzahl = registerAnzahl;
  return z;
}

TEST(Druckgruppen, LaeufeGleicherFormatnamenBildenJeEineGruppe) {
  const auto gruppen =
      printing::bildeGruppen({zeile("A"), zeile("A"), zeile("A", 12), zeile("B"), zeile("a"), zeile("a")});
  ASSERT_EQ(gruppen.size(), 3u);
  EXPECT_EQ(gruppen[0].zeilenAnzahl(), 3);
  EXPECT_EQ(gruppen[0].aufkleberSumme, 14) << "a row with 12 registers counts as 12 labels";
  EXPECT_EQ(gruppen[1].aufkleberSumme, 1) << "counts never carry over into the next group";
  EXPECT_EQ(gruppen[2].formatName(), "a") << "format names compare case-sensitively";
  EXPECT_EQ(gruppen[2].aufkleberSumme, 2);
  EXPECT_TRUE(printing::bildeGruppen({}).empty());
}

TEST(Druckgruppen, RegisteranzahlNullZaehltAlsEins) {
  // Zero and negative counts each add 1, so these rows give 2 and not -3.
  EXPECT_EQ(printing::bildeGruppen({zeile("A", 0), zeile("A", -3)})[0].aufkleberSumme, 2);
}

TEST(Startposition, LeeresNullUndMinusSindEins) {
  // Text that yields no number of at least 1 falls back to 1. There is no upper limit, since the
  // function sees only the text; pruefeStart judges the start against the sheet.
  for (auto [text, s] : {std::pair{"", 1}, {"0", 1}, {"-", 1}, {"-4", 1}, {"x", 1}, {"5", 5}, {" 7", 7}, {"9", 9}})
    EXPECT_EQ(printing::startPosition(QString::fromUtf8(text)), s) << text;
}

TEST(Startposition, PruefungUndBenoetigteBogen) {
  struct Fall {
    int p, t, s;
    int n;  // announced
    bool passt;
    int m;      // needed
    bool mehr;  // 1169
  };
  // Needed sheets include the positions skipped before the start: with 4 per sheet, 3 labels and
  // start 4, 3 skipped plus 3 labels make 6 positions, hence 2 sheets although 1 was announced.
  for (const Fall& f :
       {Fall{10, 10, 1, 1, true, 1, false}, Fall{10, 10, 2, 1, true, 2, true}, Fall{4, 3, 5, 1, false, 0, false},
        Fall{4, 3, 4, 1, true, 2, true}, Fall{10, 12, 1, 2, true, 2, false}, Fall{3, 7, 1, 3, true, 3, false},
        Fall{0, 3, 1, 0, false, 0, false}}) {
    EXPECT_EQ(printing::angekuendigteBogen(f.t, f.p), f.n) << f.p << "/" << f.t;
    const printing::Startpruefung e = printing::pruefeStart(f.s, f.p, f.t, printing::angekuendigteBogen(f.t, f.p));
    EXPECT_EQ(e.passt, f.passt) << f.p << "/" << f.t << "/" << f.s;
    // For a start that does not fit, the last two columns are not compared.
    if (f.passt) {
      EXPECT_EQ(e.benoetigteBogen, f.m);
      EXPECT_EQ(e.mehrBogen, f.mehr);
    }
  }
}

TEST(Seitenplan, BeginntBeimStartUndFuelltWeitereBogenAbPositionEins) {
  editor::AufkleberEintrag a, b;
  printing::PrintGroup g = printing::bildeGruppen({zeile("A"), zeile("A", 3)})[0];
  g.zeilen[0].aufkleber = &a;
  g.zeilen[1].aufkleber = &b;
  // The start counts from 1 but planned positions count from 0. One label plus three registers
  // from start 3 on sheets of 4 take positions 2 and 3, then 0 and 1 of the next sheet.
  const auto seiten = planeSeiten(g, 3, 4);
  ASSERT_EQ(seiten.size(), 2u);
  ASSERT_EQ(seiten[0].size(), 2u);
  EXPECT_EQ(seiten[0][0].position, 2);
  EXPECT_EQ(seiten[0][0].aufkleber, &a);
  EXPECT_EQ(seiten[0][1].position, 3);
  EXPECT_EQ(seiten[0][1].registerNummer, 0);
  ASSERT_EQ(seiten[1].size(), 2u);
  EXPECT_EQ(seiten[1][0].position, 0);
  EXPECT_EQ(seiten[1][1].aufkleber, &b);
  EXPECT_EQ(seiten[1][1].registerNummer, 2) << "one position per register, in series order";
  EXPECT_TRUE(planeSeiten(g, 1, 0).empty()) << "no positions, no pages";
}

TEST(Bogengeometrie, UrsprungMitVertauschtenAbstaendenImQuerformat) {
  schildtyp::Aufkleberlage p;
  p.x = 20.0_mm;
  p.y = 10.0_mm;
  const printing::Justierung j{platform::Millimeter(1.5), platform::Millimeter(2.0)};
  // Upright gives 20 - 1.5 and 10 - 2, landscape 20 - 2 and 10 - 1.5; cutting the fractions makes
  // both (18, 8), so the swap shows only in the fractional checks below.
  EXPECT_EQ(ganzerUrsprung(p, j, true), QPoint(18, 8));
  EXPECT_EQ(ganzerUrsprung(p, j, false), QPoint(18, 8));
  p.x = 20.7_mm;
  EXPECT_EQ(aufkleberUrsprung(p, j, false), QPointF(20.7 - 1.5, 8.0));
  EXPECT_EQ(aufkleberUrsprung(p, j, true), QPointF(20.7 - 2.0, 10.0 - 1.5));
  EXPECT_EQ(printing::ganzerUrsprung(p, {platform::Millimeter(0), platform::Millimeter(12.5)}, false), QPoint(20, -2))
      << "cut toward zero";
  EXPECT_DOUBLE_EQ(printing::millimeterFaktor(600), 23.6328125);
  p.w = 10_mm;
  p.h = 5_mm;
  const QRect r = printing::aufkleberRechteck(QPoint(18, 8), p, printing::millimeterFaktor(600));
  EXPECT_EQ(r.left(), 425);
  EXPECT_EQ(r.top(), 189);
  // QRect::right() is the last pixel inside, so adding 1 gives the outer edge: 28 mm times the
  // factor is 661.7, cut to 661.
  EXPECT_EQ(r.right() + 1, 661);
  // The size is scaled by itself: 4 mm gives 94.5, cut to 94, whereas subtracting the scaled edges
  // 567 and 472 would give 95.
  EXPECT_EQ(printing::feldRechteck(QPoint(18, 8), schildtyp::Feld{2_mm, 1_mm, 4_mm, 3_mm, 0},
                                   printing::millimeterFaktor(600)),
            QRect(472, 212, 94, 70));
}

}  // namespace
}  // namespace varnelo::test
