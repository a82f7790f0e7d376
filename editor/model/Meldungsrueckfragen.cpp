#include "editor/model/Meldungsrueckfragen.h"

#include <QStringList>

#include "platform/programmtexte/Meldungen.h"

namespace varnelo::editor {
namespace {

constexpr int demodatenSpeichern = 1186;
constexpr int aenderungenSpeichern = 1187;
constexpr int andereFassungText = 3100;  // the label's row was changed by someone else meanwhile
constexpr int knopfUeberschreiben = 3101, knopfAndereOeffnen = 3102, knopfAbbrechen = 3103;

}  // namespace

bool Meldungsrueckfragen::demoSpeichern() { return platform::frage(demodatenSpeichern); }

bool Meldungsrueckfragen::vorDemSchliessenSpeichern() { return platform::frage(aenderungenSpeichern); }

Rueckfragen::Fassung Meldungsrueckfragen::andereFassung(int schild, const QString& text) {
  // The buttons in the order of Fassung; the last one changes nothing.
  switch (platform::auswahl(andereFassungText, {QString::number(schild), text},
                            {knopfUeberschreiben, knopfAndereOeffnen, knopfAbbrechen})) {
    case 0:
      return Fassung::Ueberschreiben;
    case 1:
      return Fassung::AndereUebernehmen;
    default:
      return Fassung::Abbrechen;
  }
}

void Meldungsrueckfragen::formatUnlesbar(const std::exception& fehler) { platform::zeigeFehler(fehler); }

void Meldungsrueckfragen::speicherfehler(const std::exception& fehler) { platform::zeigeFehler(fehler); }

}  // namespace varnelo::editor
