#pragma once
// --print-pdf DATEI --brand MARKE --type SCHILDTYP [--start N] [--search TEXT]: every stored
// label of one label type into a PDF file. It takes every call that no other mode takes.
#include "app/stapel/Aufrufart.h"
#include "printing/model/Stapeldruck.h"

namespace varnelo::app {

class Druckaufruf : public Aufrufart {
 public:
  std::vector<Aufrufoption> optionen() const override;
  bool istGemeint(const Aufrufwerte&) const override { return true; }
  std::optional<QString> pruefe(const Aufrufwerte& werte) override;
  bool liestInstallierteDaten() const override { return true; }
  int ausfuehren(int argc, char** argv, editor::Anwendungszustand& app) override;

 private:
  printing::Stapelauftrag auftrag_;
};

}  // namespace varnelo::app
