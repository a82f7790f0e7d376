#pragma once
// Whole tables read in one pass: the archive list reads every stored label of a brand at
// once, which row-by-row reads (one statement per value) could not do in time.
#include <string>
#include <vector>

namespace varnelo::storage {

class Datenbank;

// The named columns of every row in natural order; a missing table or column is an engine
// error. NULL reads as the empty text.
std::vector<std::vector<std::string>> leseSpalten(Datenbank& db, const std::string& tabelle,
                                                  const std::vector<std::string>& spalten);
// The column names of the table in their order; a missing table is an engine error.
std::vector<std::string> spaltenNamen(Datenbank& db, const std::string& tabelle);
// Number of columns of the table; a missing table is an engine error.
int spaltenAnzahl(Datenbank& db, const std::string& tabelle);

// The column's values of every row in sorted order, the file opened for shared reading; false,
// with liste left as it was, when the table is empty.
bool leseSpalteSortiert(const std::string& datei, const std::string& tabelle, const std::string& spalte,
                        std::vector<std::string>& liste);

}  // namespace varnelo::storage
