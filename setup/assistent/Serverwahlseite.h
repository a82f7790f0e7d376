#pragma once
// A page whose check box (501) decides whether setup goes on to the server pages (Next) or
// ends here (Finish); the wizard's button row follows the box.
#include <QString>
#include <initializer_list>
#include <utility>

#include "setup/assistent/Setupseite.h"

class QCheckBox;

namespace varnelo::setup {

class Serverwahlseite : public Setupseite {
  Q_OBJECT
 public:
  QList<QWizard::WizardButton> knoepfe() const override;

 protected:
  // texte: the page's statics by control number, shown above the check box `ankreuzen`.
  Serverwahlseite(int dialog, int band, const QString& ankreuzen, std::initializer_list<std::pair<int, QString>> texte,
                  Setupzustand& zustand);
  bool serverGewaehlt() const;

 private:
  QCheckBox* server_;
};

}  // namespace varnelo::setup
