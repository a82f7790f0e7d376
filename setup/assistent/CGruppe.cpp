/*
 * Shows the name of the program group and lets the user change it in a dialog. The name lives in
 * the shared Setupzustand; the label only displays it and is refreshed after the dialog closes.
 */
#include "CGruppe.h"

#include <QLabel>
#include <QPushButton>

#include "setup/assistent/CGruppennameDialog.h"

namespace varnelo::setup {

CGruppe::CGruppe(Setupzustand& zustand) : Setupseite(305, 173, zustand) {
  name_ = new QLabel(this);
  name_->setObjectName(QStringLiteral("601"));
  QPushButton* knopf = wertgruppe(QStringLiteral("Programm Ordner"), 301, name_, QStringLiteral("&Gruppenname"), 201);
  connect(knopf, &QPushButton::clicked, this, &CGruppe::gruppenname);
}

void CGruppe::initializePage() {
  // The configured group is taken once; a second visit after Back keeps the name the user chose.
  if (!geoeffnet_) zustand_.gruppe = zustand_.konfiguration.gruppe();
  geoeffnet_ = true;
  name_->setText(QString::fromStdString(zustand_.gruppe));
  name_->setAccessibleName(name_->text());
}

void CGruppe::gruppenname() {
  CGruppennameDialog dialog(QString::fromStdString(zustand_.gruppe), this);
  if (dialog.exec() == QDialog::Accepted) zustand_.gruppe = dialog.gruppe().toStdString();
  name_->setText(QString::fromStdString(zustand_.gruppe));
  name_->setAccessibleName(name_->text());
}

}  // namespace varnelo::setup
