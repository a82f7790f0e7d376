/*
 * Tells whether folders lie on the network and turns "\\computer\share\rest" into a path that
 * POSIX calls can open. The path is split at its separators; a share of this computer leads to its
 * local folder, anything else to a mount below netzwerkWurzel(). The test for a network mount asks
 * the kernel, while istNetzpfad looks only at the text and works for folders that don't exist.
 */
#include "Netzlaufwerk.h"

#include <sys/vfs.h>

#include <algorithm>
#include <cstdlib>

#include "platform/kern/Computername.h"
#include "platform/kern/Pfade.h"
#include "platform/kern/Textvergleich.h"

namespace varnelo::platform {
namespace {

// A lone "/" is kept, so the root folder never becomes an empty path.
std::string ohneTrenner(std::string pfad) {
  while (pfad.size() > 1 && pfad.back() == '/') pfad.pop_back();
  return pfad;
}

// The next part of a network path up to its next backslash (or slash); pos moves past it.
std::string teil(const std::string& pfad, std::size_t& pos) {
  // Example: in "\\pc\daten\a" from position 2 this returns "pc" and moves pos to 5, then "daten"
  // and 11. At the end of the text it returns an empty string and pos stays at the size, which
  // substr still accepts.
  const std::size_t ende = std::min(pfad.find_first_of("\\/", pos), pfad.size());
  std::string ergebnis = pfad.substr(pos, ende - pos);
  pos = ende < pfad.size() ? ende + 1 : ende;
  return ergebnis;
}

}  // namespace

bool liegtAufNetzlaufwerk(const std::string& ordner) {
  struct statfs info {};
  if (::statfs(ordner.c_str(), &info) != 0) return false;
  switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969UL:      // NFS
    case 0x517BUL:      // SMB
    case 0xFF534D42UL:  // CIFS
    case 0xFE534D42UL:  // SMB2
      return true;
    default:
      return false;
  }
}

std::string netzwerkWurzel() {
  const char* wert = std::getenv("VARNELO_NETZWERKWURZEL");
  return mitTrenner(wert && *wert ? std::string(wert) : std::string("/mnt/"));
}

bool istNetzpfad(const std::string& pfad) {
  if (pfad.rfind("\\\\", 0) == 0) return true;
  const std::string wurzel = netzwerkWurzel();
  // The root itself is no network path; at least one character must follow it.
  return pfad.size() > wurzel.size() && pfad.compare(0, wurzel.size(), wurzel) == 0;
}

std::string alsOrtspfad(const std::string& pfad, const std::optional<std::string>& computer,
                        const std::vector<Freigabe>& freigaben) {
  if (pfad.rfind("\\\\", 0) != 0) return pfad;
  std::size_t pos = 2;
  const std::string rechner = teil(pfad, pos);
  const std::string freigabe = teil(pfad, pos);
  std::string rest = ohneTrenner(pfad.substr(pos));
  std::replace(rest.begin(), rest.end(), '\\', '/');
  // A doubled separator after the share leaves only a slash here, which would otherwise end up as
  // "//" in the result.
  if (rest == "/") rest.clear();
  const std::string anhang = rest.empty() ? std::string() : "/" + rest;

  if (computer && !freigabe.empty() && gleichOhneGrossKlein(rechner, *computer)) {
    for (const Freigabe& eigene : freigaben) {
      // A share without an absolute local path is passed over and the search goes on; with no
      // match the mount below is used.
      if (!gleichOhneGrossKlein(eigene.name, freigabe) || eigene.pfad.empty() || eigene.pfad[0] != '/') continue;
      const std::string ordner = ohneTrenner(eigene.pfad);
      // For a share of the whole file system, joining would give "//a"; the appendix "/a" is
      // already the full path.
      if (ordner == "/") return rest.empty() ? ordner : anhang;
      return ordner + anhang;
    }
  }
  // Without a share name the path names only the computer: its folder below the root.
  std::string ergebnis = netzwerkWurzel() + rechner + "/";
  if (!freigabe.empty()) ergebnis += freigabe + anhang;
  return ergebnis;
}

std::string alsOrtspfad(const std::string& pfad) {
  // Returning here spares ordinary paths the lookup of the computer name and the reading of the
  // Samba files.
  if (pfad.rfind("\\\\", 0) != 0) return pfad;
  return alsOrtspfad(pfad, computername(), freigaben());
}

}  // namespace varnelo::platform
