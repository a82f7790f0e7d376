/*
 * Gives an SQLite connection the collation that compares text without regard to case.
 */
#include "storage/Vergleich.h"

#include <sqlite3.h>

#include "platform/kern/Textvergleich.h"

namespace varnelo::storage {
namespace {

// SQLite passes lengths in bytes and promises no terminating zero, so the views carry their
// length.
int sortierung(void*, int laengeA, const void* a, int laengeB, const void* b) {
  return platform::vergleicheOhneGrossKlein(
      std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(laengeA)),
      std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(laengeB)));
}

}  // namespace

void registriereSortierung(sqlite3* db) {
  sqlite3_create_collation_v2(db, sortierungOhneGrossKlein, SQLITE_UTF8, nullptr, sortierung, nullptr);
}

}  // namespace varnelo::storage
