#pragma once
// The font selection of the font dialog: face, style (with German names), size, strike-out
// and underline, and a sample. Every part is a stop of the Tab key with a caption of its own;
// Return is left to the dialog, which confirms.
#include <QFont>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace varnelo::platform {

class Schriftauswahl : public QWidget {
  Q_OBJECT

 public:
  explicit Schriftauswahl(QWidget* eltern = nullptr);

  // The chosen font, its size in points.
  QFont currentFont() const;
  // Shows the font: its family (or the nearest one installed), the style by its name or
  // else by weight and slant, its size in points.
  void setCurrentFont(const QFont& font);

  // The sample line, which the dialog also paints in the text colour.
  QLabel* muster() const { return muster_; }

 signals:
  void currentFontChanged(const QFont& font);

 private:
  void familieGewaehlt();
  void fuelleSchnitte(const QString& bisher, int gewicht, bool kursiv);
  void groesseGetippt();
  void zeigeMuster();
  QString familie() const;
  QString schnitt() const;
  double groesse() const;

  QLineEdit* familienText_ = nullptr;
  QListWidget* familien_ = nullptr;
  QListWidget* schnitte_ = nullptr;
  QLineEdit* groessenText_ = nullptr;
  QListWidget* groessen_ = nullptr;
  QCheckBox* durchgestrichen_ = nullptr;
  QCheckBox* unterstrichen_ = nullptr;
  QLabel* muster_ = nullptr;
  bool fuellt_ = false;  // lists being filled: no change to tell
};

}  // namespace varnelo::platform
