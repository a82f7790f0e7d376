// A field's text drawn as its code: the first byte picks the kind and the field's shape, the
// rest is the text.
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdint>
#include <string>

#include "editor/model/Strichcode.h"
#include "editor/zeichnung/Codezeichnung.h"

// For example 0xC9 gives kind 1 ("QR:L"), Senkrecht 1, Drehung 0, Ausrichtung 6 % 3 = 0, and a
// year field because bit 7 is set. Bits 6 and 7 serve twice: they count towards Ausrichtung and
// also choose the last drawing flag and the type.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
  if (laenge < 1) return 0;
  static const std::array<const char*, 8> arten{"QR", "QR:L", "QR:M", "QR:H", "DataMatrix", "Code128", "EAN13", "QR:Q"};
  varnelo::editor::FeldEintrag feld;
  feld.Code = arten[daten[0] & 7];
  feld.Senkrecht = (daten[0] >> 3) & 1;
  // Only 0 and 1 are reached here.
  feld.Drehung = (daten[0] >> 4) & 1;
  feld.Ausrichtung = (daten[0] >> 5) % 3;
  feld.Typ = (daten[0] & 0x80) ? varnelo::editor::FeldTyp::Jahreszahl : varnelo::editor::FeldTyp::Text;
  feld.JahrKurz = feld.Typ == varnelo::editor::FeldTyp::Jahreszahl ? 1 : 0;
  feld.W = 60;
  feld.H = 60;
  // With a single input byte the text is empty, so fields without contents are drawn as well.
  feld.Text.assign(reinterpret_cast<const char*>(daten + 1), laenge - 1);
  (void)varnelo::editor::codefehlerText(varnelo::editor::pruefeFeldcode(feld));
  QImage bild(240, 240, QImage::Format_RGB32);
  bild.fill(Qt::white);
  QPainter maler(&bild);
  varnelo::editor::zeichneFeldcode(maler, feld, QRectF(4, 4, 232, 232), (daten[0] & 0x40) != 0);
  return 0;
}
