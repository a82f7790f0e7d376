// Second process of the lock tests: holds a database open in the given mode until its
// standard input closes. Prints "offen" once the file is open, or "fehler <text>".
// Mode "schreibversuch" instead tries at once to start writing and prints "frei" or "gesperrt".
#include <sqlite3.h>

#include <iostream>
#include <string>

#include "storage/Datenbank.h"

int main(int argc, char** argv) {
  using varnelo::storage::Oeffnungsmodus;
  if (argc != 3) return 2;
  const std::string art = argv[2];
  const Oeffnungsmodus modus = art == "exklusiv" ? Oeffnungsmodus::Exklusiv
                               : art == "lesen"  ? Oeffnungsmodus::GeteiltLesen
                                                 : Oeffnungsmodus::GeteiltSchreiben;
  try {
    varnelo::storage::Datenbank db(argv[1], modus);
    if (art == "schreibversuch") {
      sqlite3_busy_timeout(db.handle(), 0);
      const bool frei = sqlite3_exec(db.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
      std::cout << (frei ? "frei" : "gesperrt") << std::endl;
      return 0;
    }
    std::cout << "offen" << std::endl;
    std::string rest;
    while (std::getline(std::cin, rest)) {
    }
    return 0;
  } catch (const varnelo::storage::Datenbankfehler& f) {
    std::cout << "fehler " << f.what() << std::endl;
    return 1;
  }
}
