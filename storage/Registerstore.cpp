#include "storage/Registerstore.h"

namespace varnelo::storage {

std::string registerText(const Register& r) { return r.bis.empty() ? r.von : r.von + " - " + r.bis; }

}  // namespace varnelo::storage
