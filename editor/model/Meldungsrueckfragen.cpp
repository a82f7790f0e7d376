/*
 * Turns each question of the document into a call of the message service and hands its answer
 * back, without any state of its own. The yes-or-no questions pass the service's result straight
 * through, and both error reports go to the same display.
 */
#include "editor/model/Meldungsrueckfragen.h"

#include <QStringList>

#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;

bool Meldungsrueckfragen::demoSpeichern() { return platform::frage(tn::DemodatenSpeichern); }

bool Meldungsrueckfragen::vorDemSchliessenSpeichern() { return platform::frage(tn::SchilderSpeichern); }

Rueckfragen::Fassung Meldungsrueckfragen::andereFassung(int schild, const QString& text) {
  // The buttons in the order of Fassung; the last one changes nothing.
  switch (platform::auswahl(tn::AndereFassung, {QString::number(schild), text},
                            {tn::KnopfUeberschreiben, tn::KnopfAndereFassung, tn::KnopfAbbrechen})) {
    case 0:
      return Fassung::Ueberschreiben;
    case 1:
      return Fassung::AndereUebernehmen;
    // Takes every index other than 0 and 1, so an answer outside the button list also leaves both
    // versions as they are.
    default:
      return Fassung::Abbrechen;
  }
}

void Meldungsrueckfragen::formatUnlesbar(const std::exception& fehler) { platform::zeigeFehler(fehler); }

void Meldungsrueckfragen::speicherfehler(const std::exception& fehler) { platform::zeigeFehler(fehler); }

}  // namespace varnelo::editor
