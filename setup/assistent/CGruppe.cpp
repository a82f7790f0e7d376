#include "CGruppe.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "setup/assistent/CGruppennameDialog.h"

namespace varnelo::setup {

CGruppe::CGruppe(Setupzustand& zustand) : Setupseite(305, 173, zustand) {
  auto* gruppe = new QGroupBox(QStringLiteral("Programm Ordner"), this);
  gruppe->setObjectName(QStringLiteral("301"));
  auto* spalte = new QVBoxLayout(gruppe);
  name_ = new QLabel(gruppe);
  name_->setObjectName(QStringLiteral("601"));
  spalte->addWidget(name_);
  auto* knopf = new QPushButton(QStringLiteral("&Gruppenname"), gruppe);
  knopf->setObjectName(QStringLiteral("201"));
  knopf->setAccessibleName(QStringLiteral("Gruppenname"));
  spalte->addWidget(knopf, 0, Qt::AlignRight);
  inhalt()->addWidget(gruppe);
  inhalt()->addStretch();
  connect(knopf, &QPushButton::clicked, this, &CGruppe::gruppenname);
}

void CGruppe::initializePage() {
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
