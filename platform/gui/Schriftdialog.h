#pragma once
// The font dialog of the label program: face, style, size, underline and strike-out, and the
// text colour. Every value
// of the font description that the user does not change stays as it was, so a description
// survives the dialog unchanged when only one value is edited.
#include <QDialog>

#include "platform/kern/Schriftbeschreibung.h"

class QComboBox;

namespace varnelo::platform {

class Schriftauswahl;

class Schriftdialog : public QDialog {
  Q_OBJECT

 public:
  Schriftdialog(const Schriftbeschreibung& schrift, long farbe, QWidget* eltern = nullptr);

  // The chosen font and colour (meaningful after OK).
  Schriftbeschreibung schrift() const;
  long farbe() const;

  Schriftauswahl* schriftauswahl() const { return auswahl_; }
  QComboBox* farbauswahl() const { return farben_; }

 private:
  void farbeGewaehlt(int index);
  void setzeEigeneFarbe(long farbe);
  void zeigeFarbeImMuster();

  Schriftbeschreibung eingabe_;
  QFont anfangsFont_;  // the input as the font selection shows it
  int letzteFarbe_ = 0;
  Schriftauswahl* auswahl_ = nullptr;
  QComboBox* farben_ = nullptr;
};

}  // namespace varnelo::platform
