#include "storage/Archivablage.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/kern/Pfade.h"
#include "storage/Servermodul.h"

namespace varnelo::storage {
namespace {

struct Ort {
  std::mutex sperre;
  std::string datenVerzeichnis;
  std::string verbindung;
  std::unique_ptr<Archivablage> server;  // from the module of Servermodul.h
};

Ort& ort() {
  static Ort o;
  return o;
}

}  // namespace

void setzeArchivserver(const std::string& datenVerzeichnis, const std::string& verbindung) {
  Ort& o = ort();
  std::lock_guard<std::mutex> g(o.sperre);
  o.datenVerzeichnis = datenVerzeichnis.empty() ? std::string() : platform::mitTrenner(datenVerzeichnis);
  if (verbindung != o.verbindung || !o.server) {
    o.verbindung = verbindung;
    o.server = verbindung.empty() ? nullptr : servermodul::erzeugeAblage(verbindung, o.datenVerzeichnis);
  }
  if (o.server) servermodul::setzeDatenVerzeichnis(*o.server, o.datenVerzeichnis);
}

const std::string& archivserver() { return ort().verbindung; }

Archivablage* serverablage() { return ort().server.get(); }

std::string archivschluessel(const std::string& datenVerzeichnis, const std::string& datei) {
  if (datenVerzeichnis.empty()) return {};
  // Letter case does not count in the data directory (a copy from another system may spell a
  // brand folder otherwise); only ASCII letters are folded, the same on every workstation.
  auto klein = [](std::string t) {
    std::replace(t.begin(), t.end(), '\\', '/');
    for (char& c : t)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return t;
  };
  const std::string basis = klein(platform::mitTrenner(datenVerzeichnis));
  const std::string pfad = klein(datei);
  if (pfad.size() <= basis.size() || pfad.compare(0, basis.size(), basis) != 0) return {};
  const std::string rest = pfad.substr(basis.size());
  if (rest.find("..") != std::string::npos || rest.find("//") != std::string::npos) return {};
  const std::string name = rest.substr(rest.rfind('/') == std::string::npos ? 0 : rest.rfind('/') + 1);
  if (name.rfind("d_", 0) != 0 && name.rfind("v_", 0) != 0 && rest != "register.mdb") return {};
  return rest;
}

Archivablage& archivablage(const std::string& datei) {
  Ort& o = ort();
  if (o.server && !archivschluessel(o.datenVerzeichnis, datei).empty()) return *o.server;
  return dateiablage();
}

std::vector<GespeicherteZeile> Zeilenablage::leseArchivzeilen(const std::string& datei, int felder) {
  std::vector<GespeicherteZeile> zeilen;
  durchlaufeArchivzeilen(datei, felder, [&](GespeicherteZeile&& z) {
    zeilen.push_back(std::move(z));
    return true;
  });
  return zeilen;
}

}  // namespace varnelo::storage
