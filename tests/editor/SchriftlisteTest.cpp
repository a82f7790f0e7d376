// The stored font list of a field: written from a font description and colour, read back.
#include <gtest/gtest.h>

#include "editor/model/Schriftliste.h"
#include "platform/schrift/SchriftQt.h"

namespace varnelo::test {
namespace {

// Sets only name, height and weight. Tests that compare a whole list rely on the description's
// defaults for the rest, so italic, underline, strikeout and character set must start at 0.
platform::Schriftbeschreibung fett(const std::string& name) {
  platform::Schriftbeschreibung s;
  s.name = name;
  s.hoehe = -16;
  s.gewicht = 700;
  return s;
}

TEST(Schriftliste, SchreibtDasGespeicherteFormat) {
  // The order is name, colour, height, weight, italic, underline, strikeout, character set. Each
  // value ends in a semicolon, and one space closes the list.
  EXPECT_EQ(editor::schriftlisteSchreiben(fett("Arial"), 0), "Arial;0;-16;700;0;0;0;0; ");
  platform::Schriftbeschreibung s = fett("Times New Roman");
  s.kursiv = 1;
  s.unterstrichen = 1;
  s.durchgestrichen = 1;
  s.zeichensatz = 238;
  s.hoehe = 24;
  EXPECT_EQ(editor::schriftlisteSchreiben(s, 16777215), "Times New Roman;16777215;24;700;1;1;1;238; ");
}

TEST(Schriftliste, RundlaufBehaeltAlleGespeichertenWerte) {
  platform::Schriftbeschreibung s;
  s.name = "Überschrift Größe";
  s.hoehe = -27;
  s.gewicht = 600;
  // The flags alternate 1, 0, 1, so a reader that took underline from a neighbouring position
  // would fail the comparison.
  s.kursiv = 1;
  s.unterstrichen = 0;
  s.durchgestrichen = 1;
  s.zeichensatz = 2;
  const long farbe = 0x00336699;

  platform::Schriftbeschreibung gelesen;
  gelesen.breite = 9;  // values the list does not carry are cleared
  gelesen.escapement = 900;
  gelesen.abstandUndFamilie = 34;
  // Starts at a value different from the colour written, so a read that left it untouched would
  // show.
  long gelesenFarbe = -1;
  editor::schriftlisteLesen(editor::schriftlisteSchreiben(s, farbe), gelesen, gelesenFarbe);
  EXPECT_EQ(gelesen, s);
  EXPECT_EQ(gelesenFarbe, farbe);
}

TEST(Schriftliste, KurzeListenBehaltenDieFehlendenWerte) {
  struct Fall {
    std::string liste;
    std::string name;
    long farbe, hoehe, gewicht;
    int kursiv;
  };
  // Defaults before reading: "Vorgabe", colour 7, height -16, weight 400, not italic.
  const Fall faelle[] = {
      {"Arial;", "Arial", 7, -16, 400, 0},
      {"Arial;255;-20", "Arial", 255, -20, 400, 0},
      {"Arial;255;-20;700;1;", "Arial", 255, -20, 700, 1},
      {"Arial;;abc;", "Arial", 0, 0, 400, 0},  // present but not numbers: 0, like atoi
      {"Nur ein Name", "Nur ein Name", 7, -16, 400, 0},
  };
  // A semicolon ends a value and does not open an empty one after it: "Arial;" keeps colour 7,
  // while "Arial;;abc;" has an empty colour and a height that is no number, both read as 0, and
  // keeps weight 400.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.liste);
    platform::Schriftbeschreibung s;
    s.name = "Vorgabe";
    s.hoehe = -16;
    s.gewicht = 400;
    long farbe = 7;
    editor::schriftlisteLesen(f.liste, s, farbe);
    EXPECT_EQ(s.name, f.name);
    EXPECT_EQ(farbe, f.farbe);
    EXPECT_EQ(s.hoehe, f.hoehe);
    EXPECT_EQ(s.gewicht, f.gewicht);
    EXPECT_EQ(s.kursiv, f.kursiv);
  }
}

TEST(Schriftliste, LeererTextAendertNichts) {
  platform::Schriftbeschreibung s = fett("Arial");
  s.escapement = 900;
  long farbe = 5;
  // Unlike a list with content, which clears the escapement, empty text must leave even that value
  // at 900.
  editor::schriftlisteLesen("", s, farbe);
  EXPECT_EQ(s.escapement, 900);
  EXPECT_EQ(s.name, "Arial");
  EXPECT_EQ(farbe, 5);
}

TEST(Schriftliste, SchriftnameHoechstens31Zeichen) {
  platform::Schriftbeschreibung s;
  long farbe = 0;
  editor::schriftlisteLesen(std::string(40, 'x') + ";0;-16;400;0;0;0;0; ", s, farbe);
  EXPECT_EQ(s.name, std::string(31, 'x'));
  // The umlaut is the 36th character, beyond the cut, so no part of it may remain in the name.
  editor::schriftlisteLesen(std::string(35, 'o') + "ä;0;-16;400;0;0;0;0; ", s, farbe);
  EXPECT_EQ(s.name, std::string(31, 'o'));
}

}  // namespace
}  // namespace varnelo::test

namespace varnelo::test {
namespace {

// A weight read from junk settings is 0 ("don't care") and must draw normal, not thin.
TEST(SchriftQt, GewichtWirdZurQtStaerke) {
  struct Fall {
    long gewicht;
    int qt;
  };
  // Zero and negative weights fall back to normal, whereas positive ones outside the usual range
  // go to the nearest end: 50 gives thin, 1000 gives black.
  for (Fall fall : {Fall{0, QFont::Normal}, Fall{-5, QFont::Normal}, Fall{50, QFont::Thin}, Fall{400, QFont::Normal},
                    Fall{700, QFont::Bold}, Fall{1000, QFont::Black}}) {
    platform::Schriftbeschreibung s;
    s.name = "Arial";
    s.gewicht = fall.gewicht;
    EXPECT_EQ(zuQFont(s, -16).weight(), fall.qt) << fall.gewicht;
  }
}

}  // namespace
}  // namespace varnelo::test
