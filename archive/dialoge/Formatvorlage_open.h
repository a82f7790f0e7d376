#pragma once
// Dialog 5 "Formatvorlage öffnen": every template of the brand, opened as a template
// document or deleted.
#include <QDialog>

#include "archive/dialoge/Dokumenterzeugung.h"
#include "archive/model/Formatvorlagen.h"

class QTreeWidget;

namespace varnelo::archive {

class Formatvorlage_open : public QDialog {
  Q_OBJECT
 public:
  explicit Formatvorlage_open(Dokumenterzeugung neuesDokument, QWidget* eltern = nullptr);
  void bestaetigen();
  void loeschen();
  QTreeWidget* liste() const { return liste_; }

 private:
  void fuellen();
  bool gewaehlt(Vorlagenzeile& zeile) const;

  Dokumenterzeugung neuesDokument_;
  QTreeWidget* liste_;
};

}  // namespace varnelo::archive
