#pragma once
// Where the archive of a data directory lives: in its files (the "D_" and "V_" databases and
// register.mdb, Dateiablage.h) or on a PostgreSQL server named in the installation file
// (Serverablage.h). Both homes answer the same operations with the same row positions,
// identities and results. A caller asks for the home of its file once and calls it:
//   storage::archivablage(archiv).schreibeAufkleber(archiv, zeilen);
#include <string>

#include "storage/Registerablage.h"
#include "storage/Vorlagenablage.h"
#include "storage/Zeilenablage.h"

namespace varnelo::storage {

// One home: its stored labels, its templates and groups, its register series.
class Archivablage : public Zeilenablage, public Vorlagenablage, public Registerablage {};

// The files themselves.
Archivablage& dateiablage();

// The archive files of the data directory go to the server of this libpq connection string
// from now on; an empty string keeps them in the files. Set at start-up from the installation
// file, and by the data directory dialog.
void setzeArchivserver(const std::string& datenVerzeichnis, const std::string& verbindung);
const std::string& archivserver();

// The home of the archive, template or register file: the server for a file of the data
// directory while one is set, else the files.
Archivablage& archivablage(const std::string& datei);
// The home of the data directory's archive on a server (nullptr: the files).
Archivablage* serverablage();

// Which archive a file of the data directory names on the server: its path below the data
// directory, with "/" and in lower case, so that every workstation names it alike. Empty for a
// file that is not an archive, template or register database of the data directory.
std::string archivschluessel(const std::string& datenVerzeichnis, const std::string& datei);

}  // namespace varnelo::storage
