#pragma once
// A small installation medium written by a test: the program and uninstaller files, a data
// folder, the tool folder, a file with a two-character name, a hidden file, a picture tree and
// a database tree.
#include <filesystem>
#include <string>

#include "tests/support/Dateien.h"

namespace varnelo::test {

inline std::string schreibeTestmedium(const std::string& medium, const std::string& setupIni = "[START]\nCD=0\n") {
  schreibeDatei(medium + "SETUP.INI", setupIni);
  schreibeDatei(medium + "EXE/Varnelo_Server_Demo", "#!/bin/sh\nexit 0\n");
  std::filesystem::permissions(medium + "EXE/Varnelo_Server_Demo", std::filesystem::perms::owner_all);
  schreibeDatei(medium + "EXE/uinst32pxnsd", "Deinstallation");
  schreibeDatei(medium + "EXE/Data/Marken.mdb", "Marken");
  schreibeDatei(medium + "EXE/Data/Kestra/K1680.mdb", "Format");
  schreibeDatei(medium + "EXE/ZQVSYS/Varnelo_Server_Demo.ini", "[ANFANG]\nANZEIGEN=0\n");
  schreibeDatei(medium + "EXE/ab", "zu kurz");
  schreibeDatei(medium + "EXE/.versteckt", "nicht kopieren");
  schreibeDatei(medium + "Bilder/Ordner.bmp", "BM");
  schreibeDatei(medium + "Datenb/Adressen.mdb", "Adressen");
  return medium;
}

}  // namespace varnelo::test
