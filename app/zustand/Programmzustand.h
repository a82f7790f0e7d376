#pragma once
// The state of the running window program, set up at its start. Only the program, its views
// and its dialogs read it here; a model, storage or print run is given the state (or the
// values it needs) by its caller, so that the command line can hand it the same.
#include "editor/model/Anwendungszustand.h"

namespace varnelo::app {

editor::Anwendungszustand& anwendung();

}  // namespace varnelo::app
