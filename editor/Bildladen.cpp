#include "editor/Bildladen.h"

#include <QImageReader>

namespace varnelo {

bool ladeBild(FeldEintrag& feld) {
  QImageReader leser(QString::fromStdString(feld.Text));
  QImage bild = leser.read();
  if (bild.isNull()) return false;
  // 16-bit pictures are widened before use; every picture is kept in one display format.
  bild = bild.convertToFormat(bild.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                     : QImage::Format_RGB32);
  feld.BildDaten = bild;
  feld.BildBreite = bild.width();
  feld.BildHoehe = bild.height();
  return true;
}

}  // namespace varnelo
