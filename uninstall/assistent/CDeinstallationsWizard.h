#pragma once
// The uninstall wizard: the remove page and the finish page, in front of a blue window that
// covers the screen.
#include <QWizard>
#include <memory>

#include "uninstall/kern/Deinstallation.h"

namespace varnelo::uninstall {

class CDeinstallationsWizard : public QWizard {
  Q_OBJECT
 public:
  enum Seite { Entfernen, Fertig };
  CDeinstallationsWizard(const Deinstallation& deinstallation, QWidget* besitzer);
  void reject() override;

 private:
  void seiteGewechselt(int id);
};

// The full-screen window behind the wizard, painted blue.
class Hintergrund : public QWidget {
 public:
  Hintergrund();

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace varnelo::uninstall
