#pragma once
// Opening a file that must be a file: a FIFO in its place would make the open (or the first
// read) wait for a writer without end, and a device such as /dev/zero would never end.
#include <string>

namespace varnelo::platform {

// Opens the path with the given flags (O_RDONLY, O_RDWR; O_CLOEXEC is added) only when it is a
// regular file, without waiting on anything else. Returns the descriptor, in blocking mode, or
// -1 with errno set; something that opens but is no regular file gives -1 with errno EINVAL.
int oeffneGewoehnlicheDatei(const std::string& pfad, int flags);

}  // namespace varnelo::platform
