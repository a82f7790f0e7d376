#pragma once
#include <stdexcept>
#include <string>

namespace varnelo::storage {

// The one error of the database engine (missing file, wrong password, not a database,
// missing table or column, locked file, no current row). It carries the engine's text and
// travels up to the user command that started the operation.
class Datenbankfehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The outcome of a write to the archive server is not known: the line broke after COMMIT went
// out and the server could not be asked since. Whatever the write returned is what the server
// holds if it did commit.
class Ausgangunbekannt : public Datenbankfehler {
 public:
  using Datenbankfehler::Datenbankfehler;
};

}  // namespace varnelo::storage
