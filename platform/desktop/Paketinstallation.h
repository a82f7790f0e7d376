#pragma once
// A program folder installed by the system's package manager (below /usr) is never written:
// the files the label program keeps beside itself in a program folder of its own (the
// installation file "inst.ini", the help folder file "User.ini") live in the user's
// configuration folder instead, and the data directory it offers first is the user's own,
// made from the installed data as its template. The package marks its program folder with
// the file named here; every other program folder behaves as it always has.
#include <string>

namespace varnelo::platform {

inline constexpr const char* paketKennzeichen = "Paket.ini";

// True when programmOrdner (ending with "/") holds the package's marker file.
bool istPaketinstallation(const std::string& programmOrdner);

// $XDG_CONFIG_HOME/Varnelo/ and $XDG_DATA_HOME/Varnelo/DATA/ of the user.
std::string benutzerKonfigurationsOrdner();
std::string benutzerDatenVerzeichnis();

// A file the label program keeps beside itself: in the program folder, or in the user's
// configuration folder for a package installation.
std::string eigeneDateiVon(const std::string& programmOrdner, const std::string& name);
// "User.ini" (the installation file "inst.ini": platform/desktop/Installationsdatei.h).
std::string benutzerIniVon(const std::string& programmOrdner);

// The installed data: the program folder's "DATA/" (the template of a new data directory).
std::string installierteDatenVon(const std::string& programmOrdner);
// The data directory offered when none is set: the installed data, or the user's own folder
// for a package installation.
std::string vorgabeDatenVerzeichnisVon(const std::string& programmOrdner);

}  // namespace varnelo::platform
