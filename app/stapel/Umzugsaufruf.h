#pragma once
// --archiv-auf-server / --archiv-in-dateien [--data DIR]: the archive of a data directory moved
// to the server it names, or copied back into its files; one line per label type as it is done.
#include "app/stapel/Aufrufart.h"

namespace varnelo::app {

class Umzugsaufruf : public Aufrufart {
 public:
  std::vector<Aufrufoption> optionen() const override;
  bool istGemeint(const Aufrufwerte& werte) const override;
  std::optional<QString> pruefe(const Aufrufwerte& werte) override;
  int ausfuehren(int argc, char** argv, editor::Anwendungszustand& app) override;

 private:
  bool aufServer_ = true;
};

}  // namespace varnelo::app
