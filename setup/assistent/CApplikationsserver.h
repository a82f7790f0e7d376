#pragma once
// Application server page (dialog 321).
#include "setup/assistent/Serverwahlseite.h"

namespace varnelo::setup {

class CApplikationsserver : public Serverwahlseite {
  Q_OBJECT
 public:
  explicit CApplikationsserver(Setupzustand& zustand);
  bool validatePage() override;
};

}  // namespace varnelo::setup
