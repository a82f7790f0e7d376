/*
 * Recognises optical discs by the file system number that statfs reports; a folder that can't be
 * queried counts as no disc.
 */
#include "Laufwerke.h"

#include <sys/vfs.h>

namespace varnelo::platform {

bool liegtAufCdRom(const std::string& ordner) {
  struct statfs info {};
  if (::statfs(ordner.c_str(), &info) != 0) return false;
  constexpr long iso9660 = 0x9660;
  constexpr long udf = 0x15013346;
  return info.f_type == iso9660 || info.f_type == udf;
}

}  // namespace varnelo::platform
