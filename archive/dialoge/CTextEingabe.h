#pragma once
// Dialog 189: one line of text (at most 55 characters) under the caller's caption.
#include <QDialog>

class QLineEdit;

namespace varnelo::archive {

class CTextEingabe : public QDialog {
  Q_OBJECT
 public:
  static constexpr int maxLaenge = 55;
  CTextEingabe(const QString& titel, const QString& text, QWidget* eltern = nullptr);

  // OK: an empty text shows string 1162 and the dialog stays open.
  void bestaetigen();
  QString text() const;

 private:
  QLineEdit* feld_;
};

}  // namespace varnelo::archive
