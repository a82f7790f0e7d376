#pragma once
// Whole tables read in one pass: the archive list reads every stored label of a brand at
// once, which row-by-row reads (one statement per value) could not do in time.
#include <functional>
#include <string>
#include <vector>

namespace varnelo::storage {

class Datenbank;

// The named columns of every row in natural order; a missing table or column is an engine
// error. NULL reads as the empty text.
std::vector<std::vector<std::string>> leseSpalten(Datenbank& db, const std::string& tabelle,
                                                  const std::vector<std::string>& spalten);
// The same rows handed on one at a time and read in blocks of `block` rows, each block a
// statement of its own: a reader that works on each row (a long print run) keeps neither the
// whole table in memory nor a read lock between blocks. false from `je` stops the read.
void durchlaufeSpalten(Datenbank& db, const std::string& tabelle, const std::vector<std::string>& spalten,
                       const std::function<bool(std::vector<std::string>&)>& je, int block = 1000);
// The column names of the table in their order; a missing table is an engine error.
std::vector<std::string> spaltenNamen(Datenbank& db, const std::string& tabelle);
// Number of columns of the table; a missing table is an engine error.
int spaltenAnzahl(Datenbank& db, const std::string& tabelle);

// The column's values of every row in sorted order, the file opened for shared reading; false,
// with liste left as it was, when the table is empty.
bool leseSpalteSortiert(const std::string& datei, const std::string& tabelle, const std::string& spalte,
                        std::vector<std::string>& liste);

}  // namespace varnelo::storage
