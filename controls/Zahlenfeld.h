#pragma once
// A masked numeric edit field: an ordinary line edit whose keystroke filter lets only digits,
// one decimal point and a minus sign through and keeps the number within the digits the mask
// allows before and after the point. Pasted or dropped text is held to the same limits.
#include <QLineEdit>

#include "controls/Zahlenmaske.h"

namespace varnelo::controls {

class Zahlenfeld : public QLineEdit {
  Q_OBJECT
 public:
  explicit Zahlenfeld(QWidget* eltern = nullptr);

  // Parses the mask ("##.#", "####"); the text is left as it is.
  void setzeMaske(const QString& maske);
  const Zahlenmaske& maske() const { return maske_; }
  // The text without prefix and group separators, read as a decimal number.
  double wert() const { return maske_.wert(text()); }

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  void uebernimm(const Eingabe& neu);
  Eingabe eingabe() const;

  Zahlenmaske maske_;
};

}  // namespace varnelo::controls
