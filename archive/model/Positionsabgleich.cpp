/*
 * Corrects the archive positions held by an open document, and must run once per deleted row,
 * because each call shifts them by one.
 */
#include "archive/model/Positionsabgleich.h"

#include <algorithm>

#include "editor/model/CKelvoDoc.h"
#include "platform/kern/Pfade.h"

namespace varnelo::archive {

void nachLoeschen(editor::CKelvoDoc& dokument, const std::string& archivDatei, int position) {
  if (platform::findeOhneGrossKlein(dokument.bogen().archivDatei) != platform::findeOhneGrossKlein(archivDatei)) return;
  const int anzahl = std::min(dokument.aufkleberAnzahl(), editor::maxAufkleber);
  for (int i = 0; i < anzahl; ++i) {
    editor::AufkleberEintrag& a = dokument.Aufkleber[static_cast<std::size_t>(i)];
    // With position 4 deleted, label 4 becomes new, 5 becomes 4 and 3 stays. Labels at -1 match
    // neither test.
    if (a.ArchivNummer == position) a.alsNeuesSchild();
    else if (a.ArchivNummer > position) --a.ArchivNummer;
  }
}

}  // namespace varnelo::archive
