#pragma once
// The order in which register tabs divide family names: the letters A to Z, with Sch and St
// as initial groups of their own after the other S names. A bound such as "Bea" or "Schm" is
// a place in that order; a range's Von names its first place (padded with "a"), its Bis its
// last (padded with "z"): "Bo" starts at Boa, "Bn" ends at Bnz.
#include <optional>
#include <ostream>
#include <string>

namespace varnelo::daten::test {

struct Stelle {
  int gruppe = 0;    // index in A .. S, Sch, St, .. Z
  std::string rest;  // the two letters after the group
  auto operator<=>(const Stelle&) const = default;
};

std::optional<Stelle> anfangVon(const std::string& von);
std::optional<Stelle> endeVon(const std::string& bis);
// The next place; nothing after Zzz.
std::optional<Stelle> nachfolger(Stelle s);
Stelle erste();
Stelle letzte();
std::string alsText(const Stelle& s);
inline void PrintTo(const Stelle& s, std::ostream* aus) { *aus << alsText(s); }

}  // namespace varnelo::daten::test
