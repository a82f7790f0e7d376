#pragma once
// Dialog 138 "Registerserie zuweisen": the user picks the register series of the edited field,
// or "<keine>" for none.
#include <QDialog>
#include <string>

class QListWidget;

namespace varnelo::registerserie {

class CRegisterserien : public QDialog {
  Q_OBJECT
 public:
  // The entry of the field's current series is selected (none when it is not listed).
  explicit CRegisterserien(const std::string& aktuelleSerie, QWidget* eltern = nullptr);

  // After OK: the chosen list index (0 is "<keine>"), the series name (empty for "<keine>")
  // and the text the field takes: register 0 of the series, empty for none.
  int index() const { return index_; }
  const std::string& serie() const { return serie_; }
  const std::string& text() const { return text_; }

  // OK and a double click in the list.
  void bestaetigen();

 private:
  QListWidget* liste_;
  int index_ = -1;
  std::string serie_, text_;
};

}  // namespace varnelo::registerserie
