// The store command: every label with contents owns one row of Inhalt_Feld in the archive
// database; a label stored for the first time gets its row from its first field's write.
#include "editor/CKelvoDoc.h"
#include "editor/Datenbankpfade.h"
#include "editor/Feldattribute.h"
#include "editor/Schriftliste.h"
#include "platform/Ini.h"
#include "platform/Meldungen.h"
#include "platform/Pfade.h"
#include "storage/Archiv.h"

namespace varnelo {

void CKelvoDoc::speichern(bool frageFlag, const Anwendungszustand& zustand) {
  const int anzahl = std::min(bogen_.aufkleberAnzahl, maxAufkleber);
  for (int i = 0; i < anzahl; ++i) {
    AufkleberEintrag& aufkleber = Aufkleber[i];
    if (!aufkleber.hatInhalt()) continue;
    if (istDemoDatei(aufkleber.FormatDatei)) {
      const bool nachfragen = iniLesenZahl("Demo", "Save", 0, zustand.einstellungsDatei()) != 0;
      if (nachfragen && frageFlag && !frage(1186)) continue;
    }
    for (int k = 0; k < aufkleber.FeldAnzahl && k < maxFelder; ++k) {
      const FeldEintrag& feld = aufkleber.Felder[k];
      aufkleber.ArchivNummer = storage::schreibeGespeichertesFeld(
          bogen_.archivDatei, k, aufkleber.ArchivNummer, feld.Text, feldattribute(feld),
          schriftlisteSchreiben(feld.Schrift, feld.Farbe));
    }
  }
}

}  // namespace varnelo
