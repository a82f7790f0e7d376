#pragma once
// The calibration printer dialog (template 348, "Druckerjustierung"): the printer controls of
// the print dialog, the offsets of the chosen printer, and "&Drucker Justierung", which opens
// the calibration dialog for that printer and closes this one afterwards.
#include <QDialog>
#include <string>

class QLabel;

namespace varnelo::printing {

class Druckerauswahl;

class CJustierungsdrucker : public QDialog {
  Q_OBJECT
 public:
  // formatDatei: the label type of the most recently opened document (for the control sheet).
  CJustierungsdrucker(std::string formatDatei, QWidget* eltern = nullptr);

 private:
  void abstaendeNeu();
  void justieren();

  std::string formatDatei_;
  Druckerauswahl* auswahl_;
  QLabel* abstaende_;
};

}  // namespace varnelo::printing
