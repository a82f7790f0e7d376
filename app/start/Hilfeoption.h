#pragma once
// The rules of the command line, shared by the front end and the batch print program: a call
// whose first argument is an option is a command line (the batch print), one with --help or -h
// anywhere in it asks for the help text, one with --version for the version. Without Qt, so
// that the front end answers before any library is loaded.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace varnelo::app {

// True when the arguments ask for the command line rather than the program window.
inline bool istBefehlszeile(int argc, char** argv) { return argc > 1 && argv[1][0] == '-'; }

inline bool nenntOption(int argc, char** argv, std::initializer_list<const char*> namen) {
  if (!istBefehlszeile(argc, argv)) return false;
  for (int i = 1; i < argc; ++i)
    for (const char* name : namen)
      if (std::strcmp(argv[i], name) == 0) return true;
  return false;
}
inline bool fragtNachHilfe(int argc, char** argv) { return nenntOption(argc, argv, {"--help", "-h"}); }
inline bool fragtNachVersion(int argc, char** argv) { return nenntOption(argc, argv, {"--version"}); }

// The texts name the program "Varnelo_Server_Demo"; shown, they name it as it was called
// (the package's "varnelo", a link of another name, the file itself).
inline std::string mitAufrufname(std::string text, const char* aufruf) {
  constexpr std::string_view name = "Varnelo_Server_Demo";
  std::string_view gerufen = aufruf ? aufruf : "";
  if (const auto schraegstrich = gerufen.rfind('/'); schraegstrich != std::string_view::npos)
    gerufen.remove_prefix(schraegstrich + 1);
  if (gerufen.empty() || gerufen == name) return text;
  for (std::size_t stelle = text.find(name); stelle != std::string::npos; stelle = text.find(name, stelle)) {
    // The name alone, never the start of another file's name ("Varnelo_Server_Demo_Programm").
    const std::size_t ende = stelle + name.size();
    if (ende < text.size() && (text[ende] == '_' || std::isalnum(static_cast<unsigned char>(text[ende])))) {
      stelle = ende;
      continue;
    }
    text.replace(stelle, name.size(), gerufen);
    stelle += gerufen.size();
  }
  return text;
}

// True when a window can be opened: a display of X11 or Wayland is set, or Qt's platform is
// named outright (offscreen, vnc, ...).
inline bool hatAnzeige() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* wert = std::getenv(variable);
    if (wert && *wert) return true;
  }
  return false;
}

}  // namespace varnelo::app
