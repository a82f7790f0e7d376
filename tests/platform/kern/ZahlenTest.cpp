/*
 * Checks that numbers are read from the front of a text, with 0 where none stands there, and
 * written with a point whatever locale is set.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "platform/kern/Zahlen.h"

using namespace varnelo;

TEST(Zahlen, LesenWieAtoiUndAtof) {
  struct Fall {
    const char* text;
    long ganz;
    double komma;
  };
  // The two readers stop at different places: "1e2" gives 1 as a whole number, which ends at the
  // e, but 100.0 with the exponent read.
  const Fall faelle[] = {
      {"210.0", 210, 210.0},
      {"7.5", 7, 7.5},
      {"", 0, 0.0},
      {"abc", 0, 0.0},
      {"  -16", -16, -16.0},
      {"+3x", 3, 3.0},
      {"12abc", 12, 12.0},
      {"\t 1e2;", 1, 100.0},
      {"297.5", 297, 297.5},
      {"-", 0, 0.0},
      {"0.25mm", 0, 0.25},
      // Only one sign belongs to a number.
      {"--5", 0, 0.0},
      {"-+5", 0, 0.0},
      {"+-2.5", 0, 0.0},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(varnelo::platform::leseGanzzahl(f.text), f.ganz) << f.text;
    EXPECT_DOUBLE_EQ(varnelo::platform::leseKommazahl(f.text), f.komma) << f.text;
  }
}

struct KommaAlsTrenner : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(Zahlen, SchreibenUnabhaengigVomGebietsschema) {
  // A German user's locale must not turn 12.5 into 12,5 in the stored files.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  // The facet brings the comma even where de_DE is not installed and setlocale changes nothing.
  // The locale owns the facet and deletes it.
  const std::locale vorher = std::locale::global(std::locale(std::locale::classic(), new KommaAlsTrenner));
  EXPECT_EQ(varnelo::platform::schreibeMass(5), "5.0");
  EXPECT_EQ(varnelo::platform::schreibeMass(12.5), "12.5");
  EXPECT_EQ(varnelo::platform::schreibeMass(297), "297.0");
  EXPECT_EQ(varnelo::platform::schreibeMass(0), "0.0");
  // -1.25 is exact in binary, a true tie, and goes to the even digit.
  EXPECT_EQ(varnelo::platform::schreibeMass(-1.25), "-1.2");
  EXPECT_EQ(varnelo::platform::schreibeGanzzahl(-16), "-16");
  EXPECT_DOUBLE_EQ(varnelo::platform::leseKommazahl("12.5"), 12.5);
  std::locale::global(vorher);
  std::setlocale(LC_ALL, "C");
}
