#pragma once
// Dialog 141 "Textsuche": the search text (at most 33 characters) and its three options.
#include <QDialog>

#include "archive/model/Filterzustand.h"

class QCheckBox;
class QLineEdit;

namespace varnelo::archive {

class CTextsuche : public QDialog {
  Q_OBJECT
 public:
  explicit CTextsuche(QWidget* eltern = nullptr);

  // OK: an empty text shows string 1162 and the dialog stays open.
  void bestaetigen();
  const Textsuche& suche() const { return suche_; }

 private:
  QLineEdit* text_;
  QCheckBox* grossKlein_;
  QCheckBox* ganzesFeld_;
  QCheckBox* vomAnfang_;
  Textsuche suche_;
};

}  // namespace varnelo::archive
