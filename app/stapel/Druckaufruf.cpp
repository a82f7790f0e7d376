#include "app/stapel/Druckaufruf.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include "app/stapel/Laufzeitordner.h"
#include "app/stapel/Stapelausgabe.h"
#include "editor/model/Anwendungszustand.h"
#include "printing/model/Codehinweise.h"

namespace varnelo::app {

std::vector<Aufrufoption> Druckaufruf::optionen() const {
  return {{.name = "--print-pdf", .pfad = true},
          {.name = "--brand"},
          {.name = "--type"},
          {.name = "--start"},
          {.name = "--search"}};
}

std::optional<QString> Druckaufruf::pruefe(const Aufrufwerte& werte) {
  if (auto fehlt = fehlendeOption(werte, {"--print-pdf", "--brand", "--type"})) return fehlt;
  if (auto fremd = fremdeOption(werte)) return fremd;
  auftrag_.pdfDatei = wert(werte, "--print-pdf");
  auftrag_.marke = wert(werte, "--brand");
  auftrag_.schildtyp = wert(werte, "--type");
  auftrag_.suche = wert(werte, "--search");
  // Checked against the sheet once it is known.
  if (werte.count("--start")) auftrag_.start = wert(werte, "--start");
  return std::nullopt;
}

int Druckaufruf::ausfuehren(int argc, char** argv, editor::Anwendungszustand& app) {
  // The programs beside this one are as much the program as its own file.
  for (const char* datei : {VARNELO_PROGRAMMDATEI, VARNELO_STARTDATEI})
    auftrag_.programme.push_back(app.programmOrdner + datei);
  const std::future<void> schluessel = bereiteSchilderlaufVor(app);
  // Nothing is shown, so no display is needed either.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Laufzeitordner laufzeit;
  QGuiApplication qt(argc, argv);
  laufzeit.entfernen();
  // Meanwhile the font list is read, which the first text on the sheet needs anyway.
  QFontDatabase::families();

  const printing::Stapelergebnis ergebnis = druckeStapel(auftrag_, app);
  if (!ergebnis.ok) {
    Fehlerausgabe::schreibe(ergebnis.meldung);
    return 1;
  }
  // The file is written; the labels whose codes were left blank are named all the same.
  if (!ergebnis.hinweise.empty()) Fehlerausgabe::schreibe(printing::codeHinweisMeldung(ergebnis.hinweise));
  return 0;
}

}  // namespace varnelo::app
