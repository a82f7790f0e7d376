#pragma once
// The dialogs show help topics through a hook that the program sets at start-up, so that they
// do not depend on the help window of the application.
#include <QString>
#include <functional>

namespace varnelo::controls {

using Hilfeaufruf = std::function<void(const QString& seite)>;

void setzeZeigeHilfeThema(Hilfeaufruf aufruf);
// Shows topic `seite` (e.g. "Neu.htm") through the hook; nothing when none is set.
void rufeHilfeThema(const QString& seite);

}  // namespace varnelo::controls
