// The shapes of the square codes cover exactly the dark modules libzint's own vector output
// covers, each once: they are read from the symbol's rows of modules, not from that output.
#include <gtest/gtest.h>
#include <zint.h>

#include <QPainterPath>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "editor/model/Strichcode.h"

namespace varnelo::test {
namespace {

using Raster = std::vector<std::vector<int>>;  // rows of modules: how often each is covered

// Every rectangle of the shapes (as QPainterPath::addRect lays them down) counted into the raster.
Raster ausFormen(const editor::Codeform& form) {
  Raster r(static_cast<std::size_t>(form.hoehe), std::vector<int>(static_cast<std::size_t>(form.breite)));
  const QPainterPath& p = form.flaechen;
  EXPECT_EQ(p.elementCount() % 5, 0);
  for (int i = 0; i + 4 < p.elementCount(); i += 5) {
    const QRectF rechteck = QRectF(QPointF(p.elementAt(i)), QPointF(p.elementAt(i + 2))).normalized();
    for (int y = static_cast<int>(rechteck.top()); y < static_cast<int>(rechteck.bottom()); ++y)
      for (int x = static_cast<int>(rechteck.left()); x < static_cast<int>(rechteck.right()); ++x) ++r.at(y).at(x);
  }
  return r;
}

// The same text through libzint's vector output, with the settings the encoder uses.
Raster ausVektoren(int symbologie, int stufe, bool quadrat, const std::string& text) {
  std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(ZBarcode_Create(), ZBarcode_Delete);
  s->symbology = symbologie;
  s->input_mode = UNICODE_MODE;
  s->output_options = BARCODE_NO_QUIET_ZONES;
  s->scale = 1;
  if (stufe) s->option_1 = stufe;
  if (quadrat) s->option_3 = DM_SQUARE;
  EXPECT_LT(
      ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())),
      ZINT_ERROR);
  EXPECT_LT(ZBarcode_Buffer_Vector(s.get(), 0), ZINT_ERROR);
  const double modul = s->vector->width / s->width;
  Raster r(static_cast<std::size_t>(s->rows), std::vector<int>(static_cast<std::size_t>(s->width)));
  for (const zint_vector_rect* v = s->vector->rectangles; v; v = v->next) {
    if (v->colour == 8) continue;  // the background's colour
    const auto m = [modul](float wert) { return static_cast<int>(std::lround(wert / modul)); };
    for (int y = m(v->y); y < m(v->y + v->height); ++y)
      for (int x = m(v->x); x < m(v->x + v->width); ++x) ++r.at(y).at(x);
  }
  return r;
}

TEST(Codemodule, QuadratischeCodesDeckenDieModuleWieLibzint) {
  struct Fall {
    editor::Codeangabe angabe;
    int symbologie, stufe;
    bool quadrat;
  };
  const Fall faelle[] = {{{editor::Codeart::QR, 'M'}, BARCODE_QRCODE, 2, false},
                         {{editor::Codeart::QR, 'H'}, BARCODE_QRCODE, 4, false},
                         {{editor::Codeart::DataMatrix, 0}, BARCODE_DATAMATRIX, 0, true}};
  // A one-module-wide text, a label's text with an umlaut and line breaks, and one long enough
  // for a large symbol with many runs across its rows.
  const std::string texte[] = {"A", "Ordner 17\nKeller Süd\n2026",
                               std::string(300, 'x') + "https://example.org/akte?nr=4711"};
  for (const Fall& f : faelle)
    for (const std::string& text : texte) {
      SCOPED_TRACE(editor::schreibeCodeangabe(f.angabe) + " " + text.substr(0, 20));
      const editor::Codeergebnis e = editor::kodiere(f.angabe, text);
      ASSERT_TRUE(e.form);
      EXPECT_EQ(ausFormen(*e.form), ausVektoren(f.symbologie, f.stufe, f.quadrat, text));
    }
}

}  // namespace
}  // namespace varnelo::test
