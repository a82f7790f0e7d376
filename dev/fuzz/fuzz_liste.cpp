// Any bytes as a list file: text list, .ods or .xlsx, told by the content as for the user.
#include <unistd.h>

#include <QString>
#include <cstdint>
#include <cstdio>
#include <string>

#include "editor/liste/Tabelle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
  static const std::string datei = "/dev/shm/varnelo_fuzz_liste_" + std::to_string(getpid());
  FILE* f = std::fopen(datei.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(daten, 1, laenge, f);
  std::fclose(f);
  varnelo::editor::Tabelle tabelle;
  QString fehler;
  if (varnelo::editor::leseTabelle(datei, tabelle, fehler)) {
    // Every cell the table claims must be reachable.
    const int spalten = tabelle.spalten();
    for (std::size_t z = 0; z < tabelle.zeilen.size(); ++z) (void)tabelle.zelle(z, spalten - 1);
  }
  return 0;
}
