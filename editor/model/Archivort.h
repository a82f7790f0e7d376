#pragma once
// Where the archive of a data directory lives: the data directory's own "inst.ini" may name a
// server ([Archiv] Server); every workstation that uses the directory then finds the same
// archive, and none can store into the files by mistake while the others use the server.
#include <string>

namespace varnelo::editor {

// The installation file of the data directory (found without regard to letter case).
std::string archivortDatei(const std::string& datenVerzeichnis);
// The connection string named there; empty: the files.
std::string archivserverVon(const std::string& datenVerzeichnis);
// Points the archive operations at the home the data directory names.
void archivortSetzen(const std::string& datenVerzeichnis);

}  // namespace varnelo::editor
