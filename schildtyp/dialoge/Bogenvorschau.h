#pragma once
// The sheet of a label type being designed, drawn at its true size by the label drawing that
// the screen and the print use, every label with sample texts.
#include <QWidget>

#include "schildtyp/model/Eigenerschildtyp.h"

namespace varnelo::schildtyp {

class Bogenvorschau : public QWidget {
 public:
  explicit Bogenvorschau(QWidget* eltern = nullptr);
  void zeige(const Schildtyp& typ);
  // Device units per millimetre: the screen's own, so that a ruler laid on it measures mm.
  double massstab() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Schildtyp typ_;
};

}  // namespace varnelo::schildtyp
