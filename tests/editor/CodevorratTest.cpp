// The store of a print run's encoded codes: what it keeps, for how long, and that a bound too
// small for a code still hands out the right code.
#include <gtest/gtest.h>

#include <functional>

#include "editor/model/Codevorrat.h"

namespace varnelo::test {
namespace {

using editor::Codeangabe;
using editor::Codeart;
using editor::Codevorrat;

std::uint64_t kodiert(const std::function<void()>& schritt) {
  const std::uint64_t vorher = editor::kodierungen();
  schritt();
  return editor::kodierungen() - vorher;
}

TEST(Codevorrat, EinLaufOhneWiederholungLaesstJedenCodeNachSeinerZeichnungGehen) {
  Codevorrat vorrat(Codevorrat::Dauer::BisGezeichnet);
  const Codeangabe qr{Codeart::QR, 'M'};
  // Checked twice (two labels with one text) and once more, then drawn three times.
  EXPECT_EQ(kodiert([&] {
              vorrat.vormerken(qr, "Akte 1");
              vorrat.vormerken(qr, "Akte 1");
              vorrat.vormerken(qr, "Akte 2");
            }),
            2u);
  EXPECT_GT(vorrat.bytes(), 0u);
  EXPECT_EQ(kodiert([&] {
              vorrat.kodiere(qr, "Akte 1");
              vorrat.kodiere(qr, "Akte 2");
            }),
            0u);
  EXPECT_GT(vorrat.bytes(), 0u) << "the second label of Akte 1 is still to be drawn";
  EXPECT_EQ(kodiert([&] { vorrat.kodiere(qr, "Akte 1"); }), 0u);
  EXPECT_EQ(vorrat.bytes(), 0u);
  // A code drawn without a check is not kept by such a run.
  EXPECT_EQ(kodiert([&] { vorrat.kodiere(qr, "Akte 3"); }), 1u);
  EXPECT_EQ(vorrat.bytes(), 0u);
}

TEST(Codevorrat, DialogBehaeltSeineCodesUndUnterscheidetArtUndStufe) {
  Codevorrat vorrat;
  EXPECT_EQ(kodiert([&] {
              vorrat.vormerken({Codeart::QR, 'M'}, "A-17");
              vorrat.kodiere({Codeart::QR, 'M'}, "A-17");
              vorrat.kodiere({Codeart::QR, 'M'}, "A-17");  // the preview's repaint
              vorrat.kodiere({Codeart::QR, 'H'}, "A-17");
              vorrat.kodiere({Codeart::QR, 0}, "A-17");
              vorrat.kodiere({Codeart::DataMatrix, 0}, "A-17");
              vorrat.kodiere({Codeart::Code128, 0}, "A-17");
            }),
            5u);
  const auto h = vorrat.kodiere({Codeart::QR, 'H'}, "A-17");
  const editor::Codeergebnis frisch = editor::kodiere({Codeart::QR, 'H'}, "A-17");
  ASSERT_TRUE(h->form && frisch.form);
  EXPECT_EQ(h->form->flaechen, frisch.form->flaechen);
}

TEST(Codevorrat, GrenzeHaeltDenVorratKleinUndGibtDochDenRichtigenCode) {
  // Room for about one code: the older one goes, every answer is still its own text's code.
  const Codeangabe qr{Codeart::QR, 'M'};
  const std::size_t einer = [&] {
    Codevorrat probe;
    probe.vormerken(qr, "Akte 1");
    return probe.bytes();
  }();
  Codevorrat vorrat(Codevorrat::Dauer::Behalten, einer + einer / 2);
  for (const char* text : {"Akte 1", "Akte 2", "Akte 1"}) {
    const auto ergebnis = vorrat.kodiere(qr, text);
    const editor::Codeergebnis frisch = editor::kodiere(qr, text);
    ASSERT_TRUE(ergebnis->form && frisch.form);
    EXPECT_EQ(ergebnis->form->flaechen, frisch.form->flaechen) << text;
    EXPECT_LE(vorrat.bytes(), einer + einer / 2);
  }
  Codevorrat winzig(Codevorrat::Dauer::Behalten, 16);
  EXPECT_TRUE(winzig.vormerken(qr, "Akte 1")->form);
  EXPECT_EQ(winzig.bytes(), 0u);
}

}  // namespace
}  // namespace varnelo::test
