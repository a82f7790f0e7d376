// The label program as users call it: a front end without Qt. --help and --version are
// answered here at once, and a window program without a display is told so in German; every
// other call replaces this process with a program beside it: a command line (the batch print)
// with the batch print program, which loads no widgets, anything else with the window.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "Hilfetext.h"
#include "app/start/Hilfeoption.h"

int main(int argc, char** argv) {
  if (varnelo::app::fragtNachHilfe(argc, argv)) {
    std::printf("%s\n", varnelo::app::mitAufrufname(varnelo::hilfetext, argv[0]).c_str());
    return 0;
  }
  if (varnelo::app::fragtNachVersion(argc, argv)) {
    std::printf("Varnelo %s\n", VARNELO_VERSION);
    return 0;
  }
  const bool befehlszeile = varnelo::app::istBefehlszeile(argc, argv);
  // The window program would only abort with Qt's plug-in message.
  if (!befehlszeile && !varnelo::app::hatAnzeige()) {
    std::fprintf(stderr, "%s\n", varnelo::app::mitAufrufname(varnelo::ohneAnzeigeText, argv[0]).c_str());
    return 1;
  }
  std::error_code fehler;
  const std::filesystem::path selbst = std::filesystem::read_symlink("/proc/self/exe", fehler);
  const char* const datei = befehlszeile ? VARNELO_STAPELDATEI : VARNELO_PROGRAMMDATEI;
  const std::string programm = ((fehler ? std::filesystem::path(".") : selbst.parent_path()) / datei).string();
  // The batch print protects the file the user started, as it protects its own, from a wrong
  // output name.
  if (!fehler) setenv("VARNELO_STARTPROGRAMM", selbst.c_str(), 1);
  // The same arguments, its own name first: the program sees the call as it was made.
  execv(programm.c_str(), argv);
  std::fprintf(stderr, "Das Programm \"%s\" kann nicht gestartet werden: %s\n", programm.c_str(), std::strerror(errno));
  return 1;
}
