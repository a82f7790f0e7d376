/*
 * Turns a parsed command line into one list import and reports the outcome. pruefe checks the
 * options and fills auftrag_, which ausfuehren then hands unchanged to importiereListe, so pruefe
 * has to run first and succeed. Text from pruefe means a wrong call; problems during the import go
 * to the error output with exit code 1.
 */
#include "app/stapel/Listenaufruf.h"

#include <QCoreApplication>

#include "app/stapel/Stapelausgabe.h"
#include "editor/model/Anwendungszustand.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo::app {

namespace tn = platform::textnummer;

std::vector<Aufrufoption> Listenaufruf::optionen() const {
  return {{.name = "--import-liste", .pfad = true},
          {.name = "--brand"},
          {.name = "--type"},
          {.name = "--spalten"},
          {.name = "--kopfzeile", .mitWert = false}};
}

std::optional<QString> Listenaufruf::pruefe(const Aufrufwerte& werte) {
  // Tested first, so that a call naming both modes is told about that pair.
  if (werte.count("--print-pdf")) return text(tn::DruckOderListe, {});
  if (auto fehlt = fehlendeOption(werte, {"--import-liste", "--brand", "--type"})) return fehlt;
  if (auto fremd = fremdeOption(werte)) return fremd;
  auftrag_.datei = wert(werte, "--import-liste");
  auftrag_.marke = wert(werte, "--brand");
  auftrag_.schildtyp = wert(werte, "--type");
  auftrag_.kopfzeile = werte.count("--kopfzeile") > 0;
  if (werte.count("--spalten")) {
    // Without --spalten the field stays as it is; a value that cannot be read ends the call and is
    // quoted back.
    auftrag_.spalten = editor::leseSpaltenangabe(wert(werte, "--spalten"));
    if (!auftrag_.spalten) return text(tn::SpaltenangabeUngueltig, wert(werte, "--spalten"));
  }
  return std::nullopt;
}

int Listenaufruf::ausfuehren(int argc, char** argv, editor::Anwendungszustand& app) {
  const std::future<void> schluessel = bereiteSchilderlaufVor(app);
  // Nothing is drawn: neither a platform nor fonts are needed.
  QCoreApplication qt(argc, argv);
  const editor::Listenergebnis ergebnis = editor::importiereListe(auftrag_, app);
  if (!ergebnis.ok) {
    Fehlerausgabe::schreibe(ergebnis.meldung);
    return 1;
  }
  // Which encoding a text list was read in; damaged bytes are a problem worth naming.
  if (ergebnis.ersetzt) Fehlerausgabe::schreibe(ergebnis.kodierung);
  else if (!ergebnis.kodierung.isEmpty()) ausgeben(ergebnis.kodierung);
  // Only exactly 1 takes the singular sentence; 0 or 2 goes into the plural one as a number.
  ausgeben(ergebnis.schilder == 1
               ? platform::zeichenkette(tn::EinSchildGespeichert)
               : platform::zeichenkette(tn::SchilderGespeichert, QString::number(ergebnis.schilder)));
  return 0;
}

}  // namespace varnelo::app
