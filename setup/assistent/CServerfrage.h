#pragma once
// Server question page (dialog 320): a single-computer installation ends here.
#include "setup/assistent/Serverwahlseite.h"

namespace varnelo::setup {

class CServerfrage : public Serverwahlseite {
  Q_OBJECT
 public:
  explicit CServerfrage(Setupzustand& zustand);
  bool validatePage() override;
};

}  // namespace varnelo::setup
