#include "Zahlen.h"

#include <charconv>
#include <limits>

namespace varnelo::platform {
namespace {

std::string_view ohneFuehrendeLeerzeichen(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  return text.substr(i);
}

// Takes one optional sign. from_chars accepts a minus itself, so a second sign ("--5", "-+5")
// must end the number here, as atoi/atof end it: such a text reads as 0.
bool vorzeichen(std::string_view& text, bool& negativ) {
  negativ = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negativ = text[0] == '-';
    text.remove_prefix(1);
  }
  return text.empty() || (text[0] != '+' && text[0] != '-');
}

}  // namespace

long leseGanzzahl(std::string_view text) {
  text = ohneFuehrendeLeerzeichen(text);
  bool negativ = false;
  if (!vorzeichen(text, negativ)) return 0;
  long wert = 0;
  // from_chars stops at the first non-digit, which is exactly the atoi prefix rule.
  auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (fehler == std::errc::result_out_of_range)
    return negativ ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
  if (fehler != std::errc()) return 0;
  return negativ ? -wert : wert;
}

double leseKommazahl(std::string_view text) {
  text = ohneFuehrendeLeerzeichen(text);
  bool negativ = false;
  if (!vorzeichen(text, negativ)) return 0;
  double wert = 0;
  auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert, std::chars_format::general);
  if (fehler != std::errc() && fehler != std::errc::result_out_of_range) return 0;
  return negativ ? -wert : wert;
}

std::string schreibeGanzzahl(long wert) {
  char puffer[24];
  auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
  return std::string(puffer, ende);
}

std::string schreibeMass(double wert) {
  char puffer[64];
  auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 1);
  std::string text(puffer, ende);
  if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
  return text;
}

}  // namespace varnelo::platform
