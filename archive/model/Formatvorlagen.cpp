/*
 * Creates, lists and finds the template rows of a brand's label types. Each path starts from a
 * format database: vorlagenPfad derives the template database from it, findeOhneGrossKlein settles
 * the letter case, and archivablage supplies the storage object that works on the rows. A row from
 * listeFormatvorlagen can be passed to findeFormatvorlage, and the place found there to
 * fuelleVorlagenauftrag.
 */
#include "archive/model/Formatvorlagen.h"

#include "editor/model/Datenbankpfade.h"
#include "platform/kern/Pfade.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Datenbank.h"
#include "storage/Formate.h"
#include "storage/Tabellenlesen.h"
#include "storage/Vorlagendatenbank.h"

namespace varnelo::archive {

QString vorlagenTitel(const std::string& name) {
  return QStringLiteral("Formatvorlage:") + QString::fromStdString(name);
}

NeueVorlage legeFormatvorlageAn(const std::string& formatDatei, const std::string& name) {
  NeueVorlage neu;
  neu.vorlagenDatei = platform::findeOhneGrossKlein(editor::vorlagenPfad(formatDatei));
  storage::Vorlagenablage& ablage = storage::archivablage(neu.vorlagenDatei);
  if (!platform::dateiExistiert(neu.vorlagenDatei)) {
    storage::erstelleVorlagendatenbank(neu.vorlagenDatei, formatDatei);
  } else if (ablage.findeVorlage(neu.vorlagenDatei, name) >= 0) {
    // The refusal leaves position at -1, although vorlagenDatei is already filled in.
    neu.ergebnis = NeueVorlage::Ergebnis::NameVergeben;
    return neu;
  }
  neu.position = ablage.haengeVorlageAn(neu.vorlagenDatei, name);
  return neu;
}

std::vector<Vorlagenzeile> listeFormatvorlagen(const Markenablage& ablage) {
  std::vector<Vorlagenzeile> zeilen;
  if (!platform::dateiExistiert(ablage.katalog)) return zeilen;
  std::vector<std::vector<std::string>> typen;
  {
    // The block ends db's lifetime before the loop turns to the template databases; from here on
    // only the copied texts in typen are used.
    storage::Datenbank db(ablage.katalog, storage::Oeffnungsmodus::GeteiltLesen);
    typen = storage::leseSpalten(db, "Formate", {"Name", "Bezeichnung"});
  }
  for (const auto& typ : typen) {
    const std::string vorlagen = platform::findeOhneGrossKlein(
        editor::vorlagenPfad(platform::findeOhneGrossKlein(ablage.markenOrdner + typ[0])));
    if (!platform::dateiExistiert(vorlagen)) continue;
    std::vector<std::string> namen;
    storage::archivablage(vorlagen).listeVorlagen(vorlagen, namen);
    // typ[0] built the path, but typ[1] goes into the row, because findeFormatvorlage looks the
    // type up by that text.
    for (std::string& n : namen) zeilen.push_back({typ[1], std::move(n)});
  }
  return zeilen;
}

Vorlagenort findeFormatvorlage(const Markenablage& ablage, const Vorlagenzeile& vorlage) {
  Vorlagenort ort;
  std::string name;
  // An unknown type returns with an empty vorlagenDatei; a missing template database returns below
  // with its path set. Position is -1 in both cases.
  if (!storage::findeSchildtyp(ablage.katalog, vorlage.typName, name)) return ort;
  ort.vorlagenDatei =
      platform::findeOhneGrossKlein(editor::vorlagenPfad(platform::findeOhneGrossKlein(ablage.markenOrdner + name)));
  if (!platform::dateiExistiert(ort.vorlagenDatei)) return ort;
  ort.position = storage::archivablage(ort.vorlagenDatei).findeVorlage(ort.vorlagenDatei, vorlage.name);
  return ort;
}

void fuelleVorlagenauftrag(editor::Oeffnungsauftrag& auftrag, const Vorlagenort& ort, editor::Oeffnungsmodus modus) {
  auftrag.zuruecksetzen();
  auftrag.formatDatei = ort.vorlagenDatei;
  auftrag.positionen[0] = ort.position;
  auftrag.anzahl = 1;
  auftrag.modus = modus;
}

}  // namespace varnelo::archive
