#pragma once
// The programs speak German whatever the desktop's language: Qt's own dialog parts (file,
// folder, font, print, page setup, print preview), dates and numbers too.
class QCoreApplication;

namespace varnelo::platform {

// German as the default locale and Qt's German texts installed into the application; false
// when Qt's translation file cannot be loaded (the standard dialogs then stay English).
bool deutscheOberflaeche(QCoreApplication& anwendung);

}  // namespace varnelo::platform
