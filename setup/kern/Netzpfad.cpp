#include "Netzpfad.h"

#include <algorithm>

#include "platform/desktop/Netzlaufwerk.h"

namespace varnelo::setup {

namespace {

std::string ohneTrenner(std::string pfad) {
  while (pfad.size() > 1 && pfad.back() == '/') pfad.pop_back();
  return pfad;
}

// "\\computer\share", then the rest of a folder below the share's folder ("a/b" -> "\a\b").
std::string unc(const std::string& computer, const std::string& freigabe, std::string rest) {
  std::replace(rest.begin(), rest.end(), '/', '\\');
  std::string ergebnis = "\\\\" + computer + "\\" + freigabe;
  if (!rest.empty()) ergebnis += "\\" + rest;
  return ergebnis;
}

using Ergebnis = Netzzuordnung::Ergebnis;

// A folder below the network root: "<root>/computer/share/rest".
Netzzuordnung ausEingebundenerFreigabe(const std::string& ordner) {
  const std::string innen = ohneTrenner(ordner.substr(platform::netzwerkWurzel().size()));
  const std::size_t nachComputer = innen.find('/');
  if (nachComputer == std::string::npos || nachComputer == 0) return {Ergebnis::keineFreigabe, {}};
  const std::size_t nachFreigabe = innen.find('/', nachComputer + 1);
  const std::string computer = innen.substr(0, nachComputer);
  const std::string freigabe = innen.substr(nachComputer + 1, nachFreigabe - nachComputer - 1);
  const std::string rest = nachFreigabe == std::string::npos ? std::string() : innen.substr(nachFreigabe + 1);
  return {Ergebnis::gefunden, unc(computer, freigabe, rest)};
}

}  // namespace

Netzzuordnung netzpfad(const std::string& ordner, const std::optional<std::string>& computer,
                       const std::vector<platform::Freigabe>& freigaben) {
  if (ordner.rfind("\\\\", 0) == 0) return {Ergebnis::gefunden, ordner};
  if (platform::istNetzpfad(ordner)) return ausEingebundenerFreigabe(ordner);
  if (!computer) return {Ergebnis::keinComputername, {}};
  const std::string gewaehlt = ohneTrenner(ordner);
  for (const platform::Freigabe& freigabe : freigaben) {
    // The root folder "/" is this system's whole drive; any other share needs a folder name.
    if (freigabe.pfad.empty() || freigabe.pfad[0] != '/') continue;
    const std::string pfad = ohneTrenner(freigabe.pfad);
    if (gewaehlt == pfad) return {Ergebnis::gefunden, unc(*computer, freigabe.name, {})};
    const std::string oben = pfad == "/" ? pfad : pfad + "/";
    if (gewaehlt.compare(0, oben.size(), oben) == 0)
      return {Ergebnis::gefunden, unc(*computer, freigabe.name, gewaehlt.substr(oben.size()))};
  }
  return {Ergebnis::keineFreigabe, {}};
}

}  // namespace varnelo::setup
