#pragma once
// Finish page (dialog 310): the installation is done; the database engine note and help.
#include "setup/assistent/Setupseite.h"

class QPushButton;

namespace varnelo::setup {

class CAbschluss : public Setupseite {
  Q_OBJECT
 public:
  explicit CAbschluss(Setupzustand& zustand);
  QList<QWizard::WizardButton> knoepfe() const override { return knoepfeWeiter(); }
  void initializePage() override;

 private:
  QLabel* videoBild();  // picture 1033 beside the video notes
  QLabel* gruppe_;
  QLabel* programm_;
  QList<QWidget*> videoHinweise_;
  QLabel* datenbankText_;
  QPushButton* datenbank_;
  QPushButton* hilfe_;
};

}  // namespace varnelo::setup
