#pragma once
// Pictures on paper at the resolution their box needs: a photo of 7000 x 7000 pixels in a box
// of 40 mm goes to the printer as the 1900 pixels that 1200 dpi give, not whole.
#include <QRect>

class QImage;
class QPainter;

namespace varnelo::editor {

// Draws the picture into the box, first scaled to the device pixels the box covers when it is
// larger than that. The scaled picture is kept and drawn again for every label that shows the
// same picture in a box of the same size (a PDF file then holds it once).
void zeichneBildAufPapier(QPainter& maler, const QRect& ziel, const QImage& bild);

// After a finished page: drops the scaled pictures that the page did not use.
void seiteFertigFuerBilder();
// After the job: drops every scaled picture.
void druckFertigFuerBilder();

}  // namespace varnelo::editor
