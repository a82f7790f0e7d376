#pragma once
// Group page (dialog 305): the program group, the folder of the desktop menu.
#include "setup/assistent/Setupseite.h"

namespace varnelo::setup {

class CGruppe : public Setupseite {
  Q_OBJECT
 public:
  explicit CGruppe(Setupzustand& zustand);
  QList<QWizard::WizardButton> knoepfe() const override { return knoepfeZurueckWeiter(); }
  void initializePage() override;

 private:
  void gruppenname();
  QLabel* name_;
  bool geoeffnet_ = false;
};

}  // namespace varnelo::setup
