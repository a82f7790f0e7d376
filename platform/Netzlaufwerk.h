#pragma once
#include <string>

namespace varnelo {

// True when the folder lies on a network file system mount (SMB/CIFS or NFS): the program
// then runs from a server and copies its help files to the workstation.
bool liegtAufNetzlaufwerk(const std::string& ordner);

}  // namespace varnelo
