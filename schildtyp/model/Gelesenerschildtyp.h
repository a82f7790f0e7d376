#pragma once
// The read of a format database shared by everything that shows or prints its type: the
// print run, the page painting and every document of the type.
#include <memory>
#include <string>

#include "schildtyp/model/Schildtyp.h"

namespace varnelo::schildtyp {

// The file's type, read once and shared while the file stays as it was (same size, change
// time and inode); read again otherwise. Engine errors are thrown and nothing is kept.
std::shared_ptr<const Schildtyp> gelesenerSchildtyp(const std::string& formatDatei);
// Forgets the shared read of the file (after the program wrote into it).
void vergissSchildtyp(const std::string& formatDatei);

}  // namespace varnelo::schildtyp
