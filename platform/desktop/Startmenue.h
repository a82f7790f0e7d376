#pragma once
// The program group and the desktop link of the setup programs as freedesktop.org desktop
// entries: a group is a menu folder of the desktop's application menu (a merged menu file, a
// directory entry and a folder of launchers below the user's data folder), a link is a
// launcher file on the desktop. Setup creates them, the uninstaller removes them.
#include <string>
#include <vector>

namespace varnelo::platform {

struct Starter {
  std::string titel;          // Name= of the entry
  std::string ziel;           // program, or document opened with the desktop's default program
  std::string arbeitsordner;  // Path=; empty for none
  std::string beschreibung;   // Comment=; empty for none
  bool dokument = false;      // true: the entry opens ziel through xdg-open
  std::string symbol{};       // Icon=: an icon file or an icon name of the theme; empty for none
};

// The id under which a group's files are kept (letters, digits, "-" and "_" from the group
// name and a hash of the whole name, so that different names never share files).
std::string gruppenKennung(const std::string& gruppe);

// Creates the menu folder with the group name as its title; an existing one is kept.
// False when its files cannot be written.
bool legeProgrammgruppeAn(const std::string& gruppe);
// Adds a launcher at the end of the group; false when the group is missing or the file
// cannot be written.
bool fuegeGruppeneintragHinzu(const std::string& gruppe, const Starter& starter);
// Removes the menu folder with its launchers; false when there is no such group or it
// cannot be removed.
bool entferneProgrammgruppe(const std::string& gruppe);

// The folders that groups and desktop links are written into, each parent before its
// sub-folders (with a trailing separator). Setup logs those it had to create, so that the
// uninstaller takes them away again once they are empty.
std::vector<std::string> shellOrdner();

// The launcher file of a desktop link named name (the ".LNK" file of the desktop folder); a
// "/" in the name becomes "_", so that the file stays in the desktop folder.
std::string desktopStarterDatei(const std::string& name);
// Writes a launcher file; it is made executable, as desktops trust only such launchers.
bool schreibeStarter(const std::string& datei, const Starter& starter);

// The Exec= value that starts ziel (quoted by the rules of desktop entries).
std::string starterBefehl(const Starter& starter);

}  // namespace varnelo::platform
