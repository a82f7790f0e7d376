#pragma once
// A program folder installed by the system's package manager (below /usr) is never written:
// the files the label program keeps beside itself in a program folder of its own (the
// installation file "inst.ini", the help folder file "User.ini") live in the user's
// configuration folder instead, and the data directory it offers first is the user's own,
// made from the installed data as its template. The package marks its program folder with
// the file named here; every other program folder behaves as it always has. The package keeps
// its data apart from its programs (below /usr/share, the marker names the folder).
#include <string>

namespace varnelo::platform {

inline constexpr const char* paketKennzeichen = "Paket.ini";

// True when programmOrdner (ending with "/") holds the package's marker file.
bool istPaketinstallation(const std::string& programmOrdner);

// $XDG_CONFIG_HOME/Varnelo/ and $XDG_DATA_HOME/Varnelo/DATA/ of the user.
std::string benutzerKonfigurationsOrdner();
std::string benutzerDatenVerzeichnis();
// Creates the user's folder (the configuration folder, or a data directory below
// $XDG_DATA_HOME/Varnelo/) with every missing parent; the folders Varnelo/ made here are the
// user's alone (0700): his labels are no one else's to read.
bool legeBenutzerordnerAn(const std::string& ordner);
// Takes the rights of others from both Varnelo/ folders where they exist (made by an earlier
// version with the umask's rights).
void schuetzeBenutzerordner();

// A file the label program keeps beside itself: in the program folder, or in the user's
// configuration folder for a package installation.
std::string eigeneDateiVon(const std::string& programmOrdner, const std::string& name);
// "User.ini" (the installation file "inst.ini": platform/desktop/Installationsdatei.h).
std::string benutzerIniVon(const std::string& programmOrdner);

// The folder of the installed data files (help files and "DATA/"): the program folder, or for
// a package installation the folder its marker names ([Paket] Daten, relative to the program
// folder), with a trailing "/".
std::string installierterOrdnerVon(const std::string& programmOrdner);
// The installed data: "DATA/" there (the template of a new data directory).
std::string installierteDatenVon(const std::string& programmOrdner);
// True when `ordner` (with or without a trailing "/", through any symbolic link) lies in a
// package installation's folders: its installed data (the template of every new user's data
// directory) and, where the package keeps them apart, its data folder and its program
// folder. Those files are never written.
bool istInstallierteDatenEinesPakets(const std::string& ordner, const std::string& programmOrdner);
// The data directory offered when none is set: the installed data, or the user's own folder
// for a package installation.
std::string vorgabeDatenVerzeichnisVon(const std::string& programmOrdner);

}  // namespace varnelo::platform
