#pragma once
// Dialog 137 "Jahreszahl Update": the stored labels with a year field; the marked ones get
// year + 1 or a given year directly in the archive, may be opened afterwards, and open
// documents show the new years.
#include <functional>
#include <vector>

#include "archive/dialoge/Archivlistendialog.h"
#include "archive/dialoge/Dokumenterzeugung.h"

class QCheckBox;
class QRadioButton;
class QToolButton;

namespace varnelo::controls {
class Zahlenfeld;
}  // namespace varnelo::controls

namespace varnelo::editor {
class CKelvoDoc;
}  // namespace varnelo::editor

namespace varnelo::archive {

class CJahrgang_update : public Archivlistendialog {
  Q_OBJECT
 public:
  using OffeneDokumente = std::function<std::vector<editor::CKelvoDoc*>()>;

  CJahrgang_update(Dokumenterzeugung neuesDokument, OffeneDokumente offeneDokumente, QWidget* eltern = nullptr);

  void bestaetigen();
  void waehleModus(bool setzen);
  controls::Zahlenfeld* jahr() const { return jahr_; }

 private:
  void drehen(int schritt);

  Dokumenterzeugung neuesDokument_;
  OffeneDokumente offeneDokumente_;
  QCheckBox* oeffnen_;
  QRadioButton* plusEins_;
  QRadioButton* setzen_;
  controls::Zahlenfeld* jahr_;
  QWidget* drehknopf_;
};

}  // namespace varnelo::archive
