#pragma once
// A test's own computer for the setup programs: home, Windows folder, desktop, the XDG data
// and configuration folders and the mounts of network shares all in one temp folder, restored when the test ends.
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/kern/Ini.h"
#include "tests/support/Testdateien.h"

namespace varnelo::test {

class Setupumgebung {
 public:
  Setupumgebung() {
    setze("HOME", ordner.ordner("heim"));
    setze("VARNELO_WINDOWSORDNER", ordner.ordner("heim/Windows"));
    setze("XDG_DATA_HOME", ordner.ordner("heim/daten"));
    setze("XDG_CONFIG_HOME", ordner.ordner("heim/konfiguration"));
    setze("XDG_DESKTOP_DIR", ordner.ordner("heim/Schreibtisch"));
    setze("VARNELO_NETZWERKWURZEL", ordner.ordner("netz"));
  }
  ~Setupumgebung() {
    for (const auto& [name, wert] : alt_) {
      if (wert) ::setenv(name.c_str(), wert->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }
  Setupumgebung(const Setupumgebung&) = delete;
  Setupumgebung& operator=(const Setupumgebung&) = delete;

  std::string pfad(const std::string& relativ) const { return (ordner.wurzel / relativ).string(); }
  std::string heim() const { return pfad("heim/"); }
  std::string windows() const { return pfad("heim/Windows/"); }
  std::string desktop() const { return pfad("heim/Schreibtisch/"); }
  std::string daten() const { return pfad("heim/daten/"); }
  std::string konfiguration() const { return pfad("heim/konfiguration/"); }
  std::string netz() const { return pfad("netz/"); }  // where other computers' shares are mounted

  void setze(const std::string& name, const std::string& wert) {
    if (!alt_.count(name)) {
      const char* vorher = std::getenv(name.c_str());
      alt_[name] = vorher ? std::optional<std::string>(vorher) : std::nullopt;
    }
    ::setenv(name.c_str(), wert.c_str(), 1);
  }

  Testordner ordner;

 private:
  std::map<std::string, std::optional<std::string>> alt_;
};

// One key of an INI file, as the programs read it.
inline std::string ini(const std::string& datei, const std::string& abschnitt, const std::string& schluessel) {
  return platform::iniLesen(abschnitt, schluessel, "<fehlt>", 1024, datei);
}

}  // namespace varnelo::test
