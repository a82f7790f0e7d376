#include "storage/Dateisperre.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/kern/Dateioeffnung.h"
#include "storage/Datenbank.h"

namespace varnelo::storage {
namespace {

// SQLite locks the bytes 0x40000000..0x400001FF; this byte lies well beyond them.
constexpr off_t sperrByte = 0x50000000;

// Closing any descriptor of a file drops every classic POSIX lock this process holds on it,
// SQLite's locks of other connections to the same file included. So a descriptor is closed
// only when no other open of the same file is left in the process; until then it waits here.
struct Offene {
  int anzahl = 0;
  std::vector<int> zuSchliessen;
};
std::mutex registerSperre;
std::map<std::pair<dev_t, ino_t>, Offene> offeneDateien;

std::pair<dev_t, ino_t> kennung(int datei) {
  struct stat st {};
  fstat(datei, &st);
  return {st.st_dev, st.st_ino};
}

bool setzeLock(int datei, short art) {
  struct flock f {};
  f.l_type = art;
  f.l_whence = SEEK_SET;
  f.l_start = sperrByte;
  f.l_len = 1;
  f.l_pid = 0;  // required by open-file-description locks
  return fcntl(datei, F_OFD_SETLK, &f) == 0;
}

}  // namespace

int sperreSetzen(const std::string& pfad, Oeffnungsmodus modus) {
  const bool exklusiv = modus == Oeffnungsmodus::Exklusiv;
  // A write lock needs a descriptor open for writing.
  // Only a regular file: a FIFO in the place of a database would make the open wait forever.
  const int datei = platform::oeffneGewoehnlicheDatei(pfad, exklusiv ? O_RDWR : O_RDONLY);
  if (datei < 0) {
    const int fehler = errno;
    if (fehler == ENOENT || fehler == ENOTDIR)
      throw Datenbankfehler("Die Datei \"" + pfad + "\" wurde nicht gefunden.");
    if (fehler == EINVAL) throw Datenbankfehler("\"" + pfad + "\" ist keine Datei.");
    throw Datenbankfehler("Die Datei \"" + pfad + "\" kann nicht geöffnet werden: " + std::strerror(fehler));
  }
  // Registered before locking: a failed lock still has to close without harming others.
  {
    std::lock_guard<std::mutex> lock(registerSperre);
    ++offeneDateien[kennung(datei)].anzahl;
  }
  if (!setzeLock(datei, exklusiv ? F_WRLCK : F_RDLCK)) {
    const int fehler = errno;
    sperreFreigeben(datei);
    if (fehler == EAGAIN || fehler == EACCES) {
      if (exklusiv)
        throw Datenbankfehler("Die Datei \"" + pfad +
                              "\" wird gerade verwendet und kann nicht exklusiv geöffnet werden.");
      throw Datenbankfehler("Die Datei \"" + pfad + "\" ist von einem anderen Benutzer exklusiv geöffnet.");
    }
    throw Datenbankfehler("Die Datei \"" + pfad + "\" kann nicht gesperrt werden: " + std::strerror(fehler));
  }
  return datei;
}

void sperreFreigeben(int datei) {
  if (datei < 0) return;
  setzeLock(datei, F_UNLCK);
  std::vector<int> schliessen;
  {
    std::lock_guard<std::mutex> lock(registerSperre);
    auto it = offeneDateien.find(kennung(datei));
    if (it == offeneDateien.end()) {
      schliessen.push_back(datei);
    } else {
      it->second.zuSchliessen.push_back(datei);
      if (--it->second.anzahl <= 0) {
        schliessen = std::move(it->second.zuSchliessen);
        offeneDateien.erase(it);
      }
    }
  }
  for (int d : schliessen) close(d);
}

}  // namespace varnelo::storage
