#pragma once
// The window program's wait for the archive server: a server call runs on a thread of its own
// while the window stays alive (painted, on the accessibility bus); when it takes longer than a
// moment, a modal progress window says which server it waits for and since when, until the
// call returns or gives up at its limit.
#include <functional>
#include <string>

class QObject;

namespace varnelo::app {

void warteAufServer(const std::string& server, const std::function<void()>& arbeit);

// Every server call of this (the GUI) thread waits so from now on; connections idle for a
// while are closed, so that a workstation left alone holds none. Lives as long as eltern.
void richteServerwartenEin(QObject* eltern);

}  // namespace varnelo::app
