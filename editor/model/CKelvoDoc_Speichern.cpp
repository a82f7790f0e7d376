// The store command: every label with contents owns one row of Inhalt_Feld in the archive
// database. All labels of one store go into the archive in one open and one transaction, each
// label whole or not at all.
#include <QString>
#include <vector>

#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "editor/model/Feldinhalt.h"
#include "editor/model/Rueckfragen.h"
#include "editor/model/Schildaenderung.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Datenbankfehler.h"
#include "storage/Erstellung.h"

namespace varnelo::editor {
namespace {

// The label's first text: besides its place on the sheet, the question names it by that.
QString ersterText(const AufkleberEintrag& aufkleber) {
  QString text;
  for (int j = 0; j < aufkleber.genutzteFelder() && text.isEmpty(); ++j)
    if (aufkleber.Felder[j].Typ != FeldTyp::Bild)
      text = QString::fromStdString(aufkleber.Felder[j].Text).simplified();
  return text;
}

}  // namespace

bool CKelvoDoc::demoFrage(bool frageFlag, const Anwendungszustand& zustand) {
  const std::string einstellungen = zustand.einstellungsDatei();
  // Once the user agreed to keep the demo labels, they are stored without a question.
  if (platform::iniLesenZahl("Demo", "Save", 0, einstellungen) != 0 || !frageFlag) return true;
  if (!rueckfragen().demoSpeichern()) return false;
  platform::iniSchreiben("Demo", "Save", "1", einstellungen);
  return true;
}

bool CKelvoDoc::unveraendertesDemoschild(int schild, const storage::Archivzeile& zeile) const {
  const auto i = static_cast<std::size_t>(schild);
  return i < demoAusgang_.size() && !demoAusgang_[i].empty() &&
         storage::rohfelder(zeile.felder) == demoAusgang_[i];
}

bool CKelvoDoc::konfliktLoesen(int schild, storage::Archivzeile& zeile) {
  AufkleberEintrag& aufkleber = Aufkleber[schild];
  const Rueckfragen::Fassung antwort = rueckfragen().andereFassung(schild + 1, ersterText(aufkleber));
  if (antwort == Rueckfragen::Fassung::Ueberschreiben) {
    // Written again over the version the user was told about; should that change as well
    // before the write, he is asked again.
    zeile.stand = std::move(zeile.fremd);
    zeile.konflikt = false;
    return true;
  }
  if (antwort == Rueckfragen::Fassung::AndereUebernehmen) {
    // The row stays as the other side left it, and the label shows it from now on. That is a
    // step of the history: undo gives the user's version back, and the row the label knew,
    // so that the next store asks again before it writes over the other version.
    Aenderungsaufnahme aufnahme(*this, aenderung::AndereFassung, {{schild, -1}});
    if (!ladeAufkleberAusArchiv(aufkleber, bogen_.archivDatei, zeile.position)) {
      // Deleted in the meantime: what the user typed is kept as a new label.
      aufkleber.alsNeuesSchild();
      zeile = archivzeile(aufkleber);
      return true;
    }
    aufnahme.abschliessen();
  }
  return false;
}

bool CKelvoDoc::speichern(bool frageFlag, const Anwendungszustand& zustand) {
  const int anzahl = std::min(bogen_.aufkleberAnzahl, maxAufkleber);
  std::vector<int> schilder;
  std::vector<storage::Archivzeile> zeilen;
  for (int i = 0; i < anzahl; ++i) {
    const AufkleberEintrag& aufkleber = Aufkleber[i];
    if (!aufkleber.hatInhalt()) continue;
    if (istDemoDatei(aufkleber.FormatDatei) && !demoFrage(frageFlag, zustand)) continue;
    storage::Archivzeile zeile = archivzeile(aufkleber);
    // Every start opens the same demo labels; the untouched ones go into the archive once.
    zeile.hoechstensEinmal = aufkleber.ArchivNummer < 0 && unveraendertesDemoschild(i, zeile);
    schilder.push_back(i);
    zeilen.push_back(std::move(zeile));
  }
  if (zeilen.empty()) return true;

  // A label type whose archive was never made (or was lost) gets an empty one first; a copy
  // from another system may spell the file in other letters.
  const std::string archiv = platform::findeOhneGrossKlein(bogen_.archivDatei);
  storage::archivablage(archiv).archivAnlegen(archiv, bogen_.felderJeAufkleber);

  bool alleWieImDokument = true;
  // Each round writes what it can. A label whose row someone else changed is asked about
  // after the round, and written in the next one when the user wants his version kept.
  while (!zeilen.empty()) {
    std::vector<storage::Archivzeile*> auftrag;
    for (auto& zeile : zeilen) auftrag.push_back(&zeile);
    // Labels written before an engine error keep their rows, so they learn them either way.
    auto uebernehmen = [&] {
      for (std::size_t n = 0; n < schilder.size(); ++n) {
        AufkleberEintrag& aufkleber = Aufkleber[schilder[n]];
        aufkleber.ArchivNummer = zeilen[n].position;
        aufkleber.ArchivKennung = zeilen[n].kennung;
        if (!zeilen[n].konflikt) aufkleber.ArchivStand = zeilen[n].stand;
      }
    };
    try {
      storage::schreibeAufkleber(archiv, auftrag);
    } catch (const storage::Ausgangunbekannt& f) {
      // The labels hold the rows the store wrote, committed or not: storing again finds them.
      uebernehmen();
      throw storage::Ausgangunbekannt(std::string(f.what()) +
                                      " Speichern Sie den Bogen dann noch einmal: kein Schild kommt dabei doppelt "
                                      "ins Archiv, und keines fehlt danach.");
    } catch (...) {
      uebernehmen();
      throw;
    }
    uebernehmen();

    std::vector<int> nochmal;
    std::vector<storage::Archivzeile> nochmalZeilen;
    for (std::size_t n = 0; n < schilder.size(); ++n) {
      if (!zeilen[n].konflikt) continue;
      if (konfliktLoesen(schilder[n], zeilen[n])) {
        nochmal.push_back(schilder[n]);
        nochmalZeilen.push_back(std::move(zeilen[n]));
      } else {
        alleWieImDokument = false;
      }
    }
    schilder = std::move(nochmal);
    zeilen = std::move(nochmalZeilen);
  }
  return alleWieImDokument;
}

}  // namespace varnelo::editor
