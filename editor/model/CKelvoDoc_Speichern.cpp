// The store command: every label with contents owns one row of Inhalt_Feld in the archive
// database. All labels of one store go into the archive in one open and one transaction, each
// label whole or not at all.
#include <QString>
#include <algorithm>
#include <optional>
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
    if (aufkleber.Felder[j].Typ != FeldTyp::Bild) text = QString::fromStdString(aufkleber.Felder[j].Text).simplified();
  return text;
}

}  // namespace

bool CKelvoDoc::demoFrage(bool frageFlag) {
  // Once the user agreed to keep the demo labels, they are stored without a question.
  if (platform::iniLesenZahl("Demo", "Save", 0, einstellungsDatei_) != 0 || !frageFlag) return true;
  if (!rueckfragen().demoSpeichern()) return false;
  platform::iniSchreiben("Demo", "Save", "1", einstellungsDatei_);
  return true;
}

bool CKelvoDoc::unveraendertesDemoschild(int schild, const storage::Archivzeile& zeile) const {
  const auto i = static_cast<std::size_t>(schild);
  return i < demoAusgang_.size() && !demoAusgang_[i].empty() && storage::rohfelder(zeile.felder) == demoAusgang_[i];
}

CKelvoDoc::Konfliktausgang CKelvoDoc::konfliktLoesen(int schild, storage::Archivzeile& zeile) {
  AufkleberEintrag& aufkleber = Aufkleber[schild];
  const Rueckfragen::Fassung antwort = rueckfragen().andereFassung(schild + 1, ersterText(aufkleber));
  if (antwort == Rueckfragen::Fassung::Ueberschreiben) {
    // Written again over the version the user was told about; should that change as well
    // before the write, he is asked again.
    zeile.stand = std::move(zeile.fremd);
    zeile.konflikt = false;
    return Konfliktausgang::Nochmal;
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
      return Konfliktausgang::Nochmal;
    }
    aufnahme.abschliessen();
    return Konfliktausgang::Uebernommen;
  }
  return Konfliktausgang::Liegengelassen;
}

void CKelvoDoc::merkeEigeneZeile(int schild, int vorherNummer, long long vorherKennung) {
  const AufkleberEintrag& aufkleber = Aufkleber[schild];
  const long long kennung = aufkleber.ArchivKennung;
  if (kennung == 0) return;
  const auto eigene = eigeneZeilen_.find(kennung);
  if (eigene != eigeneZeilen_.end()) {
    eigene->second.stand = aufkleber.ArchivStand;
    return;
  }
  // A label without a row, or whose row was gone, got a new one from this write.
  if (vorherNummer < 0 || (vorherKennung != 0 && vorherKennung != kennung))
    eigeneZeilen_[kennung] = {schild, aufkleber.ArchivStand, false};
}

bool CKelvoDoc::entferneZurueckgenommene(const std::string& archiv) {
  const int anzahl = std::min(bogen_.aufkleberAnzahl, maxAufkleber);
  std::vector<long long> kennungen;
  std::vector<storage::Archivzeile> zeilen;
  for (auto& [kennung, eigene] : eigeneZeilen_) {
    bool gehalten = false;
    for (int i = 0; i < anzahl && !gehalten; ++i)
      gehalten = Aufkleber[i].ArchivKennung == kennung && Aufkleber[i].hatInhalt();
    // A label holding it with text again (redo) makes it the current state's row.
    if (gehalten) eigene.zurueckgenommen = false;
    if (!eigene.zurueckgenommen) continue;
    storage::Archivzeile zeile;
    zeile.kennung = kennung;
    zeile.stand = eigene.stand;
    kennungen.push_back(kennung);
    zeilen.push_back(std::move(zeile));
  }
  bool alles = true;
  while (!zeilen.empty()) {
    std::vector<storage::Archivzeile*> auftrag;
    for (auto& zeile : zeilen) auftrag.push_back(&zeile);
    storage::archivablage(archiv).entferneZeilen(archiv, auftrag);
    std::vector<long long> nochmal;
    std::vector<storage::Archivzeile> nochmalZeilen;
    for (std::size_t n = 0; n < zeilen.size(); ++n) {
      const long long kennung = kennungen[n];
      const int schild = eigeneZeilen_[kennung].schild;
      AufkleberEintrag& aufkleber = Aufkleber[schild];
      storage::Archivzeile& zeile = zeilen[n];
      if (!zeile.konflikt) {
        eigeneZeilen_.erase(kennung);
        // The label that still names the row (its text undone) has none now.
        for (int i = 0; i < anzahl; ++i)
          if (Aufkleber[i].ArchivKennung == kennung) Aufkleber[i].alsNeuesSchild();
        continue;
      }
      // Another workstation changed the row since this document wrote it: its work is not
      // thrown away without the user's word.
      QString text;
      for (const storage::Rohfeld& feld : zeile.fremd)
        if (text.isEmpty()) text = QString::fromStdString(feld.text).simplified();
      const Rueckfragen::Fassung antwort = rueckfragen().andereFassung(schild + 1, text);
      if (antwort == Rueckfragen::Fassung::Ueberschreiben) {
        zeile.stand = std::move(zeile.fremd);
        zeile.konflikt = false;
        zeile.kennung = kennung;
        nochmal.push_back(kennung);
        nochmalZeilen.push_back(std::move(zeile));
      } else if (antwort == Rueckfragen::Fassung::AndereUebernehmen) {
        // The other version stays, as a label of its own; an empty label that named the row
        // shows it (a step of the history, as any version taken in).
        eigeneZeilen_.erase(kennung);
        if (!aufkleber.hatInhalt() && zeile.position >= 0) {
          Aenderungsaufnahme aufnahme(*this, aenderung::AndereFassung, {{schild, -1}});
          if (ladeAufkleberAusArchiv(aufkleber, bogen_.archivDatei, zeile.position)) aufnahme.abschliessen();
        }
      } else {
        alles = false;
      }
    }
    kennungen = std::move(nochmal);
    zeilen = std::move(nochmalZeilen);
  }
  return alles;
}

