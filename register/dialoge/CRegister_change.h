#pragma once
// Dialog 145 "Register ändern": the range of one register of a series, written on OK.
#include <QDialog>
#include <string>

class QLineEdit;

namespace varnelo::registerserie {

class CRegister_change : public QDialog {
  Q_OBJECT
 public:
  // position: 0-based register of the series.
  CRegister_change(std::string serie, std::string registerDatei, int position, QWidget* eltern = nullptr);

  void bestaetigen();

 private:
  std::string serie_, datei_;
  int position_;
  QLineEdit* von_;
  QLineEdit* bis_;
};

}  // namespace varnelo::registerserie
