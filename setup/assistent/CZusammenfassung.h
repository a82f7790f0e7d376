#pragma once
// Summary page (dialog 307): the settings before copying; Next runs the installation.
#include "setup/assistent/Setupseite.h"

class QPlainTextEdit;

namespace varnelo::setup {

class CZusammenfassung : public Setupseite {
  Q_OBJECT
 public:
  explicit CZusammenfassung(Setupzustand& zustand);
  QList<QWizard::WizardButton> knoepfe() const override { return knoepfeZurueckWeiter(); }
  void aktiviert() override;
  bool validatePage() override;

  platform::Fortschrittsfeld* fortschritt() const { return fortschritt_; }

 private:
  QPlainTextEdit* uebersicht_;
  QLabel* kopiere_;
  QLabel* datei_;
  platform::Fortschrittsfeld* fortschritt_;
};

}  // namespace varnelo::setup
