#pragma once
// The dialogs show help topics through a hook that the program sets at start-up, so that they
// do not depend on the help window of the application.
#include <QString>
#include <functional>

class QWidget;

namespace varnelo::controls {

using Hilfeaufruf = std::function<void(const QString& seite)>;

void setzeZeigeHilfeThema(Hilfeaufruf aufruf);
// Shows topic `seite` (e.g. "Neu.htm") through the hook; nothing when none is set.
void rufeHilfeThema(const QString& seite);

// The topic F1 shows for a window that has no "&Hilfe" button of its own.
void setzeHilfeseite(QWidget* fenster, const QString& seite);
QString hilfeseite(const QWidget* fenster);

}  // namespace varnelo::controls
