#pragma once
// Shared pieces of the store tests: a fresh folder per test, the sqlcipher client as a
// second reader, and tables filled in one go.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/Datenbank.h"
#include "tests/support/Dateien.h"

namespace varnelo::storage::test {

class Ordnertest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string pfad(const std::string& name) const { return ordner_ + "/" + name; }
  std::string ordner_;
};

// Runs SQL through the sqlcipher command-line client on the file; stdout and stderr.
std::string sqlcipher(const std::string& datei, const std::string& sql);

using Zeilen = std::vector<std::vector<std::string>>;
// Creates the table (255-character columns) and appends the rows in order.
void fuelleTabelle(Datenbank& db, const std::string& tabelle, const std::vector<std::string>& spalten,
                   const Zeilen& zeilen);
// A new protected file with one filled table.
void legeDateiAn(const std::string& datei, const std::string& tabelle, const std::vector<std::string>& spalten,
                 const Zeilen& zeilen);
// The values of one column in natural order, read through a fresh open.
std::vector<std::string> spalteVon(const std::string& datei, const std::string& tabelle, const std::string& spalte);

// An archive database with Text_n/Type_n/Font_n for n = 1..felder and the two closing columns.
void legeArchivAn(const std::string& datei, int felder, const Zeilen& texte1 = {});

using varnelo::test::leseDatei;
using varnelo::test::schreibeDatei;

}  // namespace varnelo::storage::test
