// The module's side of Servermodul.h: its functions in one table, the only name the program
// asks the loader for.
#include "storage/Serverablage.h"
#include "storage/Servermodul.h"

#include <utility>

namespace varnelo::storage {
namespace {

// The caller owns the returned object; servermodul::erzeugeAblage() puts it into a unique_ptr.
Archivablage* erzeugeAblage(const std::string& verbindung, const std::string& datenVerzeichnis) {
  return new Serverablage(verbindung, datenVerzeichnis);
}

void setzeDatenVerzeichnisDerAblage(Archivablage& ablage, const std::string& ordner) {
  static_cast<Serverablage&>(ablage).setzeDatenVerzeichnis(ordner);
}

void setzeWarteanzeigeFuer(Warteanzeige anzeige, std::thread::id faden) {
  setzeWarteanzeige(std::move(anzeige), faden);
}

std::vector<Umzugsposten> aufServer(const std::string& datenVerzeichnis, const std::string& verbindung,
                                    const std::function<void(const Umzugsposten&)>& je) {
  return archivAufServer(datenVerzeichnis, verbindung, je);
}

std::vector<Umzugsposten> inDateien(const std::string& datenVerzeichnis, const std::string& verbindung,
                                    const std::function<void(const Umzugsposten&)>& je) {
  return archivInDateien(datenVerzeichnis, verbindung, je);
}

}  // namespace
}  // namespace varnelo::storage

// extern "C" keeps the name unmangled, so that dlsym() finds it under exactly this text; the
// default visibility exports it even if the library hides its other symbols.
extern "C" __attribute__((visibility("default"))) const varnelo::storage::Serverzugang* varnelo_serverzugang() {
  using namespace varnelo::storage;
  // The entries must follow the member order of Serverzugang. The two moves at the end have the
  // same type, so swapping them would still compile. Being static, the table outlives the call,
  // and the program keeps its address.
  static const Serverzugang zugang{erzeugeAblage,
                                   setzeDatenVerzeichnisDerAblage,
                                   setzeWarteanzeigeFuer,
                                   verweigereVerbindung,
                                   nenntPasswort,
                                   passwortmeldung,
                                   pruefeArchivserver,
                                   schliesseRuhendeVerbindungen,
                                   trenneServer,
                                   serverfristen,
                                   aufServer,
                                   inDateien};
  return &zugang;
}
