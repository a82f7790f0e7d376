/*
 * Finds the user's folders by asking the environment first, then the system's records, then
 * falling back to a fixed place. The results build on each other: heimOrdner() is the base of the
 * data and configuration folders, and the latter holds the user-dirs.dirs file that the desktop
 * and documents folders are looked up in. Nothing is cached, so a changed variable takes effect at
 * the next call.
 */
#include "Systemordner.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/kern/Pfade.h"

namespace varnelo::platform {
namespace {

// An unset variable and an empty one look the same to the callers.
std::string umgebung(const char* name) {
  const char* wert = std::getenv(name);
  return wert ? std::string(wert) : std::string();
}

// "$HOME/Desktop" as user-dirs.dirs writes it (quoted, $HOME or absolute).
std::string ausBenutzerordnern(const std::string& datei, const std::string& schluessel) {
  // A missing file ends the loop at once and gives an empty text.
  std::ifstream ein(datei);
  std::string zeile;
  while (std::getline(ein, zeile)) {
    // The "=" belongs to the match, so that a longer key with the same beginning is passed over,
    // as are comment lines.
    if (zeile.rfind(schluessel + "=", 0) != 0) continue;
    std::string wert = zeile.substr(schluessel.size() + 1);
    if (wert.size() >= 2 && wert.front() == '"' && wert.back() == '"') wert = wert.substr(1, wert.size() - 2);
    // heimOrdner() already ends with "/", so the slash after $HOME is dropped with it: with the
    // home /home/u/, "$HOME/Desktop" loses 6 characters and becomes /home/u/Desktop; a bare
    // "$HOME" loses 5.
    if (wert.rfind("$HOME", 0) == 0) wert = heimOrdner() + wert.substr(wert.size() > 5 && wert[5] == '/' ? 6 : 5);
    if (istAbsolut(wert)) return wert;
  }
  return {};
}

// A folder of the user's desktop: the variable, else its entry in user-dirs.dirs, else `ersatz`.
std::string benutzerOrdner(const char* schluessel, const std::string& ersatz);

}  // namespace

std::string heimOrdner() {
  // HOME wins over the password database; "/" is the last resort when neither names a folder.
  std::string heim = umgebung("HOME");
  if (heim.empty()) {
    if (const passwd* eintrag = ::getpwuid(::getuid())) heim = eintrag->pw_dir ? eintrag->pw_dir : "";
  }
  return mitTrenner(heim.empty() ? std::string("/") : heim);
}

std::string mitHeimOrdner(const std::string& text) {
  if (text == "~") {
    std::string heim = heimOrdner();
    // A lone "~" comes back without the trailing slash, except for the root, which would become
    // empty.
    if (heim.size() > 1) heim.pop_back();
    return heim;
  }
  return text.rfind("~/", 0) == 0 ? heimOrdner() + text.substr(2) : text;
}

std::string datenHeimOrdner() {
  const std::string wert = umgebung("XDG_DATA_HOME");
  // A relative value is passed over, as the XDG base directory rules demand.
  return istAbsolut(wert) ? mitTrenner(wert) : heimOrdner() + ".local/share/";
}

std::string konfigurationsHeimOrdner() {
  const std::string wert = umgebung("XDG_CONFIG_HOME");
  return istAbsolut(wert) ? mitTrenner(wert) : heimOrdner() + ".config/";
}

std::string windowsOrdner() {
  const std::string wert = umgebung("VARNELO_WINDOWSORDNER");
  return istAbsolut(wert) ? mitTrenner(wert) : datenHeimOrdner() + "Varnelo/Windows/";
}

namespace {

std::string benutzerOrdner(const char* schluessel, const std::string& ersatz) {
  std::string wert = umgebung(schluessel);
  if (!istAbsolut(wert)) wert = ausBenutzerordnern(konfigurationsHeimOrdner() + "user-dirs.dirs", schluessel);
  return istAbsolut(wert) ? mitTrenner(wert) : ersatz;
}

}  // namespace

std::string desktopOrdner() { return benutzerOrdner("XDG_DESKTOP_DIR", heimOrdner() + "Desktop/"); }

std::string dokumenteOrdner() { return benutzerOrdner("XDG_DOCUMENTS_DIR", heimOrdner()); }

std::string benutzername() {
  if (const passwd* eintrag = ::getpwuid(::getuid()); eintrag && eintrag->pw_name) return eintrag->pw_name;
  return umgebung("USER");
}

bool istSystemordner(const std::string& pfad) {
  static const char* const system[] = {"/bin",    "/boot", "/dev", "/etc",  "/lib", "/lib32", "/lib64",
                                       "/libx32", "/proc", "/run", "/sbin", "/sys", "/usr",   "/var"};
  auto liegtIn = [&](std::string ordner) {
    while (ordner.size() > 1 && ordner.back() == '/') ordner.pop_back();
    // The match must end at a folder boundary: /usr and /usr/share lie in /usr, /usrlocal does
    // not.
    return pfad.compare(0, ordner.size(), ordner) == 0 && (pfad.size() == ordner.size() || pfad[ordner.size()] == '/');
  };
  for (const char* ordner : system)
    if (liegtIn(ordner)) return true;
  return false;
}

}  // namespace varnelo::platform
