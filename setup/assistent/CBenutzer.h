#pragma once
// User page (dialog 302): user name and company, kept in "m_s.ini".
#include "setup/assistent/Setupseite.h"

class QLineEdit;

namespace varnelo::setup {

class CBenutzer : public Setupseite {
  Q_OBJECT
 public:
  explicit CBenutzer(Setupzustand& zustand);
  QList<QWizard::WizardButton> knoepfe() const override { return knoepfeZurueckWeiter(); }
  void initializePage() override;
  bool validatePage() override;

 private:
  QLineEdit* name_;
  QLineEdit* firma_;
  bool geoeffnet_ = false;
};

}  // namespace varnelo::setup
