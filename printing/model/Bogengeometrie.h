#pragma once
// The sheet of one label type as the printer needs it: the type of the format database, in
// millimetres with their decimal; and the mapping of those millimetres to printer device units.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <string>
#include <vector>

#include "editor/zeichnung/Aufkleberzeichnung.h"
#include "platform/kern/Millimeter.h"
#include "schildtyp/model/Schildtyp.h"

namespace varnelo::printing {

// Side and height offset of a printer in mm: how far its printable area lies from the left
// and the top edge of the sheet.
// The scale factors are the printer's scale correction across the paper (X) and along its
// feed (Y), 0.995 for 99.5 %: positions on the sheet are scaled about the sheet's corner
// before the offsets are subtracted.
struct Justierung {
  platform::Millimeter seitenabstand;
  platform::Millimeter hoehenabstand;
  double massstabX = 1;
  double massstabY = 1;
};

// The scale factors along the sheet's own width and height: on a landscape sheet they swap
// like the offsets, since its width runs along the printer's feed.
struct Massstab {
  double x = 1, y = 1;
};
Massstab massstab(const Justierung& justierung, bool quer);

struct Druckbogen {
  std::string formatDatei;
  schildtyp::Schildtyp typ;  // its label k is position k + 1 of the sheet

  bool quer() const { return typ.quer(); }
  // The labels of a sheet that a print run fills: never more than a document holds.
  int aufkleberJeBogen() const;
  // The exact measures of the label at 0-based position k, for the label drawing, with the
  // scale correction it is drawn at.
  editor::Aufklebermasse masse(int k, Massstab massstab = {}) const;
};

// The type of the format database (its shared read). Engine errors (missing file, wrong
// password, no Bogen row) are thrown as Datenbankfehler.
Druckbogen leseDruckbogen(const std::string& formatDatei);

// Device units per millimetre of the control sheet: LOGPIXELSX / 96 x 3.78125 (600 dpi:
// 23.6328125). Its constant is not 96 / 25.4; the control sheet keeps it.
// The label contents take the printer's true millimetre (geraeteJeMillimeter), so that a text
// lands where the format database puts it, also at the far end of the sheet.
double millimeterFaktor(int dpiX);

// Top-left corner of the label at a position, in mm from the printable area's corner: the
// position is scaled, the offsets are subtracted, and on a landscape sheet the side offset applies to the height and
// the height offset to the width.
QPointF aufkleberUrsprung(const schildtyp::Aufkleberlage& position, const Justierung& justierung, bool quer);
// The control sheet's origin: the unscaled origin cut toward zero to whole millimetres, as
// the control sheet places its outlines, then moved by the scale correction exactly as the
// labels are, so that the sheet shows what a scale does to them.
QPointF ganzerUrsprung(const schildtyp::Aufkleberlage& position, const Justierung& justierung, bool quer);
// Label and field rectangles of the control sheet in device units at factor s, their sizes
// (and the fields' places in the label) scaled by k.
QRect aufkleberRechteck(QPointF ursprung, const schildtyp::Aufkleberlage& position, double s, Massstab k = {});
QRect feldRechteck(QPointF ursprung, const schildtyp::Feld& feld, double s, Massstab k = {});

}  // namespace varnelo::printing
