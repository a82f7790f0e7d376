#pragma once
// The calibration sheet (two lines at the very corner of the printable area, to be measured
// with a ruler), its small preview in the calibration dialog, and the control sheet (the
// outlines of every label and field of a label type with the typed offsets).
#include <QString>

#include "printing/model/Bogengeometrie.h"

class QPainter;

namespace varnelo::printing {

struct Blattangaben {
  QString programm;   // after "Programm:"
  QString system;     // after "System:"
  QString drucker;    // device name, after "Drucker:"
  QString anschluss;  // after "Port:"; the line is left out when empty
};

// At the printer's horizontal resolution; the painter's origin is the printable area's corner.
void maleJustierungsblatt(QPainter& maler, int dpiX, const Blattangaben& angaben);
// In dialog pixels: the paper from (10, 10) to (310, 397), the sheet at scale 0.24 with red
// measuring arrows.
void maleJustierungsvorschau(QPainter& maler);
// The sheet name, then every label rectangle and its field rectangles at the whole-millimetre
// origins of the sheet geometry mapping, moved and sized by the scale correction as the labels.
void maleKontrollblatt(QPainter& maler, int dpiX, const Druckbogen& bogen, const Justierung& justierung);

}  // namespace varnelo::printing
