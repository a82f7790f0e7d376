/*
 * Declares the greeting page and keeps the two labels that initializePage() fills, because their
 * text depends on the product.
 */
#pragma once
// Welcome page (dialog 300).
#include "setup/assistent/Setupseite.h"

namespace varnelo::setup {

class CWillkommen : public Setupseite {
  Q_OBJECT
 public:
  explicit CWillkommen(Setupzustand& zustand);
  QList<QWizard::WizardButton> knoepfe() const override { return knoepfeWeiter(); }
  void initializePage() override;
  void aktiviert() override;

 private:
  QLabel* willkommen_;
  QLabel* name_;
};

}  // namespace varnelo::setup
