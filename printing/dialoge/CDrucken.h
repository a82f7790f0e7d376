#pragma once
// The label selection dialog (dialog 135, "Schilder drucken"): every printable label of every
// open document, sorted by label type. OK prints the marked labels, one printer dialog per
// label type, and leaves the dialog open; "Schließen" closes it.
#include <QDialog>
#include <vector>

#include "printing/model/Druckzeilen.h"

class QTreeWidget;

namespace varnelo::editor {
class CKelvoDoc;
}  // namespace varnelo::editor

namespace varnelo::printing {

class CDrucken : public QDialog {
  Q_OBJECT
 public:
  static constexpr int maxZeilen = 9999;

  CDrucken(const std::vector<const editor::CKelvoDoc*>& dokumente, QWidget* eltern = nullptr);
  ~CDrucken() override;

  QTreeWidget* liste() const { return liste_; }
  // The print run over the marked rows in list order.
  void drucken();
  void alleMarkieren();

 private:
  void fuellen(const std::vector<const editor::CKelvoDoc*>& dokumente);
  void sortieren();
  void druckeGruppe(const PrintGroup& gruppe);

  QTreeWidget* liste_;
  std::vector<PrintRow> zeilen_;
};

}  // namespace varnelo::printing
