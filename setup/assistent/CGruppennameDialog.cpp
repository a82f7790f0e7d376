/*
 * Asks for the name of the program group in a single edit field. The caller runs the dialog and
 * reads gruppe() after acceptance; accept() checks and shortens the text before it lets the dialog
 * close.
 */
#include "CGruppennameDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "setup/assistent/Setupseite.h"
#include "setup/kern/Setuptexte.h"

namespace varnelo::setup {

namespace {
constexpr int eingabeLaenge = 50;
constexpr int nameLaenge = 49;
}  // namespace

CGruppennameDialog::CGruppennameDialog(const QString& gruppe, QWidget* eltern) : QDialog(eltern), gruppe_(gruppe) {
  setObjectName(QStringLiteral("156"));
  setWindowTitle(text(216));
  auto* spalte = new QVBoxLayout(this);
  auto* reihe = new QHBoxLayout;
  auto* label = new QLabel(text(214), this);
  label->setObjectName(QStringLiteral("100"));
  edit_ = new QLineEdit(gruppe.left(eingabeLaenge), this);
  edit_->setObjectName(QStringLiteral("200"));
  edit_->setMaxLength(eingabeLaenge);
  edit_->setAccessibleName(controls::ohneKuerzel(text(214)).remove(QLatin1Char(':')));
  label->setBuddy(edit_);
  reihe->addWidget(label);
  reihe->addWidget(edit_, 1);
  spalte->addLayout(reihe);
  spalte->addWidget(okUndAbbrechen(this));
}

// A text under three characters keeps the dialog open and gruppe_ unchanged: "ab" is refused,
// "abc" passes.
void CGruppennameDialog::accept() {
  if (edit_->text().size() < 3) {
    QApplication::beep();
    edit_->setFocus();
    return;
  }
  // The field takes 50 characters but 49 are kept, so the last one of a full field is dropped.
  gruppe_ = edit_->text().left(nameLaenge);
  QDialog::accept();
}

}  // namespace varnelo::setup
