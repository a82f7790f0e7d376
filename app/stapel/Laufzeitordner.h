#pragma once
// Qt looks into the runtime folder ($XDG_RUNTIME_DIR) once while it starts its platform, for a
// sandbox's marker file; a command line run from cron or su has no such folder, and Qt would
// make one below /tmp and warn on the error output. The batch print keeps nothing there: while
// Qt starts, an empty folder of this process stands in, and it is gone again right after.
#include <string>

namespace varnelo::app {

class Laufzeitordner {
 public:
  // Sets the stand-in when the environment names no runtime folder.
  Laufzeitordner();
  Laufzeitordner(const Laufzeitordner&) = delete;
  Laufzeitordner& operator=(const Laufzeitordner&) = delete;
  ~Laufzeitordner() { entfernen(); }
  // Takes the stand-in back (once Qt has started).
  void entfernen();

 private:
  std::string ersatz_;
};

}  // namespace varnelo::app
