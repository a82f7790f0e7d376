#include "Dateioeffnung.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace varnelo::platform {

int oeffneGewoehnlicheDatei(const std::string& pfad, int flags) {
  // O_NONBLOCK only for the open itself: a FIFO opens at once instead of waiting for a writer,
  // and is then refused by its type.
  const int datei = ::open(pfad.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (datei < 0) return -1;
  struct stat st {};
  if (::fstat(datei, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(datei);
    errno = EINVAL;
    return -1;
  }
  const int art = ::fcntl(datei, F_GETFL);
  if (art >= 0) ::fcntl(datei, F_SETFL, art & ~O_NONBLOCK);
  return datei;
}

}  // namespace varnelo::platform