bool CKelvoDoc::speichern(bool frageFlag) {
  const int anzahl = std::min(bogen_.aufkleberAnzahl, maxAufkleber);
  std::vector<int> schilder;
  std::vector<storage::Archivzeile> zeilen;
  // A label left unstored (a demo label without the user's Yes, a conflict put off) keeps the
  // history from being clean: closing asks again.
  bool liegengelassen = false;
  for (int i = 0; i < anzahl; ++i) {
    const AufkleberEintrag& aufkleber = Aufkleber[i];
    if (!aufkleber.hatInhalt()) continue;
    if (istDemoDatei(aufkleber.FormatDatei) && !demoFrage(frageFlag)) {
      liegengelassen = true;
      continue;
    }
    storage::Archivzeile zeile = archivzeile(aufkleber);
    // Every start opens the same demo labels; the untouched ones go into the archive once.
    zeile.hoechstensEinmal = aufkleber.ArchivNummer < 0 && unveraendertesDemoschild(i, zeile);
    schilder.push_back(i);
    zeilen.push_back(std::move(zeile));
  }
  const bool entfernen = std::any_of(eigeneZeilen_.begin(), eigeneZeilen_.end(),
                                     [](const auto& eigene) { return eigene.second.zurueckgenommen; });
  if (zeilen.empty() && !entfernen) {
    if (!liegengelassen) verlauf_.setClean();
    return true;
  }

  // A label type whose archive was never made (or was lost) gets an empty one first; a copy
  // from another system may spell the file in other letters.
  const std::string archiv = platform::findeOhneGrossKlein(bogen_.archivDatei);
  storage::archivablage(archiv).archivAnlegen(archiv, bogen_.felderJeAufkleber);

  // Rows undone go first, so that the positions the writes report are those after them. Should
  // that fail (the archive held by another workstation for a moment), the labels are written
  // all the same, the rows wait for the next store, and the user learns of the error.
  bool alleWieImDokument = true;
  std::optional<storage::Datenbankfehler> entfernfehler;
  try {
    if (entfernen && !entferneZurueckgenommene(archiv)) {
      alleWieImDokument = false;
      liegengelassen = true;
    }
  } catch (const storage::Datenbankfehler& fehler) {
    entfernfehler = fehler;
  }

  // Each round writes what it can. A label whose row someone else changed is asked about
  // after the round, and written in the next one when the user wants his version kept.
  while (!zeilen.empty()) {
    std::vector<storage::Archivzeile*> auftrag;
    for (auto& zeile : zeilen) auftrag.push_back(&zeile);
    std::vector<std::pair<int, long long>> vorher;
    for (int i : schilder) vorher.emplace_back(Aufkleber[i].ArchivNummer, Aufkleber[i].ArchivKennung);
    // Labels written before an engine error keep their rows, so they learn them either way.
    auto uebernehmen = [&] {
      for (std::size_t n = 0; n < schilder.size(); ++n) {
        AufkleberEintrag& aufkleber = Aufkleber[schilder[n]];
        // An untouched demo label found as an earlier run stored it stays unstored: that row
        // may be a label someone kept, and a change of this one must become a row of its own.
        if (zeilen[n].schonDa) {
          aufkleber.alsNeuesSchild();
          continue;
        }
        aufkleber.ArchivNummer = zeilen[n].position;
        aufkleber.ArchivKennung = zeilen[n].kennung;
        if (!zeilen[n].konflikt) aufkleber.ArchivStand = zeilen[n].stand;
        if (!zeilen[n].konflikt) merkeEigeneZeile(schilder[n], vorher[n].first, vorher[n].second);
      }
    };
    try {
      storage::archivablage(archiv).schreibeAufkleber(archiv, auftrag);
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
      switch (konfliktLoesen(schilder[n], zeilen[n])) {
        case Konfliktausgang::Nochmal:
          nochmal.push_back(schilder[n]);
          nochmalZeilen.push_back(std::move(zeilen[n]));
          break;
        case Konfliktausgang::Uebernommen:
          // The label shows what its row holds: the document and the archive agree on it.
          merkeEigeneZeile(schilder[n], Aufkleber[schilder[n]].ArchivNummer, Aufkleber[schilder[n]].ArchivKennung);
          alleWieImDokument = false;
          break;
        case Konfliktausgang::Liegengelassen:
          alleWieImDokument = false;
          liegengelassen = true;
          break;
      }
    }
    schilder = std::move(nochmal);
    zeilen = std::move(nochmalZeilen);
  }
  if (entfernfehler) throw *entfernfehler;
  if (!liegengelassen) verlauf_.setClean();
  return alleWieImDokument;
}

}  // namespace varnelo::editor
