#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "platform/kern/Millimeter.h"

using namespace varnelo;
using varnelo::platform::operator""_mm;

TEST(Millimeter, GeraeteeinheitenZurNullHinAbgeschnitten) {
  struct Fall {
    int dpi;
    double mm;
    int einheiten;
  };
  const Fall faelle[] = {
      // An inch is exactly the resolution; a tenth of a millimetre is no unit yet at 96 dpi.
      {96, 25.4, 96},     {96, 10, 37},    {96, 0.1, 0},     {96, 297, 1122},    {96, -2.5, -9},
      {300, 25.4, 300},   {300, 10, 118},  {300, 0.1, 1},    {300, 297, 3507},   {300, -2.5, -29},
      {600, 25.4, 600},   {600, 10, 236},  {600, 12.7, 300}, {600, 297, 7015},   {600, -2.5, -59},
      {1200, 25.4, 1200}, {1200, 10, 472}, {1200, 0.1, 4},   {1200, 297, 14031}, {1200, -2.5, -118},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(varnelo::platform::Millimeter(f.mm).inGeraeten(varnelo::platform::geraeteJeMillimeter(f.dpi)),
              f.einheiten)
        << f.dpi << " dpi, " << f.mm << " mm";
  // A sum is cut once, not each part: 0.5 + 0.5 mm at 96 dpi is 3 units, not 1 + 1.
  EXPECT_EQ((varnelo::platform::Millimeter(0.5) + varnelo::platform::Millimeter(0.5))
                .inGeraeten(varnelo::platform::geraeteJeMillimeter(96)),
            3);
}

struct KommaImGebietsschema : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(Millimeter, TextMitPunktAuchBeiDeutschemGebietsschema) {
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // where the machine has it
  const std::locale vorher = std::locale::global(std::locale(std::locale::classic(), new KommaImGebietsschema));
  struct Fall {
    double mm;
    const char* text;
  };
  for (const Fall& f :
       {Fall{5, "5.0"}, Fall{12.5, "12.5"}, Fall{-99.9, "-99.9"}, Fall{210.04, "210.0"}, Fall{0.05, "0.1"}})
    EXPECT_EQ(schreibeMass(varnelo::platform::Millimeter(f.mm)), f.text) << f.mm;
  struct Lesung {
    const char* text;
    double mm;
  };
  for (const Lesung& l :
       {Lesung{"12.5", 12.5}, Lesung{"12,5", 12}, Lesung{" -3.2", -3.2}, Lesung{"", 0}, Lesung{"x", 0}})
    EXPECT_EQ(varnelo::platform::leseMass(l.text), varnelo::platform::Millimeter(l.mm)) << l.text;
  // A length written in the source is the double of its digits, not one rounded twice.
  EXPECT_EQ(42.3_mm, varnelo::platform::Millimeter(42.3));
  EXPECT_EQ(0.4_mm, varnelo::platform::Millimeter(0.4));
  EXPECT_EQ(297_mm, varnelo::platform::Millimeter(297));
  std::locale::global(vorher);
  std::setlocale(LC_ALL, "C");
}
