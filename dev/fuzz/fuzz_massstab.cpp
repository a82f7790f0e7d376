// Any bytes as a printer scale file drgbskal.ini, and as one stored percentage.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "printing/model/Massstabsspeicher.h"

using varnelo::printing::Massstabsspeicher;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
  const std::string_view text(reinterpret_cast<const char*>(daten), laenge);
  // A text that yields no percentage is fine; one that yields a percentage outside imBereich
  // aborts.
  if (const auto p = Massstabsspeicher::leseProzent(text); p && !Massstabsspeicher::imBereich(*p)) std::abort();

  // The process number keeps parallel runs from overwriting each other's file.
  static const std::string datei = "/dev/shm/varnelo_fuzz_drgbskal_" + std::to_string(getpid()) + ".ini";
  FILE* f = std::fopen(datei.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(daten, 1, laenge, f);
  std::fclose(f);
  // Whatever the file holds, and for the empty printer name too, lese has to return two
  // percentages within range.
  for (const char* drucker : {"HP LaserJet 4000", "Drucker", ""}) {
    const varnelo::printing::Massstabsprozent p = Massstabsspeicher::lese(datei, drucker);
    if (!Massstabsspeicher::imBereich(p.x) || !Massstabsspeicher::imBereich(p.y)) std::abort();
  }
  return 0;
}
