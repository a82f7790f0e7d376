#pragma once
// Writing installed database files through the store: every file is created with the
// database password, every value is text, rows are appended in the order given.
#include <string>
#include <utility>
#include <vector>

#include "storage/Datenbank.h"

namespace varnelo::daten {

using Zeile = std::vector<std::pair<std::string, std::string>>;  // column, value

class NeueDatenbank {
 public:
  explicit NeueDatenbank(const std::string& pfad);
  void tabelle(const std::string& name, const std::vector<storage::Textspalte>& spalten);
  // Appends one row and writes its columns in the order given.
  void zeile(const std::string& tabelle, const Zeile& werte);
  storage::Datenbank& datenbank() { return db_; }

 private:
  storage::Datenbank db_;
};

// Columns of 255 characters with the given names.
std::vector<storage::Textspalte> textspalten(const std::vector<std::string>& namen);

}  // namespace varnelo::daten
