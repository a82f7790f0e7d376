/*
 * Converts group names between a vector, numbered ini keys and one semicolon text. Reader and
 * writer share the section name and keys that count from 1, while the vector counts from 0.
 */
#include "archive/model/Gruppenliste.h"

#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"

namespace varnelo::archive {
namespace {

constexpr const char* abschnitt = "Eintrag";

}  // namespace

std::string gruppenDatei(const std::string& datenVerzeichnis) {
  return platform::findeOhneGrossKlein(datenVerzeichnis + "Gruppen.ini");
}

std::vector<std::string> leseGruppendatei(const std::string& datei) {
  std::vector<std::string> namen;
  // The stored count decides how far to read: after a list shrinks from 5 names to 3, the leftover
  // keys 4 and 5 are ignored. A missing key within the count gives an empty name.
  const long anzahl = platform::iniLesenZahl(abschnitt, "Anzahl", 0, datei);
  for (long i = 1; i <= anzahl; ++i)
    namen.push_back(platform::iniLesen(abschnitt, std::to_string(i), "", platform::iniPuffer, datei));
  return namen;
}

bool schreibeGruppendatei(const std::string& datei, const std::vector<std::string>& namen) {
  std::vector<std::pair<std::string, std::string>> werte;
  werte.emplace_back("Anzahl", std::to_string(namen.size()));
  for (std::size_t i = 0; i < namen.size(); ++i) werte.emplace_back(std::to_string(i + 1), namen[i]);
  return platform::iniSchreiben(abschnitt, werte, datei);
}

std::vector<std::string> teileGruppentext(const std::string& text) {
  std::vector<std::string> namen;
  std::size_t anfang = 0;
  // An empty entry ends the loop too: "A;;B;" gives only A, and "A;B" gives A because B has no
  // closing semicolon.
  while (anfang < text.size() && text[anfang] != ';') {
    const std::size_t ende = text.find(';', anfang);
    if (ende == std::string::npos) break;
    namen.push_back(text.substr(anfang, ende - anfang));
    anfang = ende + 1;
  }
  return namen;
}

std::string gruppentext(const std::vector<std::string>& namen) {
  std::string text;
  for (const std::string& n : namen) text += n + ";";
  return text;
}

}  // namespace varnelo::archive
