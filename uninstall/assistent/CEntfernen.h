#pragma once
// Remove page (dialog 311): confirmation, then the removal with the progress bar.
#include "uninstall/assistent/Deinstallationsseite.h"
#include "uninstall/kern/Deinstallation.h"

namespace varnelo::uninstall {

class CEntfernen : public Deinstallationsseite {
  Q_OBJECT
 public:
  explicit CEntfernen(const Deinstallation& deinstallation);
  void initializePage() override;
  bool validatePage() override;
  bool entfernt() const { return entfernt_; }

 private:
  void entferne();
  Deinstallation deinstallation_;
  QLabel* ordner_;
  QLabel* datei_;
  platform::Fortschrittsfeld* fortschritt_;
  bool entfernt_ = false;
};

}  // namespace varnelo::uninstall
