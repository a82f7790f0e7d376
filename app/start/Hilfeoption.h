#pragma once
// The one rule for --help, shared by the front end and the command line of the program: a
// command line (first argument an option) with --help or -h anywhere asks for the help text.
// Without Qt, so that the front end answers before any library is loaded.
#include <cstring>

namespace varnelo::app {

inline bool fragtNachHilfe(int argc, char** argv) {
  if (argc < 2 || argv[1][0] != '-') return false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
  return false;
}

}  // namespace varnelo::app
