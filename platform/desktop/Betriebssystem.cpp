/*
 * Finds a printable system name by reading the key=value lines of os-release into a map and
 * choosing from it at the end, so the order of the lines doesn't matter.
 */
#include "platform/desktop/Betriebssystem.h"

#include <fstream>
#include <map>

namespace varnelo::platform {
namespace {

// os-release values may be quoted with " or ' and escape with a backslash.
std::string wert(std::string roh) {
  if (roh.size() >= 2 && (roh.front() == '"' || roh.front() == '\'') && roh.back() == roh.front())
    roh = roh.substr(1, roh.size() - 2);
  std::string aus;
  for (std::size_t i = 0; i < roh.size(); ++i) {
    // The backslash is dropped and the next character taken literally, so a\$b becomes a$b; a
    // backslash at the very end is kept.
    if (roh[i] == '\\' && i + 1 < roh.size()) ++i;
    aus += roh[i];
  }
  return aus;
}

}  // namespace

std::string betriebssystemName(const std::string& osRelease) {
  std::ifstream ein(osRelease);
  // Also applies when the caller names a file that can't be opened. If this fails too, the loop
  // reads nothing and the result is "Linux".
  if (!ein) ein.open("/usr/lib/os-release");
  std::map<std::string, std::string> felder;
  for (std::string zeile; std::getline(ein, zeile);) {
    const auto gleich = zeile.find('=');
    if (zeile.empty() || zeile[0] == '#' || gleich == std::string::npos) continue;
    felder[zeile.substr(0, gleich)] = wert(zeile.substr(gleich + 1));
  }
  if (!felder["PRETTY_NAME"].empty()) return felder["PRETTY_NAME"];
  std::string name = felder["NAME"].empty() ? "Linux" : felder["NAME"];
  if (!felder["VERSION"].empty()) name += " " + felder["VERSION"];
  return name;
}

}  // namespace varnelo::platform
