// Placement of a field's lines. Every character is 10 units wide and a line is 20 units high,
// so that each expected position follows by hand from the layout rules.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include "editor/zeichnung/Textsatz.h"

namespace varnelo::test {
namespace {

const editor::Zeichenbreite zehn = [](QChar) { return 10; };
constexpr int l = 20;

struct Erwartet {
  const char* text;
  int x, y, breite;
};

struct Fall {
  const char* name;
  const char* text;
  editor::Textbox box;
  int n;
  std::vector<Erwartet> zeilen;
};

// Horizontal box (100, 50) 200 x 120; vertical box (100, 50) 120 x 200.
const editor::Textbox quer{100, 50, 200, 120, false, 0, 0};
editor::Textbox mit(editor::Textbox b, int ausrichtung, bool senkrecht = false, int drehung = 0) {
  b.ausrichtung = ausrichtung;
  b.senkrecht = senkrecht;
  b.drehung = drehung;
  if (senkrecht) std::swap(b.breite, b.hoehe);
  return b;
}

const Fall faelle[] = {
    // The block stands on the lower edge: the third line ends at T + Hd = 170.
    {"waagerecht links",
     "AB\nCD\nEF",
     mit(quer, 0),
     3,
     {{"AB", 100, 110, 20}, {"CD", 100, 130, 20}, {"EF", 100, 150, 20}}},
    // x = L + Wd - 6 - w
    {"waagerecht rechts", "AB\nCDE", mit(quer, 2), 2, {{"AB", 274, 130, 20}, {"CDE", 264, 150, 30}}},
    // x = (2L + Wd - 5 - w) / 2 + 2
    {"waagerecht zentriert", "AB\nCDE", mit(quer, 1), 2, {{"AB", 189, 130, 20}, {"CDE", 184, 150, 30}}},
    // Upwards: x = L + Wd/2 + k*l - l*n/2 = 140, 160; y = T + Hd = 250.
    {"aufwaerts links", "AB\nCDE", mit(quer, 0, true, 0), 2, {{"AB", 140, 250, 20}, {"CDE", 160, 250, 30}}},
    // y = T + w
    {"aufwaerts rechts", "AB\nCDE", mit(quer, 2, true, 0), 2, {{"AB", 140, 70, 20}, {"CDE", 160, 80, 30}}},
    // y = (2(T + Hd) + w - Hd) / 2
    {"aufwaerts zentriert", "AB\nCDE", mit(quer, 1, true, 0), 2, {{"AB", 140, 160, 20}, {"CDE", 160, 165, 30}}},
    // Downwards: x = L + Wd/2 + l*n/2 - k*l = 180, 160; y = T.
    {"abwaerts links", "AB\nCDE", mit(quer, 0, true, 1), 2, {{"AB", 180, 50, 20}, {"CDE", 160, 50, 30}}},
    // y = T + Hd - w
    {"abwaerts rechts", "AB\nCDE", mit(quer, 2, true, 1), 2, {{"AB", 180, 230, 20}, {"CDE", 160, 220, 30}}},
    // y = (2T + Hd - w) / 2
    {"abwaerts zentriert", "AB\nCDE", mit(quer, 1, true, 1), 2, {{"AB", 180, 140, 20}, {"CDE", 160, 135, 30}}},
    // Any Drehung other than 0 reads downwards.
    {"drehung 5 liest abwaerts", "AB", mit(quer, 0, true, 5), 1, {{"AB", 170, 50, 20}}},
    // Box 100 wide: drawn lines break before the character that would pass 95; the count
    // breaks at blanks beyond 90 and finds a third line, so the block sits one line higher.
    {"zwei Umbruchregeln",
     "AAAAA BBBBBBBBBBC",
     editor::Textbox{100, 50, 100, 120, false, 0, 0},
     3,
     {{"AAAAA BBB", 100, 110, 90}, {"BBBBBBBC", 100, 130, 80}}},
    // CR LF is one break, LF CR two; tabs have no width and are not drawn.
    {"CR LF", "A\r\nB", mit(quer, 0), 2, {{"A", 100, 130, 10}, {"B", 100, 150, 10}}},
    {"LF CR", "A\n\rB", mit(quer, 0), 3, {{"A", 100, 110, 10}, {"", 100, 130, 0}, {"B", 100, 150, 10}}},
    {"Tabulator", "A\tB", mit(quer, 0), 1, {{"AB", 100, 150, 20}}},
    // A box 30 high takes two lines of 20: the count and the drawing both stop there. Standing
    // on the lower edge the block would begin above the box: it begins at its top, the first
    // line whole, the second cut below.
    {"niedrige Box",
     "A\nB\nC\nD",
     editor::Textbox{100, 50, 200, 30, false, 0, 0},
     2,
     {{"A", 100, 50, 10}, {"B", 100, 70, 10}}},
    // The count finds three lines, two are drawn; a box of 50 holds those two, not three. By
    // the count the first line would begin at 40, above the box.
    {"gezaehlt drei, gezeichnet zwei",
     "AAAAA BBBBBBBBBBC",
     editor::Textbox{100, 50, 100, 50, false, 0, 0},
     3,
     {{"AAAAA BBB", 100, 50, 90}, {"BBBBBBBC", 100, 70, 80}}},
    // One drawn line (100 of 105 - 5) that the count takes for two: at 40 its top would be cut.
    {"eine Zeile, gezaehlt zwei",
     "AAAA BBBBB",
     editor::Textbox{100, 50, 105, 30, false, 0, 0},
     2,
     {{"AAAA BBBBB", 100, 50, 100}}},
    // ... but in a box that holds both counted lines it stays where the count puts it.
    {"eine Zeile, gezaehlt zwei, Platz",
     "AAAA BBBBB",
     editor::Textbox{100, 50, 105, 45, false, 0, 0},
     2,
     {{"AAAA BBBBB", 100, 55, 100}}},
    // A run length of its own breaks the lines and counts them; the box still places them.
    {"eigene Umbruchlaenge",
     "AAAAAAAAAAAA",
     editor::Textbox{100, 50, 200, 120, false, 0, 2, 100},
     2,
     {{"AAAAAAAAA", 204, 130, 90}, {"AAA", 264, 150, 30}}},
    // Turned texts, 50 across for three counted lines: the first line's glyph tops (left when
    // reading upwards, right when reading downwards) stay at the box's edge.
    {"aufwaerts, gezaehlt drei",
     "AAAAA BBBBBBBBBBC",
     editor::Textbox{100, 50, 50, 100, true, 0, 0},
     3,
     {{"AAAAA BBB", 100, 150, 90}, {"BBBBBBBC", 120, 150, 80}}},
    {"abwaerts, gezaehlt drei",
     "AAAAA BBBBBBBBBBC",
     editor::Textbox{100, 50, 50, 100, true, 1, 0},
     3,
     {{"AAAAA BBB", 150, 50, 90}, {"BBBBBBBC", 130, 50, 80}}},
};

TEST(Textsatz, ZeilenUndPositionen) {
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    editor::Textsatz satz = setzeText(QString::fromUtf8(f.text), f.box, l, zehn);
    EXPECT_EQ(satz.zeilenZahl, f.n);
    ASSERT_EQ(satz.zeilen.size(), f.zeilen.size());
    for (std::size_t k = 0; k < f.zeilen.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(satz.zeilen[k].text, QString::fromUtf8(f.zeilen[k].text));
      EXPECT_EQ(satz.zeilen[k].x, f.zeilen[k].x);
      EXPECT_EQ(satz.zeilen[k].y, f.zeilen[k].y);
      EXPECT_EQ(satz.zeilen[k].breite, f.zeilen[k].breite);
    }
  }
}

TEST(Textsatz, ClipWaagerechtEtwasBreiterSenkrechtGenauDieBox) {
  EXPECT_EQ(setzeText("A", quer, l, zehn).clip, QRect(100, 50, 203, 120));
  EXPECT_EQ(setzeText("A", mit(quer, 0, true), l, zehn).clip, QRect(100, 50, 120, 200));
}

TEST(Textsatz, ZaehlenBrichtNachDerLetztenLueckeVorDemUeberlauf) {
  // Limit 90: "AAAA " fits, "BBBB" would pass it at the blank after it.
  EXPECT_EQ(editor::zaehleZeilen("AAAA BBBB CCCC", 90, l, 1000, zehn), 2);
  // Without any blank the overflowing character ends the line.
  EXPECT_EQ(editor::zaehleZeilen(QString(19, u'A'), 90, l, 1000, zehn), 2);
  EXPECT_EQ(editor::zaehleZeilen(QString(20, u'A'), 90, l, 1000, zehn), 2);
  EXPECT_EQ(editor::zaehleZeilen(QString(21, u'A'), 90, l, 1000, zehn), 3);
  // A tab counts as a gap too.
  EXPECT_EQ(editor::zaehleZeilen("AAAA\tBBBBBB", 90, l, 1000, zehn), 2);
  EXPECT_EQ(editor::zaehleZeilen("", 90, l, 1000, zehn), 0);
  EXPECT_EQ(editor::zaehleZeilen("A\n", 90, l, 1000, zehn), 1);
}

// Every drawn line fits: the character that would take it beyond the limit begins the next
// one, and only a character wider than the limit on its own stands alone beyond it.
TEST(Textsatz, ZeichnenBrichtVorDemUeberlaufendenZeichen) {
  struct Umbruch {
    const char* text;
    int grenze;
    std::vector<const char*> zeilen;
  };
  for (const Umbruch& f :
       {Umbruch{"ABCDEFGHIJKLMN", 95, {"ABCDEFGHI", "JKLMN"}}, Umbruch{"ABCDEFGHIJ", 100, {"ABCDEFGHIJ"}},
        Umbruch{"AB", 5, {"A", "B"}}, Umbruch{"ABCDEFGHIJK\nL", 100, {"ABCDEFGHIJ", "K", "L"}}}) {
    SCOPED_TRACE(f.text);
    const std::vector<editor::Textzeile> z = editor::brecheZeilen(QString::fromUtf8(f.text), f.grenze, zehn);
    ASSERT_EQ(z.size(), f.zeilen.size());
    for (std::size_t k = 0; k < z.size(); ++k) {
      EXPECT_EQ(z[k].text, QString::fromUtf8(f.zeilen[k]));
      EXPECT_LE(z[k].breite, std::max(f.grenze, 10));
    }
  }
}

// With a real font the widths come from its metrics: DejaVu Sans, which the system carries.
TEST(Textsatz, EchteSchriftbreiten) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(20);
  QFontMetrics m(font);
  editor::Zeichenbreite breite = [&](QChar c) { return m.horizontalAdvance(c); };
  const int hoehe = m.ascent() + m.descent();
  editor::Textbox box{10, 10, 300, 100, false, 0, 2};
  editor::Textsatz satz = setzeText("Ordner 2024\nAkten", box, hoehe, breite);
  ASSERT_EQ(satz.zeilen.size(), 2u);
  int w0 = 0;
  for (QChar c : QStringLiteral("Ordner 2024")) w0 += m.horizontalAdvance(c);
  EXPECT_EQ(satz.zeilen[0].breite, w0);
  EXPECT_EQ(satz.zeilen[0].x, 10 + 300 - 6 - w0);
  EXPECT_EQ(satz.zeilen[1].y, 10 + 100 - hoehe);
  EXPECT_EQ(satz.zeilen[0].y, 10 + 100 - 2 * hoehe);
}

}  // namespace
}  // namespace varnelo::test
