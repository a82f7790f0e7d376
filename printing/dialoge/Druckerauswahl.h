#pragma once
// The printer controls that the print dialog and the calibration printer dialog share: group
// box 1075 "Drucker" with the printer list 1139, "&Optionen" 1025 and the status, type and
// port lines. It holds the printer that the job will go to, with the settings the user made
// in the printer's own dialog.
#include <QGroupBox>
#include <QPrinter>
#include <optional>

#include "platform/drucker/Drucker.h"
#include "printing/model/Bogengeometrie.h"

class QComboBox;
class QLabel;

namespace varnelo::printing {

class Druckerauswahl : public QGroupBox {
  Q_OBJECT
 public:
  explicit Druckerauswahl(QWidget* eltern);

  const platform::Druckerangabe& angabe() const { return angabe_; }
  QPrinter& drucker() { return drucker_; }
  QComboBox* liste() const { return liste_; }

 signals:
  // The user chose another printer; it is the current printer now. Without a driver or port
  // (nothing installed under that name any more) `fehlt` is emitted instead.
  void gewechselt();
  void fehlt();

 private:
  void waehle(int index);
  void optionen();

  QComboBox* liste_;
  QLabel* status_;
  QLabel* typ_;
  QLabel* anschluss_;
  std::vector<platform::Druckerangabe> druckerListe_;
  platform::Druckerangabe angabe_;
  QPrinter drucker_{QPrinter::HighResolution};
};

// The offsets text 1133 of the current printer: "Seitenabstand:%2.1f\nHöhenabstand:%2.1f", with
// its scales (1134) below when they are not 100 %.
QString abstandsText(const Justierung& justierung);
// The offsets stored for the printer in this computer's store.
Justierung gespeicherteJustierung(const std::string& drucker);

}  // namespace varnelo::printing
