#pragma once
// The store's finds compare without regard to case, umlauts included; SQLite's NOCASE knows
// ASCII only, so every connection gets a collation of its own.

struct sqlite3;

namespace varnelo::storage {

// Name of the collation that the store registers on every connection.
inline constexpr const char* sortierungOhneGrossKlein = "OHNE_GROSS_KLEIN";
void registriereSortierung(sqlite3* db);

}  // namespace varnelo::storage
