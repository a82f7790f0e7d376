/*
 * Keeps one parsed Schildtyp per file path in a process-wide map and hands out shared pointers to
 * it. A call compares the file's present size, inode and change time with those stored beside the
 * type: a match returns the shared object, a difference reads the file again and replaces the
 * entry. Callers holding an older pointer keep their object alive.
 */
#include "schildtyp/model/Gelesenerschildtyp.h"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <optional>

namespace varnelo::schildtyp {
namespace {

struct Stand {
  off_t groesse = 0;
  ino_t inode = 0;
  long long zeit = 0;
  bool operator==(const Stand&) const = default;
};

std::optional<Stand> stand(const std::string& datei) {
  struct stat s {};
  if (stat(datei.c_str(), &s) != 0) return std::nullopt;
  return Stand{s.st_size, s.st_ino, static_cast<long long>(s.st_ctim.tv_sec) * 1000000000LL + s.st_ctim.tv_nsec};
}

struct Eintrag {
  Stand stand;
  std::shared_ptr<const Schildtyp> typ;
};

std::mutex sperre;
std::map<std::string, Eintrag>& gelesen() {
  static std::map<std::string, Eintrag> m;
  return m;
}

}  // namespace

std::shared_ptr<const Schildtyp> gelesenerSchildtyp(const std::string& formatDatei) {
  // Taken before the read: if the file changes in between, the entry carries the old stamp and the
  // next call reads again.
  const std::optional<Stand> jetzt = stand(formatDatei);
  {
    std::lock_guard<std::mutex> g(sperre);
    auto it = gelesen().find(formatDatei);
    if (it != gelesen().end() && jetzt && it->second.stand == *jetzt) return it->second.typ;
  }
  // Read outside the lock: a missing file throws the engine's own error here.
  auto typ = std::make_shared<const Schildtyp>(leseSchildtyp(formatDatei));
  if (jetzt) {
    std::lock_guard<std::mutex> g(sperre);
    gelesen()[formatDatei] = {*jetzt, typ};
  }
  return typ;
}

void vergissSchildtyp(const std::string& formatDatei) {
  std::lock_guard<std::mutex> g(sperre);
  gelesen().erase(formatDatei);
}

}  // namespace varnelo::schildtyp
