/*
 * Declares a wizard page with a Back and Next row that overrides QWizardPage's hooks for entering
 * and leaving. QWizard calls initializePage when Next reaches the page, and validatePage can hold
 * it by returning false.
 */
#pragma once
// Folder page (dialog 304): the installation folder.
#include "setup/assistent/Setupseite.h"

class QLineEdit;

namespace varnelo::setup {

class CZielordner : public Setupseite {
  Q_OBJECT
 public:
  explicit CZielordner(Setupzustand& zustand);
  QList<QWizard::WizardButton> knoepfe() const override { return knoepfeZurueckWeiter(); }
  void initializePage() override;
  bool validatePage() override;

 private:
  void zeige();
  void verzeichnis();
  QLineEdit* feld_;
  bool geoeffnet_ = false;
};

}  // namespace varnelo::setup
