// The checks of a label type: each fault found with what is at fault, by how much, and the
// message the user reads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "schildtyp/model/Schildtyp.h"

namespace varnelo::schildtyp {
namespace {

using platform::Millimeter;
using platform::operator""_mm;
using Art = Befund::Art;

// 2 x 2 labels of 90 x 60 mm on A4 with one field and one logo: nothing to find.
Schildtyp gut() {
  // The base every case starts from. It sits on several limits on purpose, so a check that is too
  // strict by a hair shows up here.
  Schildtyp t;
  t.breite = 210_mm;
  t.hoehe = 297_mm;
  t.ecke = 3_mm;
  // Row by row, so labels 1 and 2 are on top and 3 and 4 below. The lower row starts at 70, just
  // where the upper ends: touching is no overlap.
  for (int z = 0; z < 2; ++z)
    for (int s = 0; s < 2; ++s)
      t.aufkleber.push_back({Millimeter(10 + s * 100.1), Millimeter(10 + z * 60), 90_mm, 60_mm});
  t.felder = {{0_mm, 0_mm, 90_mm, 50_mm, 0}};
  // Ends at 80 + 10 = 90 and 50 + 10 = 60, flush with the label's right and lower edge, which
  // still counts as inside.
  t.logos = {{80_mm, 50_mm, 10_mm, 10_mm, "1"}};
  return t;
}

TEST(Schildtyppruefung, EinBrauchbarerTypHatKeinenBefund) {
  EXPECT_THAT(pruefeSchildtyp(gut()), ::testing::IsEmpty());
  Schildtyp quer = gut();
  // On 297 x 210 the labels, reaching 200.1 and 130, still fit, so only the orientation is put to
  // the test.
  std::swap(quer.breite, quer.hoehe);
  quer.ausrichtung = querformat;
  EXPECT_THAT(pruefeSchildtyp(quer), ::testing::IsEmpty());
}

// What one change to a good type must lead to. Labels, fields and logos are numbered from 1, and 0
// means that the finding names none. um is the excess in millimetres, or in pieces where a count
// is too high.
struct Fall {
  const char* name;
  std::function<void(Schildtyp&)> aendern;
  Art art;
  int aufkleber, anderer, feld, logo;
  double um;
  const char* text;
};

TEST(Schildtyppruefung, JederFehlerMitStelleUndMass) {
  const Fall faelle[] = {
      {"Bogen ohne Höhe", [](Schildtyp& t) { t.hoehe = 0_mm; }, Art::BogenOhneGroesse, 0, 0, 0, 0, 0,
       "Der Bogen hat die Höhe 0,0 mm."},
      {"Querformat hochkant", [](Schildtyp& t) { t.ausrichtung = querformat; }, Art::AusrichtungFalsch, 0, 0, 0, 0, 87,
       "Der Bogen ist als Querformat angegeben, aber 87,0 mm höher als breit."},
      {"Ausrichtung unbekannt", [](Schildtyp& t) { t.ausrichtung = 3; }, Art::AusrichtungFalsch, 0, 0, 0, 0, 0,
       "Die Ausrichtung des Bogens ist 3, möglich sind 1 (Hochformat) und 2 (Querformat)."},
      {"kein Schild", [](Schildtyp& t) { t.aufkleber.clear(); }, Art::OhneAufkleber, 0, 0, 0, 0, 0,
       "Der Bogen hat kein Schild."},
      {"Schild rechts hinaus", [](Schildtyp& t) { t.aufkleber[3].x = 122.5_mm; }, Art::AufkleberAusserhalb, 4, 0, 0, 0,
       2.5, "Schild 4 ragt 2,5 mm über den rechten Rand des Bogens hinaus."},
      {"Schild oben hinaus", [](Schildtyp& t) { t.aufkleber[0].y = -1.5_mm; }, Art::AufkleberAusserhalb, 1, 0, 0, 0,
       1.5, "Schild 1 ragt 1,5 mm über den oberen Rand des Bogens hinaus."},
      {"Schild ohne Breite", [](Schildtyp& t) { t.aufkleber[1].w = 0_mm; }, Art::AufkleberOhneGroesse, 2, 0, 0, 0, 0,
       "Schild 2 hat die Breite 0,0 mm."},
      {"Schilder überlappen", [](Schildtyp& t) { t.aufkleber[3].x = 98.8_mm; }, Art::AufkleberUeberlappen, 3, 4, 0, 0,
       1.2, "Schild 3 und Schild 4 überlappen sich um 1,2 mm."},
      {"Ecke zu groß",
       [](Schildtyp& t) {
         // Half of the shorter side is 60 / 2 = 30, so 32 is 2 too much. With one label left, only
         // that one can be named.
         t.ecke = 32_mm;
         t.aufkleber.resize(1);
       },
       Art::EckeZuGross, 1, 0, 0, 0, 2, "Der Eckenradius 32,0 mm ist 2,0 mm größer als das halbe Schild 1."},
      {"kein Feld", [](Schildtyp& t) { t.felder.clear(); }, Art::OhneFeld, 0, 0, 0, 0, 0, "Das Schild hat kein Feld."},
      {"Feld unten hinaus auf dem kleinsten Schild",
       [](Schildtyp& t) {
         // Ends at 52 + 8 = 60 and so fits the other labels; only label 3, cut to 57, is short by
         // 3. The logo also ends at 60 and would add a finding of its own.
         t.felder.push_back({0_mm, 52_mm, 10_mm, 8_mm, 1});
         t.aufkleber[2].h = 57_mm;
         t.logos.clear();
       },
       Art::FeldAusserhalb, 3, 0, 2, 0, 3, "Feld 2 ragt 3,0 mm über den unteren Rand von Schild 3 hinaus."},
      {"Feld ohne Höhe", [](Schildtyp& t) { t.felder[0].h = 0_mm; }, Art::FeldOhneGroesse, 0, 0, 1, 0, 0,
       "Feld 1 hat die Höhe 0,0 mm."},
      {"Logo links hinaus", [](Schildtyp& t) { t.logos[0].x = -0.5_mm; }, Art::LogoAusserhalb, 1, 0, 0, 1, 0.5,
       "Logo 1 ragt 0,5 mm über den linken Rand von Schild 1 hinaus."},
      {"Logo ohne Breite", [](Schildtyp& t) { t.logos[0].w = 0_mm; }, Art::LogoOhneGroesse, 0, 0, 0, 1, 0,
       "Logo 1 hat die Breite 0,0 mm."},
      {"zu viele Schilder",
       [](Schildtyp& t) {
         t.aufkleber.clear();
         // Ten columns and ten rows of 20 mm cover 200 x 200, which fits on the sheet without
         // overlap, so the number alone is at fault. Field and logo are adapted to the smaller
         // label for the same reason.
         for (int i = 0; i < 100; ++i)
           t.aufkleber.push_back({Millimeter(i % 10 * 20), Millimeter(i / 10 * 20), 20_mm, 20_mm});
         t.felder = {{0_mm, 0_mm, 20_mm, 20_mm, 0}};
         t.logos.clear();
         t.ecke = 0_mm;
       },
       Art::ZuVieleAufkleber, 0, 0, 0, 0, 1, "Der Bogen hat 100 Schilder, höchstens 99 sind möglich."},
      {"zu viele Felder",
       [](Schildtyp& t) {
         // All the boxes lie on the same spot: fields may overlap each other, unlike labels.
         t.felder.assign(56, {0_mm, 0_mm, 1_mm, 1_mm, 0});
       },
       Art::ZuVieleFelder, 0, 0, 0, 0, 1, "Das Schild hat 56 Felder, höchstens 55 sind möglich."},
      {"zu viele Logos",
       [](Schildtyp& t) {
         t.logos.assign(11, {0_mm, 0_mm, 1_mm, 1_mm, ""});
       },
       Art::ZuVieleLogos, 0, 0, 0, 0, 2, "Das Schild hat 11 Logos, höchstens 9 sind möglich."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Schildtyp t = gut();
    f.aendern(t);
    const std::vector<Befund> befunde = pruefeSchildtyp(t);
    // Exactly one finding, so a fault must not draw others after it. The assertion also guards
    // front() below against an empty list.
    ASSERT_EQ(befunde.size(), 1u) << (befunde.empty() ? std::string() : befunde.back().text);
    const Befund& b = befunde.front();
    EXPECT_EQ(b.art, f.art);
    EXPECT_EQ(b.aufkleber, f.aufkleber);
    EXPECT_EQ(b.anderer, f.anderer);
    EXPECT_EQ(b.feld, f.feld);
    EXPECT_EQ(b.logo, f.logo);
    // Differences such as 10 + 90 - 98.8 are not exact in binary, so 1.2 is compared with a
    // tolerance.
    EXPECT_NEAR(b.um, f.um, 1e-6);
    EXPECT_EQ(b.text, f.text);
  }
}

// Every fault is named, not only the first: a designer shows them all at once.
TEST(Schildtyppruefung, AlleBefundeInDerReihenfolgeBogenSchilderFelderLogos) {
  Schildtyp t = gut();
  // The faults are put in from the logo back to the label, so the expected order can only come
  // from the check.
  t.logos[0].h = 0_mm;
  t.felder[0].w = 95_mm;
  t.aufkleber[1].x = 205_mm;
  std::vector<Art> arten;
  for (const Befund& b : pruefeSchildtyp(t)) arten.push_back(b.art);
  // The field of 95 mm is too wide for all four labels of 90 mm and is still reported once, not
  // once per label.
  EXPECT_THAT(arten, ::testing::ElementsAre(Art::AufkleberAusserhalb, Art::FeldAusserhalb, Art::LogoOhneGroesse));
}

}  // namespace
}  // namespace varnelo::schildtyp
