#include "app/stapel/Laufzeitordner.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace varnelo::app {

Laufzeitordner::Laufzeitordner() {
  const char* gesetzt = std::getenv("XDG_RUNTIME_DIR");
  if (gesetzt && *gesetzt) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string muster = std::string(tmp && *tmp ? tmp : "/tmp") + "/varnelo-laufzeit-XXXXXX";
  // mkdtemp makes it 0700 and the caller's, as Qt wants a runtime folder.
  if (!mkdtemp(muster.data())) return;
  ersatz_ = muster;
  setenv("XDG_RUNTIME_DIR", ersatz_.c_str(), 1);
}

void Laufzeitordner::entfernen() {
  if (ersatz_.empty()) return;
  unsetenv("XDG_RUNTIME_DIR");
  rmdir(ersatz_.c_str());
  ersatz_.clear();
}

}  // namespace varnelo::app
