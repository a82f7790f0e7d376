#include "editor/model/Schriftliste.h"

#include <QString>
#include <algorithm>
#include <string_view>

#include "platform/kern/Zahlen.h"

namespace varnelo::editor {
namespace {

constexpr int maxNamenLaenge = 31;

// Calls `teil` with each part and its number. Behind the last semicolon of a complete list
// stands only the closing blank; anything else there is a last, unterminated part. Every
// field of every stored label carries a list, so the parts are views, not copies.
template <typename Teil>
void teile(std::string_view text, Teil teil) {
  std::size_t anfang = 0, nummer = 0;
  for (;;) {
    const std::size_t ende = text.find(';', anfang);
    if (ende == std::string_view::npos) break;
    teil(nummer++, text.substr(anfang, ende - anfang));
    anfang = ende + 1;
  }
  const std::string_view rest = text.substr(anfang);
  if (rest.find_first_not_of(' ') != std::string_view::npos) teil(nummer, rest);
}

// The name as the font dialog keeps it: at most that many UTF-16 characters.
std::string gekuerzterName(std::string_view name) {
  const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return std::string(name.substr(0, maxNamenLaenge));
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).left(maxNamenLaenge).toStdString();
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
  schrift.breite = schrift.escapement = schrift.orientierung = 0;
  schrift.ausgabePraezision = schrift.clipPraezision = schrift.qualitaet = 0;
  schrift.abstandUndFamilie = 0;
  auto zahl = [](std::string_view t, auto& ziel) {
    ziel = static_cast<std::remove_reference_t<decltype(ziel)>>(platform::leseGanzzahl(t));
  };
  teile(text, [&](std::size_t nummer, std::string_view t) {
    switch (nummer) {
      case 0:
        schrift.name = gekuerzterName(t);
        break;
      case 1:
        zahl(t, farbe);
        break;
      case 2:
        zahl(t, schrift.hoehe);
        break;
      case 3:
        zahl(t, schrift.gewicht);
        break;
      case 4:
        zahl(t, schrift.kursiv);
        break;
      case 5:
        zahl(t, schrift.unterstrichen);
        break;
      case 6:
        zahl(t, schrift.durchgestrichen);
        break;
      case 7:
        zahl(t, schrift.zeichensatz);
        break;
      default:
        break;
    }
  });
}

}  // namespace varnelo::editor
