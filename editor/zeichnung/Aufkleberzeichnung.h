#pragma once
// The label drawing: one label into any painter at any scale, the same for the screen, the
// preview and the printer. It draws with the painter's current brush (the interiors) and
// background (behind texts and hatches), which the caller sets: white on screen.
#include <QRect>
#include <QRectF>
#include <array>

#include "editor/model/Aufkleber.h"

class QPainter;

namespace varnelo::editor {

class CKelvoDoc;
class Codevorrat;

// The measures of one label in mm. The screen takes them from the record (whole millimetres);
// paper takes the format database's own values with their decimal, so that a printed text
// does not move by the part of a millimetre that the record cuts off.
struct Aufklebermasse {
  double w = 0, h = 0, eckeW = 0, eckeH = 0;
  std::array<QRectF, maxFelder> felder{};  // relative to the label's top-left corner
  std::array<QRectF, maxLogos> logos{};
  // A printer's scale correction along the label's width and height (0.995 for 99.5 %):
  // boxes, pictures and the places of texts grow by it about the label's origin, the texts
  // themselves keep their font size and their line breaks. 1 everywhere but on paper.
  double massstabX = 1, massstabY = 1;
};
Aufklebermasse masseAusEintrag(const AufkleberEintrag& aufkleber);

// Paper gets what a finished label shows: texts, pictures and logos, but no outline, no field
// frames and none of the screen's markers of year and series fields.
enum class Zeichenziel { Bildschirm, Papier };

// codes: where a print keeps the codes it has encoded (none: each is encoded as it is drawn).
void zeichneAufkleber(QPainter& maler, const AufkleberEintrag& aufkleber, const Aufklebermasse& masse, double ursprungX,
                      double ursprungY, double s, Zeichenziel ziel, int index = -1, int gewaehlterAufkleber = -1,
                      int gewaehltesFeld = -1, Codevorrat* codes = nullptr);

// origin: the label's top-left corner in mm, already shifted by scrolling; s: device units
// per millimetre. The outline is red when index is the selected label; the frame of the
// selected field of that label is green.
void zeichneAufkleber(QPainter& maler, const AufkleberEintrag& aufkleber, int index, double ursprungX, double ursprungY,
                      double s, int gewaehlterAufkleber = -1, int gewaehltesFeld = -1);

// Every label of the document at (X - hScroll, Y - vScroll), as the view shows them.
void zeichneBogen(QPainter& maler, const CKelvoDoc& dokument, double s, int hScroll, int vScroll,
                  int gewaehlterAufkleber, int gewaehltesFeld);

// Where a picture of breite x hoehe pixels lands in the field box (fx, fy, fw, fh) in mm:
// its proportions kept, centred vertically, placed horizontally by the alignment.
QRect bildRechteck(double s, double fx, double fy, double fw, double fh, int breite, int hoehe, int ausrichtung);

}  // namespace varnelo::editor
