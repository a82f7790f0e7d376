#pragma once
// Dialog 136 "Standardeinstellungen - Textausrichtung": the default text alignment.
#include <QDialog>
#include <functional>

class QRadioButton;

namespace varnelo::app {

class Textausrichtung : public QDialog {
  Q_OBJECT

 public:
  // ausrichtung: 0 left, 1 centred, 2 right; any other value sets no button and stays as it is
  // unless the user picks one. hilfe shows a help topic by its page name.
  Textausrichtung(int ausrichtung, std::function<void(const QString&)> hilfe, QWidget* eltern = nullptr);

  // The value after OK.
  int ausrichtung() const { return ausrichtung_; }

 private:
  void uebernehmen();

  int ausrichtung_;
  std::function<void(const QString&)> hilfe_;
  QRadioButton* links_ = nullptr;      // 1011
  QRadioButton* zentriert_ = nullptr;  // 1013
  QRadioButton* rechts_ = nullptr;     // 1012
};

}  // namespace varnelo::app
