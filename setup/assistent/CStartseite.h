/*
 * Declares the page that leads into setup or out of it; leaving is a callback, so the page need
 * not know the wizard's class.
 */
#pragma once
// Start page (dialog 316): video, installation, leave.
#include <functional>

#include "setup/assistent/Setupseite.h"

namespace varnelo::setup {

class CStartseite : public Setupseite {
  Q_OBJECT
 public:
  CStartseite(Setupzustand& zustand, std::function<void()> beenden);
  QList<QWizard::WizardButton> knoepfe() const override { return knoepfeWeiter(); }
  void aktiviert() override;

 private:
  void video();
  std::function<void()> beenden_;
};

}  // namespace varnelo::setup
