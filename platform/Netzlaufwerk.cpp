/*
 * Asks the kernel with statfs for a folder's file system number and compares it with those of NFS
 * and SMB; a failed query counts as local.
 */
#include "Netzlaufwerk.h"

#include <sys/vfs.h>

namespace varnelo {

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

}  // namespace varnelo
