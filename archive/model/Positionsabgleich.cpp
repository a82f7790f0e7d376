#include "archive/model/Positionsabgleich.h"

#include <algorithm>

#include "editor/model/CKelvoDoc.h"
#include "platform/kern/Pfade.h"

namespace varnelo::archiv {

void nachLoeschen(CKelvoDoc& dokument, const std::string& archivDatei, int position) {
  if (findeOhneGrossKlein(dokument.bogen().archivDatei) != findeOhneGrossKlein(archivDatei)) return;
  const int anzahl = std::min(dokument.aufkleberAnzahl(), maxAufkleber);
  for (int i = 0; i < anzahl; ++i) {
    AufkleberEintrag& a = dokument.Aufkleber[static_cast<std::size_t>(i)];
    if (a.ArchivNummer == position) a.alsNeuesSchild();
    else if (a.ArchivNummer > position) --a.ArchivNummer;
  }
}

}  // namespace varnelo::archiv
