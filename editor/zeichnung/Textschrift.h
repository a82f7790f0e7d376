#pragma once
// A field's font at one height as the text drawing needs it: the QFont, its glyphs, ascent,
// descent and character widths, unhinted. The drawing sets texts at the height in layout
// units (Textsatz.h) without a device, so that the widths are the same for every device. Building these costs more than
// drawing a short text, and a sheet repeats the same few fonts in every label, so the drawing keeps them while the
// application lives (in its own thread, a few dozen at most).
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QRawFont>
#include <QRectF>
#include <array>
#include <memory>

#include "platform/kern/Schriftbeschreibung.h"

class QPaintDevice;

namespace varnelo::editor {

class Textschrift {
 public:
  Textschrift(const platform::Schriftbeschreibung& schrift, long geraeteHoehe, QPaintDevice* geraet);

  // The font for the description at that height on that device, built once.
  static std::shared_ptr<const Textschrift> fuer(const platform::Schriftbeschreibung& schrift, long geraeteHoehe,
                                                 QPaintDevice* geraet);

  const QFont& font() const { return font_; }
  const QRawFont& glyphen() const { return glyphen_; }  // invalid when the font has no outlines
  int oberlaenge() const { return oberlaenge_; }
  int zeilenHoehe() const { return zeilenHoehe_; }  // ascent + descent
  int breite(QChar c) const;                        // the advance in whole device units
  // Where the glyph's outline lies around its origin on the base line (empty for a blank).
  QRectF tinte(quint32 glyph) const;

 private:
  QFont font_;
  QFontMetrics metrik_;
  QRawFont glyphen_;
  int oberlaenge_ = 0, zeilenHoehe_ = 0;
  mutable std::array<int, 256> breiten_;  // Latin-1 advances, -1 until first asked for
  mutable QHash<quint32, QRectF> tinten_;
};

}  // namespace varnelo::editor
