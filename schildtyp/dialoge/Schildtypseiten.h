/*
 * Declares the pages of a Qt wizard that edits one shared Assistentdaten object. Each page holds a
 * reference to that object, so it must outlive them all. QWizard calls initializePage() when the
 * user moves forward onto a page, asks isComplete() whether Next or Finish may be enabled, and
 * calls validatePage() before it leaves forwards. The widget pointers have no initialisers, so a
 * constructor must set them before anything reads them.
 */
#pragma once
// The five pages of the label-type designer. Each page writes what the user sets into the
// wizard's data at once, so that the later pages and the preview always show the type as set.
#include <QWizardPage>

#include "schildtyp/dialoge/CSchildtypAssistent.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace varnelo::schildtyp {

class Bogenvorschau;

class Markenseite : public QWizardPage {
 public:
  explicit Markenseite(Assistentdaten& daten);
  void initializePage() override;
  // QWizard asks again only when completeChanged() is emitted, so a change of input that alters
  // the answer has to emit it.
  bool isComplete() const override;
  bool validatePage() override;

 private:
  Assistentdaten& daten_;
  QRadioButton* vorhanden_;
  QRadioButton* neu_;
  QComboBox* marken_;
  QLineEdit* neueMarke_;
};

class Bogenseite : public QWizardPage {
 public:
  explicit Bogenseite(Assistentdaten& daten);
  void initializePage() override;
  bool isComplete() const override;
  bool validatePage() override;

 private:
  void uebernehmen();
  Assistentdaten& daten_;
  QLineEdit* name_;
  QLineEdit* artikel_;
  QComboBox* papier_;
  QDoubleSpinBox* breite_;
  QDoubleSpinBox* hoehe_;
  QComboBox* ausrichtung_;
  bool fuellt_ = false;
};

// Overrides neither isComplete() nor validatePage(), so the defaults of QWizardPage decide whether
// the user may go on.
class Aufteilungsseite : public QWizardPage {
 public:
  explicit Aufteilungsseite(Assistentdaten& daten);
  void initializePage() override;

 private:
  // The widgets for the pitch in one direction; the page keeps one set across and one down.
  struct Schrittangabe {
    QComboBox* art;
    QDoubleSpinBox* wert;
    QSpinBox* nummer;
    QLabel* ergebnis;
  };
  Schrittangabe schrittangabe(bool waagerecht, QGridLayout* raster, int zeile);
  void uebernehmen();
  Assistentdaten& daten_;
  QSpinBox* spalten_;
  QSpinBox* zeilen_;
  QDoubleSpinBox *links_, *oben_, *breite_, *hoehe_, *ecke_;
  // Value-initialised, so the pointers are null until a set from schrittangabe() is assigned.
  Schrittangabe waagerecht_{}, senkrecht_{};
  bool fuellt_ = false;
};

class Felderseite : public QWizardPage {
 public:
  explicit Felderseite(Assistentdaten& daten);
  void initializePage() override;

 private:
  void anzahlGeaendert();
  void uebernehmen();
  void freigeben();
  Assistentdaten& daten_;
  QCheckBox* neuFestlegen_;
  QRadioButton* gestapelt_;
  QRadioButton* einFeld_;
  QSpinBox* anzahl_;
  QTableWidget* laengen_;
  QDoubleSpinBox* rand_;
  QCheckBox* senkrecht_;
  QCheckBox* logo_;
  QDoubleSpinBox* logoLaenge_;
  QComboBox* logoBild_;
  bool fuellt_ = false;
};

class Vorschauseite : public QWizardPage {
 public:
  Vorschauseite(Assistentdaten& daten, CSchildtypAssistent& assistent);
  void initializePage() override;
  bool isComplete() const override;
  bool validatePage() override;
  // The findings that keep the type from being written, as shown.
  QString befunde() const;

 private:
  Assistentdaten& daten_;
  CSchildtypAssistent& assistent_;
  Bogenvorschau* vorschau_;
  QLabel* befunde_;
  // Starts false, so the type does not count as in order before a check has said so.
  bool inOrdnung_ = false;
};

}  // namespace varnelo::schildtyp
