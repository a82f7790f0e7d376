/*
 * Reads into a local picture first, so a failed read leaves the field untouched.
 */
#include "editor/Bildladen.h"

#include "platform/Bilddatei.h"

namespace varnelo {

bool ladeBild(FeldEintrag& feld) {
  QImage bild = leseBilddatei(feld.Text);
  if (bild.isNull()) return false;
  feld.BildDaten = bild;
  feld.BildBreite = bild.width();
  feld.BildHoehe = bild.height();
  return true;
}

}  // namespace varnelo
