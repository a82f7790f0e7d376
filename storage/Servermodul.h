#pragma once
// The archive on a PostgreSQL server (Serverablage.h, Serververbindung.h, Archivumzug.h, with
// libpqxx and libpq) is a library of its own, libvarnelo_serverablage.so, loaded the first time a
// data directory names a server: a run that keeps its archive in the files never loads libpq and
// its chain. The program reaches the module through these calls; the module hands out its
// functions in one table (Serverzugang), its side is Servermoduleingang.cpp.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "storage/Archivablage.h"
#include "storage/Archivumzug.h"
#include "storage/Serverfristen.h"
#include "storage/Serververbindung.h"

namespace varnelo::storage {

// The module's functions, by the names of Serververbindung.h and Archivumzug.h.
struct Serverzugang {
  Archivablage* (*erzeugeAblage)(const std::string& verbindung, const std::string& datenVerzeichnis);
  void (*setzeDatenVerzeichnis)(Archivablage& ablage, const std::string& ordner);
  void (*setzeWarteanzeige)(Warteanzeige anzeige, std::thread::id faden);
  void (*verweigereVerbindung)(const std::string& verbindung, const std::string& meldung);
  bool (*nenntPasswort)(const std::string& verbindung);
  std::string (*passwortmeldung)();
  std::string (*pruefeArchivserver)(const std::string& verbindung);
  void (*schliesseRuhendeVerbindungen)(std::chrono::seconds ruhe);
  void (*trenneServer)();
  Serverfristen (*serverfristen)();
  std::vector<Umzugsposten> (*archivAufServer)(const std::string& datenVerzeichnis, const std::string& verbindung,
                                               const std::function<void(const Umzugsposten&)>& je);
  std::vector<Umzugsposten> (*archivInDateien)(const std::string& datenVerzeichnis, const std::string& verbindung,
                                               const std::function<void(const Umzugsposten&)>& je);
};

namespace servermodul {

// The module's table, loaded on the first call; nullptr when it cannot be loaded (said once, in
// German, naming the module's file).
const Serverzugang* zugang();
// True once the module is loaded: calls that only tidy up kept connections load nothing.
bool geladen();

// The home of the archive on that server. Without the module, a home whose every operation
// fails with the German text of the missing module: the labels must not go into the files
// while the data directory names a server, where the other workstations never look.
std::unique_ptr<Archivablage> erzeugeAblage(const std::string& verbindung, const std::string& datenVerzeichnis);
void setzeDatenVerzeichnis(Archivablage& ablage, const std::string& ordner);

// As in Serververbindung.h. The wait display is kept until the module is loaded; closing kept
// connections needs none loaded; an empty connection string names no password. Without the
// module the check and the moves throw Datenbankfehler with the text of the missing module.
void setzeWarteanzeige(Warteanzeige anzeige);
void verweigereVerbindung(const std::string& verbindung, const std::string& meldung);
bool nenntPasswort(const std::string& verbindung);
std::string passwortmeldung();
std::string pruefeArchivserver(const std::string& verbindung);
void schliesseRuhendeVerbindungen(std::chrono::seconds ruhe);
void trenneServer();
Serverfristen serverfristen();
std::vector<Umzugsposten> archivAufServer(const std::string& datenVerzeichnis, const std::string& verbindung,
                                          const std::function<void(const Umzugsposten&)>& je = {});
std::vector<Umzugsposten> archivInDateien(const std::string& datenVerzeichnis, const std::string& verbindung,
                                          const std::function<void(const Umzugsposten&)>& je = {});

}  // namespace servermodul
}  // namespace varnelo::storage
