#pragma once
// A field's code drawn as vector shapes into the field's inner box: the quiet zone inside the
// box, square modules for the square codes, bars over the box's height for bar codes.
#include <QRectF>

#include "editor/model/Aufkleber.h"

class QPainter;

namespace varnelo::editor {

struct Codeform;
class Codevorrat;

// Where the code with its quiet zone lands in the inner box (device units): a square code is
// centred vertically and placed horizontally by the alignment; a vertical field turns the
// code with its text. Empty when the box is empty. With ganzePunkte (the screen) a module is a
// whole number of device units wide, so that all modules look alike; paper keeps the exact
// size, which its resolution renders.
QRectF codeRechteck(const Codeform& form, const QRectF& innen, int ausrichtung, bool senkrecht,
                    bool ganzePunkte = false);

// Draws the field's code into its inner box. False when the field's text cannot be shown as
// its code (nothing is drawn then); true for a field without text too. With a store, a code
// the print's check encoded already is not encoded again.
bool zeichneFeldcode(QPainter& maler, const FeldEintrag& feld, const QRectF& innen, bool ganzePunkte = false,
                     Codevorrat* vorrat = nullptr);

// The screen's marker of a code that cannot show its text: a crossed-out box with a caption.
void zeichneCodefehler(QPainter& maler, const QRect& rahmen, double s);

}  // namespace varnelo::editor
