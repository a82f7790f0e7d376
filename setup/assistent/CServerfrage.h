#pragma once
// Server question page (dialog 320): a single-computer installation ends here.
#include "setup/assistent/Setupseite.h"

class QCheckBox;

namespace varnelo::setup {

class CServerfrage : public Setupseite {
  Q_OBJECT
 public:
  explicit CServerfrage(Setupzustand& zustand);
  QList<QWizard::WizardButton> knoepfe() const override;
  bool validatePage() override;

 private:
  QCheckBox* server_;
};

}  // namespace varnelo::setup
