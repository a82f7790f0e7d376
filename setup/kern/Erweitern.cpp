#include "Erweitern.h"

#include <mspack.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace varnelo::setup {

namespace {

bool kopiere(const std::string& quelle, const std::string& ziel) {
  std::error_code fehler;
  fs::copy_file(quelle, ziel, fs::copy_options::overwrite_existing, fehler);
  return !fehler;
}

// -1 when the file is no SZDD file, else 1 when the whole file was expanded, 0 otherwise.
int expandiere(const std::string& quelle, const std::string& ziel) {
  msszdd_decompressor* entpacker = mspack_create_szdd_decompressor(nullptr);
  if (!entpacker) return -1;
  int ergebnis = -1;
  if (msszddd_header* kopf = entpacker->open(entpacker, quelle.c_str())) {
    // libmspack stops at the end of the data and reports success even when the header promised
    // more; the length written tells.
    const bool gut = entpacker->extract(entpacker, kopf, ziel.c_str()) == MSPACK_ERR_OK;
    std::error_code fehler;
    ergebnis = gut && static_cast<off_t>(fs::file_size(ziel, fehler)) == kopf->length && !fehler ? 1 : 0;
    entpacker->close(entpacker, kopf);
  }
  mspack_destroy_szdd_decompressor(entpacker);
  return ergebnis;
}

}  // namespace

bool erweiterndKopieren(const std::string& quelle, const std::string& ziel) {
  int ergebnis = expandiere(quelle, ziel);
  if (ergebnis < 0) ergebnis = kopiere(quelle, ziel) ? 1 : 0;
  std::error_code fehler;
  const auto rechte = fs::status(quelle, fehler).permissions();
  if (!fehler && fs::exists(ziel, fehler)) fs::permissions(ziel, rechte, fehler);
  return ergebnis == 1;
}

}  // namespace varnelo::setup
