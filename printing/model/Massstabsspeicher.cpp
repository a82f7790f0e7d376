/*
 * Reads and writes each printer's two scale percentages in an INI file next to the offset store.
 * Reading and writing both shorten the printer name through abschnitt, so they meet in the same
 * section. Texts read back pass through leseProzent, and each axis falls back to 100 by itself.
 */
#include "printing/model/Massstabsspeicher.h"

#include <charconv>

#include "platform/kern/Ini.h"
#include "platform/kern/Zahlen.h"
#include "printing/model/Justierungsspeicher.h"

namespace varnelo::printing {
namespace {

constexpr const char* dateiname = "drgbskal.ini";

// The section of a printer: the name as "drgb.lib" keeps it.
std::string abschnitt(const std::string& drucker) { return Justierungsspeicher::gekuerzterName(drucker); }

}  // namespace

// The slash stays with the folder part; a path without one gives the bare file name, relative like
// the path itself.
std::string Massstabsspeicher::datei(const std::string& justierungsDatei) {
  const std::size_t trenner = justierungsDatei.find_last_of('/');
  return (trenner == std::string::npos ? std::string() : justierungsDatei.substr(0, trenner + 1)) + dateiname;
}

std::optional<double> Massstabsspeicher::leseProzent(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  double wert = 0;
  // Fixed notation only: "1e2" or "inf" are nothing a user writes for a percentage.
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert, std::chars_format::fixed);
  // The number must reach the end of the text: "99,6" stops at the comma and is refused, not read
  // as 99.
  if (fehler != std::errc() || ende != text.data() + text.size() || !imBereich(wert)) return std::nullopt;
  return wert;
}

Massstabsprozent Massstabsspeicher::lese(const std::string& datei, const std::string& drucker) {
  auto achse = [&](const char* schluessel) {
    return leseProzent(platform::iniLesen(abschnitt(drucker), schluessel, "", platform::iniPuffer, datei))
        .value_or(100);
  };
  return {achse("X"), achse("Y")};
}

// The range is not checked here: 80 would be handed on for writing, but leseProzent refuses it.
bool Massstabsspeicher::schreibe(const std::string& datei, const std::string& drucker, const Massstabsprozent& p) {
  return platform::iniSchreiben(abschnitt(drucker),
                                {{"X", platform::schreibeMass(p.x)}, {"Y", platform::schreibeMass(p.y)}}, datei);
}

}  // namespace varnelo::printing
