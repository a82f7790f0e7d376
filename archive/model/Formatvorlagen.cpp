#include "archive/model/Formatvorlagen.h"

#include "editor/model/Datenbankpfade.h"
#include "platform/kern/Pfade.h"
#include "storage/Archiv.h"
#include "storage/Archivzeilen.h"
#include "storage/Datenbank.h"
#include "storage/Formate.h"
#include "storage/Tabellenlesen.h"
#include "storage/Vorlagendatenbank.h"

namespace varnelo::archiv {

QString vorlagenTitel(const std::string& name) {
  return QStringLiteral("Formatvorlage:") + QString::fromStdString(name);
}

NeueVorlage legeFormatvorlageAn(const std::string& formatDatei, const std::string& name) {
  NeueVorlage neu;
  neu.vorlagenDatei = findeOhneGrossKlein(vorlagenPfad(formatDatei));
  if (!dateiExistiert(neu.vorlagenDatei)) {
    storage::erstelleVorlagendatenbank(neu.vorlagenDatei, formatDatei);
  } else if (storage::findeVorlage(neu.vorlagenDatei, name) >= 0) {
    neu.ergebnis = NeueVorlage::Ergebnis::NameVergeben;
    return neu;
  }
  neu.position = storage::haengeVorlageAn(neu.vorlagenDatei, name);
  return neu;
}

std::vector<Vorlagenzeile> listeFormatvorlagen(const Markenablage& ablage) {
  std::vector<Vorlagenzeile> zeilen;
  if (!dateiExistiert(ablage.katalog)) return zeilen;
  std::vector<std::vector<std::string>> typen;
  {
    storage::Datenbank db(ablage.katalog, storage::Oeffnungsmodus::GeteiltLesen);
    typen = storage::leseSpalten(db, "Formate", {"Name", "Bezeichnung"});
  }
  for (const auto& typ : typen) {
    const std::string vorlagen =
        findeOhneGrossKlein(vorlagenPfad(findeOhneGrossKlein(ablage.markenOrdner + typ[0])));
    if (!dateiExistiert(vorlagen)) continue;
    std::vector<std::string> namen;
    storage::listeVorlagen(vorlagen, namen);
    for (std::string& n : namen) zeilen.push_back({typ[1], std::move(n)});
  }
  return zeilen;
}

Vorlagenort findeFormatvorlage(const Markenablage& ablage, const Vorlagenzeile& vorlage) {
  Vorlagenort ort;
  std::string name;
  if (!storage::findeSchildtyp(ablage.katalog, vorlage.typName, name)) return ort;
  ort.vorlagenDatei =
      findeOhneGrossKlein(vorlagenPfad(findeOhneGrossKlein(ablage.markenOrdner + name)));
  if (!dateiExistiert(ort.vorlagenDatei)) return ort;
  ort.position = storage::findeVorlage(ort.vorlagenDatei, vorlage.name);
  return ort;
}

void fuelleVorlagenauftrag(Oeffnungsauftrag& auftrag, const Vorlagenort& ort, Oeffnungsmodus modus) {
  auftrag.zuruecksetzen();
  auftrag.formatDatei = ort.vorlagenDatei;
  auftrag.positionen[0] = ort.position;
  auftrag.anzahl = 1;
  auftrag.modus = modus;
}

}  // namespace varnelo::archiv
