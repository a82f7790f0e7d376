#pragma once
// Dialog 347 "Markenauswahl": the user picks the label-sheet brand.
#include <QDialog>

#include "editor/model/Anwendungszustand.h"

class QListWidget;

namespace varnelo::editor {

class CMarkenauswahl : public QDialog {
  Q_OBJECT
 public:
  // Creates Marken.mdb with its default brands when the data directory has none.
  explicit CMarkenauswahl(const QString& aktuelleMarke, QWidget* eltern = nullptr);

  // After OK: name, folder (ending with "/") and text of the chosen brand.
  const Marke& gewaehlteMarke() const { return ergebnis_; }

  // OK and a double click in the list.
  void bestaetigen();

 private:
  void fuellen(const QString& aktuelleMarke);
  QListWidget* liste_;
  Marke ergebnis_;
};

}  // namespace varnelo::editor
