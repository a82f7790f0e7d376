/*
 * Provides sample sheets in which Template XML stands next to the millimetre values expected from
 * reading it. An entry's XML is only a fragment; bibliotheksdatei wraps it into a complete library
 * document, from which the part named in the entry can be read and compared with the numbers.
 * Those numbers are written out separately and not computed from the XML, so a change on one side
 * needs the same change on the other.
 */
#pragma once
// Small sheets of the label-sheet library, written by the tests in its XML form, with what each
// describes in millimetres.
#include <QString>
#include <vector>

namespace varnelo::test {

// One Layout: nx columns and ny rows, the first label at x0, y0. dx and dy run from one label's
// edge to the same edge of the next and are no gaps: with height 38 and dy 38 the labels touch.
struct Proberaster {
  int nx, ny;
  double x0, y0, dx, dy;
};

// Filled by position, so a new or moved member shifts every entry below. The pointers refer to
// string literals, which live as long as the program.
struct Probebogen {
  const char* name;
  const char* vorlagen;     // the Template elements of the file
  // Need not be the part that carries the measures: 4761 has only an equiv to 4760 and is expected
  // to give that part's paper, label and raster.
  const char* teil;         // the part that is read
  const char* bezeichnung;  // the display name of a type made of it
  // The paper's size comes first, then that of one label. ecke is 0 where the XML has no round.
  double papierBreite, papierHoehe, breite, hoehe, ecke;
  std::vector<Proberaster> raster;  // in the file's order
};

// Millimetres per point, 72 points to the inch: 144pt is 50.8 mm. A plain number counts as points
// too, and a pc is 12 of them, so 3pc is 36 * pt or 12.7 mm.
inline constexpr double pt = 25.4 / 72.0;

// A4 in mm, in pt (and plain numbers), in inches; A5 in cm and pc; two Layouts (the lower one
// first); an equiv part; a Letter sheet; a paper of its own size.
inline const std::vector<Probebogen>& probeboegen() {
  // Built at the first call and kept to the end of the program, so the returned reference stays
  // valid. As the function is inline, all sources including it share this one table.
  static const std::vector<Probebogen> boegen = {
      {"A4 in mm",
       R"(<Template brand="Zweckform" part="4760" size="A4" description="Ordnerrücken kurz">
            <Meta category="label"/>
            <Label-rectangle id="0" width="192mm" height="38mm" round="1.5mm" x_waste="0mm" y_waste="0mm">
              <Markup-margin size="1mm"/>
              <Layout nx="1" ny="7" x0="9mm" y0="15.5mm" dx="0mm" dy="38mm"/>
            </Label-rectangle></Template>)",
       "4760",
       "Zweckform 4760",
       210,
       297,
       192,
       38,
       1.5,
       {{1, 7, 9, 15.5, 0, 38}}},
      {"A4 in pt und ohne Einheit",
       R"(<Template brand="Herma" part="5051" size="A4" description="Adressetiketten">
            <Label-rectangle id="0" width="144pt" height="72" round="4.5pt">
              <Layout nx="3" ny="10" x0="36pt" y0="45" dx="180pt" dy="72pt"/>
            </Label-rectangle></Template>)",
       "5051",
       "Herma 5051",
       210,
       297,
       144 * pt,
       72 * pt,
       4.5 * pt,
       {{3, 10, 36 * pt, 45 * pt, 180 * pt, 72 * pt}}},
      {"A4 in Zoll",
       R"(<Template brand="Avery" part="J8160" size="a4" description="Adressetiketten">
            <Label-rectangle id="0" width="2.5in" height="1.5in" round="0.125in">
              <Layout nx="3" ny="7" x0="0.28in" y0="0.6in" dx="2.6in" dy="1.5in"/>
            </Label-rectangle></Template>)",
       "J8160",
       "Avery J8160",
       210,
       297,
       63.5,
       38.1,
       3.175,
       {{3, 7, 7.112, 15.24, 66.04, 38.1}}},
      {"A5 in cm und pc",
       R"(<Template brand="Herma" part="4200" size="A5" description="Karten">
            <Label-rectangle id="0" width="6.5cm" height="3pc">
              <Layout nx="2" ny="4" x0="0.5cm" y0="1cm" dx="7cm" dy="4pc"/>
            </Label-rectangle></Template>)",
       "4200",
       "Herma 4200",
       148,
       210,
       65,
       36 * pt,
       0,
       {{2, 4, 5, 10, 70, 48 * pt}}},
      {"zwei Layouts",
       R"(<Template brand="Zweckform" part="3490" size="A4" description="zwei Reihen">
            <Label-rectangle id="0" width="90mm" height="40mm">
              <Layout nx="1" ny="3" x0="10mm" y0="60mm" dx="0mm" dy="50mm"/>
              <Layout nx="2" ny="1" x0="10mm" y0="10mm" dx="100mm" dy="0mm"/>
            </Label-rectangle></Template>)",
       "3490",
       "Zweckform 3490",
       210,
       297,
       90,
       40,
       0,
       {{1, 3, 10, 60, 0, 50}, {2, 1, 10, 10, 100, 0}}},
      {"gleichwertiger Teil",
       R"(<Template brand="Zweckform" part="4761" equiv="4760" description="Ordnerrücken kurz, farbig"/>
          <Template brand="Zweckform" part="4760" size="A4" description="Ordnerrücken kurz">
            <Label-rectangle id="0" width="192mm" height="38mm" round="1.5mm">
              <Layout nx="1" ny="7" x0="9mm" y0="15.5mm" dx="0mm" dy="38mm"/>
            </Label-rectangle></Template>)",
       "4761",
       "Zweckform 4761",
       210,
       297,
       192,
       38,
       1.5,
       {{1, 7, 9, 15.5, 0, 38}}},
      {"Letter",
       R"(<Template brand="Maco" part="ML-3000" size="US-Letter" description="Address">
            <Label-rectangle id="0" width="2.625in" height="1in" round="0.0625in">
              <Layout nx="3" ny="10" x0="0.1875in" y0="0.5in" dx="2.75in" dy="1in"/>
            </Label-rectangle></Template>)",
       "ML-3000",
       "Maco ML-3000",
       215.9,
       279.4,
       66.675,
       25.4,
       1.5875,
       {{3, 10, 4.7625, 12.7, 69.85, 25.4}}},
      {"eigenes Papier",
       R"(<Template brand="Endisch" part="E100" size="Other" width="100mm" height="150mm" description="Schmal">
            <Label-rectangle id="0" width="80mm" height="20mm">
              <Layout nx="1" ny="6" x0="10mm" y0="10mm" dx="0" dy="22mm"/>
            </Label-rectangle></Template>)",
       "E100",
       "Endisch E100",
       100,
       150,
       80,
       20,
       0,
       {{1, 6, 10, 10, 0, 22}}},
  };
  return boegen;
}

// A library file holding these Template elements.
inline QString bibliotheksdatei(const QString& vorlagen) {
  // The text goes in unescaped and must be well-formed XML. The single root allows several
  // Template elements side by side, and its default namespace applies to them as well.
  return QStringLiteral("<?xml version=\"1.0\"?>\n<Glabels-templates xmlns=\"http://glabels.org/xmlns/3.0/\">\n") +
         vorlagen + QStringLiteral("\n</Glabels-templates>\n");
}
// Takes an entry's vorlagen directly. The literals contain umlauts, hence the explicit decoding
// from UTF-8.
inline QString bibliotheksdatei(const char* vorlagen) { return bibliotheksdatei(QString::fromUtf8(vorlagen)); }

}  // namespace varnelo::test
