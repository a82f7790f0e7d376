#pragma once
// The calibration dialog (dialog 134, "Druckerjustierung"): the side and height offsets of
// the current printer in two masked fields, a preview of the calibration sheet, and buttons
// that print the calibration sheet and the control sheet. OK stores the offsets.
#include <QDialog>
#include <string>

#include "platform/drucker/Drucker.h"
#include "printing/model/Bogengeometrie.h"

class QPushButton;

namespace varnelo::controls {
class Zahlenfeld;
}  // namespace varnelo::controls

namespace varnelo::printing {

class CDruckerjustierung : public QDialog {
  Q_OBJECT
 public:
  // formatDatei: the label type of the most recently opened document, for the control sheet;
  // the control sheet button is disabled when no document is open.
  CDruckerjustierung(const platform::Druckerangabe& drucker, bool dokumentOffen, std::string formatDatei,
                     QWidget* eltern = nullptr);

  // The offsets in force: the stored ones, or those typed for the last control sheet or OK.
  const Justierung& justierung() const { return justierung_; }

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  bool leseFelder();  // false (focus on the empty field) when one is empty
  void bestaetigen();
  void justierungsblatt();
  void kontrollblatt();

  platform::Druckerangabe drucker_;
  std::string formatDatei_;
  controls::Zahlenfeld* seite_;
  controls::Zahlenfeld* hoehe_;
  QPushButton* kontrolle_;
  Justierung justierung_;
};

// The printer for the calibration and control sheets: the current printer when its paper is
// A4; otherwise 28805 and the print dialog, whose printer and paper are then used. False when
// the user cancelled, or the chosen printer is not valid (28806). PDF output is made A4 and
// asks for its file.
bool waehleA4Drucker(QPrinter& drucker, const platform::Druckerangabe& angabe, QWidget* eltern);

}  // namespace varnelo::printing
