#include "CZielordner.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/kern/Pfade.h"
#include "setup/assistent/CVerzeichnisDialog.h"
#include "setup/assistent/Setupmeldungen.h"

namespace varnelo::setup {

namespace {
constexpr int feldLaenge = 255;
}

CZielordner::CZielordner(Setupzustand& zustand) : Setupseite(304, 171, zustand) {
  auto* gruppe = new QGroupBox(QStringLiteral("Zielverzeichnis"), this);
  gruppe->setObjectName(QStringLiteral("300"));
  auto* spalte = new QVBoxLayout(gruppe);
  feld_ = new QLineEdit(gruppe);
  feld_->setObjectName(QStringLiteral("600"));
  feld_->setReadOnly(true);
  feld_->setMaxLength(feldLaenge);
  feld_->setAccessibleName(QStringLiteral("Zielverzeichnis"));
  spalte->addWidget(feld_);
  auto* knopf = new QPushButton(QStringLiteral("&Verzeichnis"), gruppe);
  knopf->setObjectName(QStringLiteral("200"));
  knopf->setAccessibleName(QStringLiteral("Verzeichnis"));
  spalte->addWidget(knopf, 0, Qt::AlignRight);
  inhalt()->addWidget(gruppe);
  inhalt()->addStretch();
  connect(knopf, &QPushButton::clicked, this, &CZielordner::verzeichnis);
}

void CZielordner::zeige() {
  feld_->setText(QString::fromStdString(zustand_.zielOrdner));
  feld_->end(false);
}

void CZielordner::initializePage() {
  if (geoeffnet_) return;
  geoeffnet_ = true;
  zustand_.zielOrdner = QString::fromStdString(zustand_.konfiguration.zielOrdner()).left(feldLaenge).toStdString();
  zeige();
}

void CZielordner::verzeichnis() {
  CVerzeichnisDialog dialog(QString::fromStdString(zustand_.zielOrdner), this);
  if (dialog.exec() == QDialog::Accepted) zustand_.zielOrdner = dialog.ordner().toStdString();
  zeige();
}

bool CZielordner::validatePage() {
  if (dateiExistiert(mitTrenner(zustand_.zielOrdner) + zustand_.produkt().programmDatei())) {
    meldeFehler(234, 160);
    return false;
  }
  return true;
}

}  // namespace varnelo::setup
