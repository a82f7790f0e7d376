// The data of the whole-process start-up script fensterstart.sh: an installed program folder
// gets 100,000 stored labels (20 label types of 5,000 each) in the brand it starts with, and
// the settings of a user past the first steps.
// Call: bench_fensterdaten PROGRAM_FOLDER COMPUTER_NAME
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/support/Archivmarke.h"
#include "platform/kern/Ini.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Call: %s PROGRAM_FOLDER COMPUTER_NAME\n", argv[0]);
    return 2;
  }
  const std::string ordner = std::string(argv[1]) + "/";
  const std::string daten = ordner + "DATA/";
  const std::string einstellungen = daten + argv[2] + "/Varnelo_Server_Demo.ini";
  std::filesystem::create_directories(daten + argv[2]);
  using varnelo::platform::iniSchreiben;
  bool gut = iniSchreiben("Daten", "Path", daten, ordner + "inst.ini");
  gut = gut && iniSchreiben("Start", "ErsteSchritte", "0", einstellungen);
  gut = gut && iniSchreiben("Default", "Marke", "Kestra", einstellungen);
  gut = gut && iniSchreiben("Default", "Marke_Text", "Ordnerrücken von Kestra", einstellungen);
  gut = gut && iniSchreiben("Default", "Marke_Verzeichins", "Kestra/", einstellungen);
  if (!gut) {
    std::fprintf(stderr, "The settings could not be written in %s.\n", ordner.c_str());
    return 1;
  }
  varnelo::bench::legeSchildtypenAn(daten + "Kestra/", 20, 5000);
  return 0;
}
