#include "editor/model/CKelvoDoc.h"

#include <QString>
#include <algorithm>

#include "editor/model/Datenbankpfade.h"
#include "editor/model/Rueckfragen.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::editor {

CKelvoDoc::CKelvoDoc() = default;

void CKelvoDoc::leeren() {
  for (auto& aufkleber : Aufkleber) aufkleber = AufkleberEintrag{};
  bogen_.typ.reset();
  bogen_.aufkleberAnzahl = bogen_.felderJeAufkleber = 0;
  demoAusgang_.clear();
  eigeneZeilen_.clear();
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

void CKelvoDoc::zeileZurueckgenommen(long long kennung) {
  const auto eigene = eigeneZeilen_.find(kennung);
  if (eigene != eigeneZeilen_.end()) eigene->second.zurueckgenommen = true;
}

bool CKelvoDoc::etwasZuSpeichern() const {
  const int anzahl = std::min(aufkleberAnzahl(), maxAufkleber);
  for (int i = 0; i < anzahl; ++i)
    if (Aufkleber[i].hatInhalt()) return true;
  for (const auto& [kennung, zeile] : eigeneZeilen_)
    if (zeile.zurueckgenommen) return true;
  return false;
}

bool CKelvoDoc::schliessenFragen() {
  const int anzahl = aufkleberAnzahl();
  if (anzahl <= 0) return true;
  bool neueInhalte = false;
  for (int i = 0; i < anzahl && i < maxAufkleber; ++i)
    if (Aufkleber[i].ArchivNummer == -1 && Aufkleber[i].hatInhalt()) neueInhalte = true;

  if (istDemoDatei(Aufkleber[0].FormatDatei)) {
    // One question for the whole sheet; after Yes (or once the user agreed before) the store
    // asks nothing more.
    if (!neueInhalte || !demoFrage(true)) return true;
    return speichernMitMeldung(true) == Speicherausgang::Gespeichert;
  }
  // A stored label changed afterwards is typed work as much as a new one.
  const bool geaendert = hatUngespeicherteAenderungen() && etwasZuSpeichern();
  if (!neueInhalte && !geaendert) return true;
  if (!rueckfragen().vorDemSchliessenSpeichern()) return true;
  return speichernMitMeldung(true) == Speicherausgang::Gespeichert;
}

}  // namespace varnelo::editor
