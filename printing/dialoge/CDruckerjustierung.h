#pragma once
// The calibration dialog (dialog 134, "Druckerjustierung"): the side and height offsets of
// the current printer in two masked fields, below them its scale correction in percent (typed,
// or worked out from the measured length of the calibration sheet's measuring lines), a
// preview of the calibration sheet, and buttons that print the calibration sheet and the
// control sheet. OK stores the offsets in "drgb.lib" and the scales in "drgbskal.ini".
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
  // false (focus on the field) when one is empty or a scale lies outside 90 to 110 % (told)
  bool leseFelder();
  // The scale that makes the measured length of a measuring line its nominal length.
  void rechneMassstab(controls::Zahlenfeld* gemessen, double sollLaenge, controls::Zahlenfeld* massstab);
  void bestaetigen();
  void justierungsblatt();
  void kontrollblatt();

  platform::Druckerangabe drucker_;
  std::string formatDatei_;
  controls::Zahlenfeld* seite_;
  controls::Zahlenfeld* hoehe_;
  controls::Zahlenfeld* massstabX_;
  controls::Zahlenfeld* massstabY_;
  controls::Zahlenfeld* gemessenX_;
  controls::Zahlenfeld* gemessenY_;
  QPushButton* kontrolle_;
  Justierung justierung_;
};

// The printer for the calibration and control sheets: the current printer when its paper is
// A4; otherwise 28805 and the print dialog, whose printer and paper are then used. False when
// the user cancelled, or the chosen printer is not valid (28806). PDF output is made A4 and
// asks for its file.
bool waehleA4Drucker(QPrinter& drucker, const platform::Druckerangabe& angabe, QWidget* eltern);

}  // namespace varnelo::printing
