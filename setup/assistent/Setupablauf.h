#pragma once
// The run of setup from its start to its end: background window, product and medium checks,
// the wizard.
#include <QObject>
#include <memory>
#include <string>

namespace varnelo::setup {

class CSetupWizard;
class Hintergrundfenster;
struct Setupzustand;

class Setupablauf : public QObject {
  Q_OBJECT
 public:
  explicit Setupablauf(std::string medienOrdner);
  ~Setupablauf() override;

  // Start-up in its order. False when setup ended before the wizard (no product, no
  // SETUP.INI); the wizard is shown otherwise.
  bool starten();
  bool beendet() const { return beendet_; }

  CSetupWizard* assistent() const { return assistent_.get(); }
  Hintergrundfenster* hintergrund() const { return hintergrund_.get(); }
  Setupzustand* zustand() const { return zustand_.get(); }

 signals:
  // Setup has ended.
  void ende();

 private:
  void beenden();

  std::string medium_;
  std::unique_ptr<Hintergrundfenster> hintergrund_;
  std::unique_ptr<Setupzustand> zustand_;
  std::unique_ptr<CSetupWizard> assistent_;
  bool beendet_ = false;
};

}  // namespace varnelo::setup
