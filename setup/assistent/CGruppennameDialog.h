/*
 * Asks for a program group name; gruppe() returns the name passed in until accept() has taken a
 * new one.
 */
#pragma once
// Group name dialog (dialog 156).
#include <QDialog>

class QLineEdit;

namespace varnelo::setup {

class CGruppennameDialog : public QDialog {
  Q_OBJECT
 public:
  CGruppennameDialog(const QString& gruppe, QWidget* eltern);
  QString gruppe() const { return gruppe_; }
  void accept() override;

 private:
  QLineEdit* edit_;
  QString gruppe_;
};

}  // namespace varnelo::setup
