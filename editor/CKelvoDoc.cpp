/*
 * Clears the sheet, turns storing errors into a message and decides on closing whether unsaved
 * labels need a question. schliessenFragen stores through speichernMitMeldung, whose false result
 * keeps the document open.
 */
#include "editor/CKelvoDoc.h"

#include <QString>

#include "editor/Datenbankpfade.h"
#include "platform/Ini.h"
#include "platform/Meldungen.h"
#include "platform/Pfade.h"
#include "storage/Datenbankfehler.h"

namespace varnelo {

CKelvoDoc::CKelvoDoc() = default;

// Paths, defaults and title stay; only records, sheet size and counts are reset.
void CKelvoDoc::leeren() {
  for (auto& aufkleber : Aufkleber) aufkleber = AufkleberEintrag{};
  bogen_.breite = bogen_.hoehe = 0;
  bogen_.aufkleberAnzahl = bogen_.felderJeAufkleber = 0;
}

// Only Datenbankfehler is caught; other exceptions pass through to the caller.
bool CKelvoDoc::speichernMitMeldung(bool frageFlag) {
  try {
    speichern(frageFlag);
    return true;
  } catch (const storage::Datenbankfehler& fehler) {
    zeigeFehler(fehler);
    return false;
  }
}

bool CKelvoDoc::schliessenFragen() {
  const int anzahl = aufkleberAnzahl();
  if (anzahl <= 0) return true;
  bool neueInhalte = false;
  // ArchivNummer -1 marks a label without an archive row; changes to labels already stored raise
  // no question.
  for (int i = 0; i < anzahl && i < maxAufkleber; ++i)
    if (Aufkleber[i].ArchivNummer == -1 && Aufkleber[i].hatInhalt()) neueInhalte = true;
  if (!neueInhalte) return true;

  const std::string einstellungen = anwendung().einstellungsDatei();
  if (istDemoDatei(Aufkleber[0].FormatDatei)) {
    // Once the user agreed to keep the demo labels, closing asks no more.
    if (iniLesenZahl("Demo", "Save", 0, einstellungen) != 0) return true;
    if (!frage(1186)) return true;
    if (!speichernMitMeldung(true)) return false;
    iniSchreiben("Demo", "Save", "1", einstellungen);
    return true;
  }
  if (!frage(1187)) return true;
  return speichernMitMeldung(true);
}

}  // namespace varnelo
