#pragma once
// Data folder page (dialog 319): copies the installed data into a shared folder and stores
// its network path as the label program's data directory.
#include "setup/assistent/CServerseite.h"

namespace varnelo::setup {

class CDatenordner : public CServerseite {
  Q_OBJECT
 public:
  explicit CDatenordner(Setupzustand& zustand);
  QList<QWizard::WizardButton> knoepfe() const override { return knoepfeZurueckWeiter(); }
  bool validatePage() override;
};

}  // namespace varnelo::setup
