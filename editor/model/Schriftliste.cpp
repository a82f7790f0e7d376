#include "editor/model/Schriftliste.h"

#include <QString>
#include <vector>

#include "platform/kern/Zahlen.h"

namespace varnelo::editor {
namespace {

constexpr int maxNamenLaenge = 31;

std::vector<std::string> teile(const std::string& text) {
  std::vector<std::string> ergebnis;
  std::size_t anfang = 0;
  for (;;) {
    std::size_t ende = text.find(';', anfang);
    if (ende == std::string::npos) break;
    ergebnis.push_back(text.substr(anfang, ende - anfang));
    anfang = ende + 1;
  }
  // Behind the last semicolon of a complete list stands only the closing blank; anything
  // else there is a last, unterminated part.
  std::string rest = text.substr(anfang);
  if (rest.find_first_not_of(' ') != std::string::npos) ergebnis.push_back(rest);
  return ergebnis;
}

}  // namespace

std::string schriftlisteSchreiben(const platform::Schriftbeschreibung& schrift, long farbe) {
  std::string text = schrift.name;
  for (long wert : {farbe, schrift.hoehe, schrift.gewicht, long(schrift.kursiv), long(schrift.unterstrichen),
                    long(schrift.durchgestrichen), long(schrift.zeichensatz)}) {
    text += ';';
    text += platform::schreibeGanzzahl(static_cast<int>(wert));
  }
  text += "; ";
  return text;
}

void schriftlisteLesen(const std::string& text, platform::Schriftbeschreibung& schrift, long& farbe) {
  if (text.empty()) return;
  std::vector<std::string> t = teile(text);
  schrift.breite = schrift.escapement = schrift.orientierung = 0;
  schrift.ausgabePraezision = schrift.clipPraezision = schrift.qualitaet = 0;
  schrift.abstandUndFamilie = 0;
  auto zahl = [&](std::size_t i, auto& ziel) {
    if (i < t.size()) ziel = static_cast<std::remove_reference_t<decltype(ziel)>>(platform::leseGanzzahl(t[i]));
  };
  if (!t.empty()) schrift.name = QString::fromStdString(t[0]).left(maxNamenLaenge).toStdString();
  zahl(1, farbe);
  zahl(2, schrift.hoehe);
  zahl(3, schrift.gewicht);
  zahl(4, schrift.kursiv);
  zahl(5, schrift.unterstrichen);
  zahl(6, schrift.durchgestrichen);
  zahl(7, schrift.zeichensatz);
}

}  // namespace varnelo::editor
