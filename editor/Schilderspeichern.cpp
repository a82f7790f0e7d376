// The store command: every label with contents owns one row of Inhalt_Feld in the archive
// database. All labels of one store go into the archive in one open and one transaction, each
// label whole or not at all.
#include <vector>

#include "editor/CKelvoDoc.h"
#include "editor/Datenbankpfade.h"
#include "editor/Feldattribute.h"
#include "editor/Schriftliste.h"
#include "platform/Ini.h"
#include "platform/Meldungen.h"
#include "platform/Pfade.h"
#include "storage/Archiv.h"
#include "storage/Erstellung.h"

namespace varnelo {
namespace {

storage::Archivzeile archivzeile(const AufkleberEintrag& aufkleber) {
  storage::Archivzeile zeile;
  zeile.position = aufkleber.ArchivNummer;
  zeile.kennung = aufkleber.ArchivKennung;
  for (int k = 0; k < aufkleber.FeldAnzahl && k < maxFelder; ++k) {
    const FeldEintrag& feld = aufkleber.Felder[k];
    zeile.felder.push_back(
        {feld.Text, feldattribute(feld), schriftlisteSchreiben(feld.Schrift, feld.Farbe)});
  }
  return zeile;
}

}  // namespace

bool CKelvoDoc::demoFrage(bool frageFlag, const Anwendungszustand& zustand) {
  const std::string einstellungen = zustand.einstellungsDatei();
  // Once the user agreed to keep the demo labels, they are stored without a question.
  if (iniLesenZahl("Demo", "Save", 0, einstellungen) != 0 || !frageFlag) return true;
  if (!frage(1186)) return false;
  iniSchreiben("Demo", "Save", "1", einstellungen);
  return true;
}

void CKelvoDoc::speichern(bool frageFlag, const Anwendungszustand& zustand) {
  const int anzahl = std::min(bogen_.aufkleberAnzahl, maxAufkleber);
  std::vector<int> schilder;
  std::vector<storage::Archivzeile> zeilen;
  for (int i = 0; i < anzahl; ++i) {
    const AufkleberEintrag& aufkleber = Aufkleber[i];
    if (!aufkleber.hatInhalt()) continue;
    if (istDemoDatei(aufkleber.FormatDatei) && !demoFrage(frageFlag, zustand)) continue;
    schilder.push_back(i);
    zeilen.push_back(archivzeile(aufkleber));
  }
  if (zeilen.empty()) return;

  // A label type whose archive was never made (or was lost) gets an empty one first; a copy
  // from another system may spell the file in other letters.
  const std::string archiv = findeOhneGrossKlein(bogen_.archivDatei);
  if (!dateiExistiert(archiv)) storage::erstelleArchivdatenbank(archiv, bogen_.felderJeAufkleber);

  std::vector<storage::Archivzeile*> auftrag;
  for (auto& zeile : zeilen) auftrag.push_back(&zeile);
  // Labels written before an engine error keep their rows, so they learn them either way.
  auto uebernehmen = [&] {
    for (std::size_t n = 0; n < schilder.size(); ++n) {
      AufkleberEintrag& aufkleber = Aufkleber[schilder[n]];
      aufkleber.ArchivNummer = zeilen[n].position;
      aufkleber.ArchivKennung = zeilen[n].kennung;
    }
  };
  try {
    storage::schreibeAufkleber(archiv, auftrag);
  } catch (...) {
    uebernehmen();
    throw;
  }
  uebernehmen();
}

}  // namespace varnelo
