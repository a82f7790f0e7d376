#pragma once
// The printer dialog of one print group (template 146, "Drucken"): printer, copies, the
// sheets to insert, the start position on the first sheet and the offsets of the printer.
// OK runs the start-position check; the dialog closes only when it passes.
#include <QDialog>

#include "editor/model/Codevorrat.h"
#include "printing/model/Bogengeometrie.h"
#include "printing/model/Druckzeilen.h"

class QLabel;
class QLineEdit;
class QPrinter;

namespace varnelo::printing {

class Druckerauswahl;

class CDruckerdialog : public QDialog {
  Q_OBJECT
 public:
  // N = sheets announced for the group's labels on its sheet.
  CDruckerdialog(const PrintGroup& gruppe, const Druckbogen& bogen, int angekuendigt, QWidget* eltern = nullptr);

  int start() const { return start_; }
  int benoetigteBogen() const { return benoetigt_; }
  const Justierung& justierung() const { return justierung_; }
  // The printer the job goes to, with copies and, for PDF output, the chosen file.
  QPrinter& drucker();
  // The codes its check and preview encoded, for the print of the group.
  editor::Codevorrat& codes() { return codes_; }

 private:
  void abstaendeNeu(const Justierung& justierung);
  void bestaetigen();
  void seitenansicht();
  void justieren();

  const PrintGroup& gruppe_;
  const Druckbogen& bogen_;
  int angekuendigt_;
  Druckerauswahl* auswahl_;
  QLineEdit* kopien_;
  QLineEdit* start_feld_;
  QLabel* abstaende_;
  Justierung justierung_;
  int start_ = 1;
  int benoetigt_ = 0;
  editor::Codevorrat codes_;
};

}  // namespace varnelo::printing
