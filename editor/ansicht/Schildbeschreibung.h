#pragma once
// What a screen reader says for the sheet, its labels and their fields: plain text from the
// records, no widgets, so that the words can be checked on a document alone.
#include <QString>

#include "editor/model/Aufkleber.h"

namespace varnelo::editor {

// "Schildbogen mit 1 Schild", "Schildbogen mit 21 Schildern".
QString bogenBeschreibung(int aufkleberAnzahl);
// The field's kind as heard: "Text", "Jahreszahl", "Registerserie 1-12", "Bild", a code
// after it ("Text als QR-Code").
QString feldArt(const FeldEintrag& feld);
// What the field shows, on one line ("" for nothing): the letters of a text (a short year
// without its century), the file name of a picture.
QString feldInhalt(const FeldEintrag& feld);
// "Feld 2, Jahreszahl: 2027"; an empty field says "leer". Numbers count from 1.
QString feldName(const FeldEintrag& feld, int feldnummer);
// "Schild 3: Rechnungen, 2027" (the shown fields in their order), "Schild 3: leer".
QString schildName(const AufkleberEintrag& aufkleber, int schildnummer);

}  // namespace varnelo::editor
