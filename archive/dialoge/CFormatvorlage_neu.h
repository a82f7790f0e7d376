#pragma once
// Dialog 130 "Neue Formatvorlage": a named template for one label type, opened at once as a
// template document for editing.
#include <QDialog>

#include "archive/dialoge/Dokumenterzeugung.h"

class QLineEdit;
class QListWidget;

namespace varnelo::archive {

class CFormatvorlage_neu : public QDialog {
  Q_OBJECT
 public:
  explicit CFormatvorlage_neu(Dokumenterzeugung neuesDokument, QWidget* eltern = nullptr);
  void bestaetigen();

 private:
  Dokumenterzeugung neuesDokument_;
  QListWidget* typen_;
  QLineEdit* name_;
};

}  // namespace varnelo::archive
