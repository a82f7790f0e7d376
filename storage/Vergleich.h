#pragma once
// Text comparison without regard to case, as the finds of the store need it: ASCII and every
// letter of code page 1252 (umlauts included) in UTF-8 text. SQLite's NOCASE knows ASCII only.
#include <string_view>

struct sqlite3;

namespace varnelo::storage {

// <0, 0, >0 like strcmp, on the lower-case form of both texts.
int vergleicheOhneGrossKlein(std::string_view a, std::string_view b);

// Name of the collation that the store registers on every connection.
inline constexpr const char* sortierungOhneGrossKlein = "OHNE_GROSS_KLEIN";
void registriereSortierung(sqlite3* db);

}  // namespace varnelo::storage
