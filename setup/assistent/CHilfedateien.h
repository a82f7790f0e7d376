#pragma once
// Help files page (dialog 322): copies the help files for the workstations and stores their
// network folder.
#include "setup/assistent/CServerseite.h"

namespace varnelo::setup {

class CHilfedateien : public CServerseite {
  Q_OBJECT
 public:
  explicit CHilfedateien(Setupzustand& zustand);
  QList<QWizard::WizardButton> knoepfe() const override { return knoepfeZurueckFertig(); }
  bool validatePage() override;

 private:
  void kopiere();
};

}  // namespace varnelo::setup
