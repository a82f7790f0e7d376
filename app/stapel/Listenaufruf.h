#pragma once
// --import-liste LISTE --brand MARKE --type SCHILDTYP [--spalten "1=1,3=2"] [--kopfzeile]:
// every row of a list as a new label into the archive.
#include "app/stapel/Aufrufart.h"
#include "editor/liste/Listenimport.h"

namespace varnelo::app {

class Listenaufruf : public Aufrufart {
 public:
  std::vector<Aufrufoption> optionen() const override;
  bool istGemeint(const Aufrufwerte& werte) const override { return werte.count("--import-liste") > 0; }
  std::optional<QString> pruefe(const Aufrufwerte& werte) override;
  int ausfuehren(int argc, char** argv, editor::Anwendungszustand& app) override;

 private:
  editor::Listenauftrag auftrag_;
};

}  // namespace varnelo::app
