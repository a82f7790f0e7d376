#include "editor/model/CKelvoDoc.h"

#include <QString>

#include "editor/model/Datenbankpfade.h"
#include "editor/model/Rueckfragen.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::editor {

CKelvoDoc::CKelvoDoc() = default;

void CKelvoDoc::leeren() {
  for (auto& aufkleber : Aufkleber) aufkleber = AufkleberEintrag{};
  bogen_.breite = bogen_.hoehe = 0;
  bogen_.aufkleberAnzahl = bogen_.felderJeAufkleber = 0;
  demoAusgang_.clear();
  // A document built anew (opened from the archive, a new sheet) has no history yet.
  verlauf_.clear();
}

CKelvoDoc::Speicherausgang CKelvoDoc::speichernMitMeldung(bool frageFlag) {
  try {
    return speichern(frageFlag) ? Speicherausgang::Gespeichert : Speicherausgang::NichtAlles;
  } catch (const storage::Datenbankfehler& fehler) {
    rueckfragen().speicherfehler(fehler);
    return Speicherausgang::Fehler;
  }
}

bool CKelvoDoc::schliessenFragen() {
  const int anzahl = aufkleberAnzahl();
  if (anzahl <= 0) return true;
  bool neueInhalte = false;
  for (int i = 0; i < anzahl && i < maxAufkleber; ++i)
    if (Aufkleber[i].ArchivNummer == -1 && Aufkleber[i].hatInhalt()) neueInhalte = true;
  if (!neueInhalte) return true;

  if (istDemoDatei(Aufkleber[0].FormatDatei)) {
    // One question for the whole sheet; after Yes (or once the user agreed before) the store
    // asks nothing more.
    if (!demoFrage(true, anwendung())) return true;
  } else if (!rueckfragen().vorDemSchliessenSpeichern()) {
    return true;
  }
  return speichernMitMeldung(true) == Speicherausgang::Gespeichert;
}

}  // namespace varnelo::editor
