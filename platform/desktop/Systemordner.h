#pragma once
// Folders that stand in for the Windows services of the setup programs. Each is named here
// once and can be moved by an environment variable, so that tests never touch the user's
// real folders. Every folder is returned with a trailing "/".
#include <string>

namespace varnelo::platform {

// The Windows folder: where setup puts the uninstaller, its log and the installation record.
// VARNELO_WINDOWSORDNER, else $XDG_DATA_HOME/Varnelo/Windows/.
std::string windowsOrdner();

// The user's desktop folder: XDG_DESKTOP_DIR, else the entry of user-dirs.dirs in
// $XDG_CONFIG_HOME, else ~/Desktop/.
std::string desktopOrdner();

// The user's documents folder: XDG_DOCUMENTS_DIR, else the entry of user-dirs.dirs in
// $XDG_CONFIG_HOME, else the home folder.
std::string dokumenteOrdner();

// $XDG_DATA_HOME (default ~/.local/share/) and $XDG_CONFIG_HOME (default ~/.config/): the
// menu folders of the desktop live below them.
std::string datenHeimOrdner();
std::string konfigurationsHeimOrdner();

// The user's home folder: the stand-in for drive "C:\" of the default installation folder.
std::string heimOrdner();
// "~" and a text beginning with "~/" with the home folder in its place (default folders of
// the string tables are written so, and users type them so); any other text unchanged.
std::string mitHeimOrdner(const std::string& text);

// The logged-on user's name; empty when it cannot be read.
std::string benutzername();

// The folders of the operating system (and everything below them), which the folder checks
// of setup refuse like the Windows folder.
bool istSystemordner(const std::string& pfad);

}  // namespace varnelo::platform
