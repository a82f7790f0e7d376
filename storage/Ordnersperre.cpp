/*
 * Holds an exclusive lock on one byte of a file for the lifetime of an object: the constructor
 * opens the file and polls for the lock, and closing the descriptor in the destructor releases it.
 * Failing does not throw, so callers must ask gesetzt().
 */
#include "storage/Ordnersperre.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/kern/Pfade.h"

namespace varnelo::storage {

Ordnersperre::Ordnersperre(const std::string& pfad, const std::string& vorbild, std::chrono::milliseconds frist) {
  struct stat art {};
  const bool neu = ::lstat(pfad.c_str(), &art) != 0;
  datei_ = ::open(pfad.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (datei_ < 0) {
    oeffnungsfehler_ = errno;
    return;
  }
  // The umask may have narrowed the 0666 given to open; fchmod is not subject to it.
  if (neu && ::stat(vorbild.c_str(), &art) == 0) ::fchmod(datei_, art.st_mode & 0666);
  struct flock f {};
  f.l_type = F_WRLCK;
  f.l_whence = SEEK_SET;
  f.l_len = 1;
  const auto ende = std::chrono::steady_clock::now() + frist;
  while (!(gesetzt_ = ::fcntl(datei_, F_OFD_SETLK, &f) == 0)) {
    if (errno != EAGAIN && errno != EACCES) break;
    // Tested after an attempt, so a wait of 0 still tries once.
    if (std::chrono::steady_clock::now() > ende) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

Ordnersperre::~Ordnersperre() {
  if (datei_ >= 0) ::close(datei_);
}

Ordnersperre katalogsperre(const std::string& datenVerzeichnis, std::chrono::milliseconds frist) {
  const std::string daten = platform::mitTrenner(datenVerzeichnis);
  return Ordnersperre(daten + katalogsperreDatei, platform::findeOhneGrossKlein(daten + "Marken.mdb"), frist);
}

}  // namespace varnelo::storage
