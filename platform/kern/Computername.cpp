#include "Computername.h"

#include <unistd.h>
#include <cstdlib>

namespace varnelo::platform {

std::optional<std::string> computername() {
  if (const char* vorgabe = std::getenv("VARNELO_COMPUTERNAME")) {
    if (*vorgabe == '\0') return std::nullopt;
    return std::string(vorgabe).substr(0, 255);
  }
  char puffer[256] = {};
  if (::gethostname(puffer, sizeof puffer - 1) != 0 || puffer[0] == '\0') return std::nullopt;
  return std::string(puffer);
}

}  // namespace varnelo::platform
