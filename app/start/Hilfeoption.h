#pragma once
// The rules of the command line, shared by the front end and the batch print program: a call
// whose first argument is an option is a command line (the batch print), one with --help or -h
// anywhere in it asks for the help text. Without Qt, so that the front end answers before any
// library is loaded.
#include <cstring>

namespace varnelo::app {

// True when the arguments ask for the command line rather than the program window.
inline bool istBefehlszeile(int argc, char** argv) { return argc > 1 && argv[1][0] == '-'; }

inline bool fragtNachHilfe(int argc, char** argv) {
  if (!istBefehlszeile(argc, argv)) return false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
  return false;
}

}  // namespace varnelo::app
