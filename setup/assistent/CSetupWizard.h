#pragma once
// The installation wizard: the eleven pages in their fixed order, the button rows per page
// and the cancel question.
#include <QWizard>
#include <functional>

#include "setup/assistent/Setupzustand.h"

namespace varnelo::setup {

class CSetupWizard : public QWizard {
  Q_OBJECT
 public:
  // The page numbers of the wizard, in their order.
  enum Seite {
    Startseite,
    Willkommen,
    Benutzer,
    Zielordner,
    Gruppe,
    Zusammenfassung,
    Abschluss,
    Serverfrage,
    Datenordner,
    Applikationsserver,
    Hilfedateien
  };

  // beenden runs when the wizard has closed, however it closed.
  CSetupWizard(Setupzustand& zustand, std::function<void()> beenden, QWidget* besitzer);

  // The cancel notification of every page.
  void reject() override;
  // "Beenden" on the start page: closes without a question.
  void beendeSofort();
  // The topic of setup's help that explains page `seite`.
  static QString hilfeseite(int seite);

 private:
  void hilfeZurSeite();
  void seiteGewechselt(int id);
  Setupzustand& zustand_;
};

}  // namespace varnelo::setup
