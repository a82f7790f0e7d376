/*
 * Maps the bounds of name ranges to places in the tab order, steps through that order and writes
 * places as text. Both kinds of bound go through one parser and differ only in the padding letter.
 * A place stores an index into the group list, so the position of a group in that list is its rank
 * when places are compared.
 */
#include "Namensfolge.h"

#include <vector>

namespace varnelo::daten::test {
namespace {

const std::vector<std::string>& gruppen() {
  static const std::vector<std::string> g = {"A", "B", "C", "D", "E", "F",   "G",  "H", "I", "J", "K", "L", "M", "N",
                                             "O", "P", "Q", "R", "S", "Sch", "St", "T", "U", "V", "W", "X", "Y", "Z"};
  return g;
}

// Places of S whose name begins with Sch or St belong to those groups.
bool gehoertZuAndererGruppe(const Stelle& s) {
  return gruppen()[s.gruppe] == "S" && (s.rest[0] == 't' || s.rest == "ch");
}

std::optional<Stelle> stelle(const std::string& roh, char fuellung) {
  std::string text = roh;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  int beste = -1;
  // The longest matching group wins: Schm begins with both S and Sch, and becomes Sch with the
  // rest m.
  for (int i = 0; i < static_cast<int>(gruppen().size()); ++i)
    if (text.rfind(gruppen()[i], 0) == 0 && (beste < 0 || gruppen()[i].size() > gruppen()[beste].size())) beste = i;
  if (beste < 0) return std::nullopt;
  std::string rest = text.substr(gruppen()[beste].size());
  if (rest.size() > 2) return std::nullopt;
  for (char c : rest)
    if (c < 'a' || c > 'z') return std::nullopt;
  rest.resize(2, fuellung);
  Stelle s{beste, rest};
  if (gehoertZuAndererGruppe(s)) return std::nullopt;
  return s;
}

}  // namespace

std::optional<Stelle> anfangVon(const std::string& von) { return stelle(von, 'a'); }
std::optional<Stelle> endeVon(const std::string& bis) { return stelle(bis, 'z'); }

// Counts the two letters up like digits, with z carrying over: Alz goes to Ama, Azz to Baa. Places
// that belong to Sch or St are passed over, so Scg is followed by Sci and Ssz by Sua.
std::optional<Stelle> nachfolger(Stelle s) {
  do {
    if (s.rest[1] < 'z') {
      ++s.rest[1];
    } else if (s.rest[0] < 'z') {
      ++s.rest[0];
      s.rest[1] = 'a';
    } else if (s.gruppe + 1 < static_cast<int>(gruppen().size())) {
      s = {s.gruppe + 1, "aa"};
    } else {
      return std::nullopt;
    }
  } while (gehoertZuAndererGruppe(s));
  return s;
}

Stelle erste() { return {0, "aa"}; }
Stelle letzte() { return {static_cast<int>(gruppen().size()) - 1, "zz"}; }
std::string alsText(const Stelle& s) { return gruppen()[s.gruppe] + s.rest; }

}  // namespace varnelo::daten::test
