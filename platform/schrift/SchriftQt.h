#pragma once
// Maps a font description to a QFont at a given device height (the height already scaled to
// device units; negative = character height, positive = cell height). Escapement is not part
// of a QFont: the drawing turns the painter instead.
#include <QColor>
#include <QFont>

#include "platform/kern/Schriftbeschreibung.h"

namespace varnelo::platform {

QFont zuQFont(const Schriftbeschreibung& schrift, long geraeteHoehe);
// Face, weight, italic, underline, strike-out and the point size of a dialog's font.
void ausQFont(const QFont& font, Schriftbeschreibung& schrift);

// Text colours are held as 0x00BBGGRR.
QColor farbeAlsQColor(long farbe);
long farbeAusQColor(const QColor& farbe);

}  // namespace varnelo::platform
