#pragma once
// Application server page (dialog 321).
#include "setup/assistent/Setupseite.h"

class QCheckBox;

namespace varnelo::setup {

class CApplikationsserver : public Setupseite {
  Q_OBJECT
 public:
  explicit CApplikationsserver(Setupzustand& zustand);
  QList<QWizard::WizardButton> knoepfe() const override;
  bool validatePage() override;

 private:
  QCheckBox* server_;
};

}  // namespace varnelo::setup
