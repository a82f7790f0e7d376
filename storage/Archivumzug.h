#pragma once
// Moving the archive of a data directory between its files and a server: every archive ("D_")
// and template ("V_") database below the data directory, and the register series of
// register.mdb. Each label type (its D_ and V_ file) moves in one transaction; the rows of the
// files stay as they are when copying to the server.
#include <functional>
#include <string>
#include <vector>

namespace varnelo::storage {

struct Umzugsposten {
  std::string name;   // the label type ("Kestra/Ordner_breit.mdb") or "register.mdb"
  int kopiert = 0;    // labels or series copied
  int vorlagen = 0;   // templates copied
  int vorhanden = 0;  // already there from an earlier run, not copied again
};

// Copies into the server what it does not hold yet: a row copied once is known by its file's
// number and its rowid there and never copied twice, whichever data directory moves; a file
// without a number gets one first (the only write to the files).
std::vector<Umzugsposten> archivAufServer(const std::string& datenVerzeichnis, const std::string& verbindung,
                                          const std::function<void(const Umzugsposten&)>& je = {});

// Makes the files a copy of the server's archive (a backup the program opens without a
// server): each server row is written into its file row (a new one behind the others when the
// file has none), rows whose label the server deleted go, and a label only the file holds
// stays. A role that may not write on the server is refused before any file changes.
std::vector<Umzugsposten> archivInDateien(const std::string& datenVerzeichnis, const std::string& verbindung,
                                          const std::function<void(const Umzugsposten&)>& je = {});

}  // namespace varnelo::storage
