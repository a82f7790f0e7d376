#pragma once
// Finish page (dialog 310) of the uninstaller.
#include "uninstall/assistent/Deinstallationsseite.h"

namespace varnelo::uninstall {

class CFertig : public Deinstallationsseite {
  Q_OBJECT
 public:
  CFertig();
  bool validatePage() override;
};

}  // namespace varnelo::uninstall
