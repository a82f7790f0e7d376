#pragma once
// The stored text form of a field's font and colour (column Font_n of Inhalt_Feld):
// face;colour;height;weight;italic;underline;strike-out;character set; followed by a blank.
#include <string>

#include "platform/kern/Schriftbeschreibung.h"

namespace varnelo::editor {

std::string schriftlisteSchreiben(const platform::Schriftbeschreibung& schrift, long farbe);

// Parses a font list into schrift and farbe. Values the list does not carry (width,
// escapement, orientation, precisions, quality, pitch and family) become 0; a list with too
// few parts leaves the missing ones as they were. An empty text changes nothing.
void schriftlisteLesen(const std::string& text, platform::Schriftbeschreibung& schrift, long& farbe);

}  // namespace varnelo::editor
