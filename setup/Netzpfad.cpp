/*
 * Turns a local folder into a network path by finding the first share in the list that is the
 * folder itself or lies above it. A folder that is a network path already skips the search, and
 * both ways end in alsOrtspfad, which gives the form to open.
 */
#include "Netzpfad.h"

#include <algorithm>

#include "platform/Netzlaufwerk.h"

namespace varnelo::setup {

namespace {

std::string ohneTrenner(std::string pfad) {
  while (pfad.size() > 1 && pfad.back() == '/') pfad.pop_back();
  return pfad;
}

}  // namespace

std::optional<std::string> netzpfad(const std::string& ordner, const std::optional<std::string>& computer,
                                    const std::vector<Freigabe>& freigaben) {
  if (istNetzpfad(ordner)) return alsOrtspfad(ordner, computer, freigaben);
  if (!computer) return std::nullopt;
  const std::string gewaehlt = ohneTrenner(ordner);
  std::string name;
  std::string rest;
  for (const Freigabe& freigabe : freigaben) {
    // The root folder "/" is this system's whole drive; any other share needs a folder name.
    if (freigabe.pfad.empty() || freigabe.pfad[0] != '/') continue;
    const std::string pfad = ohneTrenner(freigabe.pfad);
    if (gewaehlt == pfad) {
      name = freigabe.name;
      break;
    }
    // The added slash keeps "/srv/daten" from matching "/srv/daten2". With share "D" on that
    // folder and computer "PC", "/srv/daten/a/b" leaves the rest "a/b" and becomes "\\PC\D\a\b".
    const std::string oben = pfad == "/" ? pfad : pfad + "/";
    if (gewaehlt.compare(0, oben.size(), oben) == 0) {
      name = freigabe.name;
      rest = gewaehlt.substr(oben.size());
      break;
    }
  }
  std::replace(rest.begin(), rest.end(), '/', '\\');
  std::string ergebnis = "\\\\" + *computer + "\\" + name;
  if (!rest.empty()) ergebnis += "\\" + rest;
  return alsOrtspfad(ergebnis, computer, freigaben);
}

}  // namespace varnelo::setup
