#pragma once
// The edits of labels and fields that the view's commands make, on the records alone (no
// widgets), so that every command changes a label the same way whatever started it.
#include "editor/model/Anwendungszustand.h"
#include "editor/model/Aufkleber.h"

namespace varnelo::editor {

// "Schild leeren": the label becomes a new, empty label; every field takes the view's
// defaults and the current alignment.
void schildLeeren(AufkleberEintrag& aufkleber, const Textvorgaben& vorgaben, int ausrichtung);

// "Schild einfügen": every field of the source copied whole into the target, which becomes a
// new label; picture fields load their own copy of the picture.
void schildEinfuegen(const AufkleberEintrag& quelle, AufkleberEintrag& ziel, int felder);

// "Feld einfügen": the target takes the source's contents, font and kind; its own number and
// box stay. A picture field loads its own copy of the picture.
void feldEinfuegen(const FeldEintrag& quelle, FeldEintrag& ziel);

// "Feld leeren": an empty text field, not turned; a picture is released.
void feldLeeren(FeldEintrag& feld);
// "Grafik löschen": the picture released, the field an empty text field.
void bildEntfernen(FeldEintrag& feld);

// Makes field `feld` the label's year field with the year given in four digits; a label has
// at most one year field, so another one becomes an empty text field.
void jahreszahlSetzen(AufkleberEintrag& aufkleber, int feld, int jahr);

// Makes field `feld` the label's register-series field with the series and its text; another
// register-series field of the label becomes an empty text field.
void registerserieSetzen(AufkleberEintrag& aufkleber, int feld, const std::string& serie, const std::string& text);

// Turns the text of a vertical field by 180 degrees.
void drehen(FeldEintrag& feld);

}  // namespace varnelo::editor
