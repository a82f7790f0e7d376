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

}  // namespace varnelo::storage
