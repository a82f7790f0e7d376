#pragma once
// Dialog 144 "neue Registerserie": name and register count of a new series, which is created
// in register.mdb on OK with placeholder registers.
#include <QDialog>
#include <string>

class QLineEdit;

namespace varnelo::registerserie {

class Cneue_Registerserie : public QDialog {
  Q_OBJECT
 public:
  explicit Cneue_Registerserie(std::string registerDatei, QWidget* eltern = nullptr);

  // After OK: the new series.
  const std::string& name() const { return name_; }
  const std::string& tabelle() const { return tabelle_; }
  int anzahl() const { return anzahl_; }

  void bestaetigen();

 private:
  std::string datei_;
  QLineEdit* nameFeld_;
  QLineEdit* anzahlFeld_;
  std::string name_, tabelle_;
  int anzahl_ = 0;
};

}  // namespace varnelo::registerserie
