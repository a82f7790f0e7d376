/*
 * Shows the installation folder and lets the user change it through CVerzeichnisDialog. The value
 * lives in the shared Setupzustand, where later pages read it; the field only displays it through
 * zeige().
 */
#include "CZielordner.h"

#include <QLineEdit>
#include <QPushButton>

#include "platform/kern/Pfade.h"
#include "setup/assistent/CVerzeichnisDialog.h"
#include "setup/assistent/Setupmeldungen.h"

namespace varnelo::setup {

namespace {
constexpr int feldLaenge = 255;
}

CZielordner::CZielordner(Setupzustand& zustand) : Setupseite(304, 171, zustand) {
  feld_ = new QLineEdit(this);
  feld_->setObjectName(QStringLiteral("600"));
  feld_->setReadOnly(true);
  feld_->setMaxLength(feldLaenge);
  feld_->setAccessibleName(QStringLiteral("Zielverzeichnis"));
  // The folder is chosen with the button, not typed: the field looks like the text it is.
  QPalette farben = feld_->palette();
  farben.setColor(QPalette::Base, farben.color(QPalette::Window));
  feld_->setPalette(farben);
  feld_->setAccessibleDescription(QStringLiteral("Nur lesbar; ändern mit der Schaltfläche Verzeichnis"));
  QPushButton* knopf = wertgruppe(QStringLiteral("Zielverzeichnis"), 300, feld_, QStringLiteral("&Verzeichnis"), 200);
  connect(knopf, &QPushButton::clicked, this, &CZielordner::verzeichnis);
  // From the package no program is copied: the folder is the packaged program's own.
  knopf->setEnabled(!zustand.konfiguration.ausPaket());
}

void CZielordner::zeige() {
  feld_->setText(QString::fromStdString(zustand_.zielOrdner));
  // The cursor goes to the end, so that a long path shows its last folders.
  feld_->end(false);
}

void CZielordner::initializePage() {
  // Coming back to the page must not replace a folder the user chose with the configured one.
  if (geoeffnet_) return;
  geoeffnet_ = true;
  // Cut to the length of the field before it is stored, so that field and state hold the same
  // path.
  zustand_.zielOrdner = QString::fromStdString(zustand_.konfiguration.zielOrdner()).left(feldLaenge).toStdString();
  zeige();
}

void CZielordner::verzeichnis() {
  CVerzeichnisDialog dialog(QString::fromStdString(zustand_.zielOrdner), this);
  if (dialog.exec() == QDialog::Accepted) zustand_.zielOrdner = dialog.ordner().toStdString();
  zeige();
}

// A program file already present in the folder stops Next, and the user has to choose another
// folder to go on.
bool CZielordner::validatePage() {
  if (platform::dateiExistiert(platform::mitTrenner(zustand_.zielOrdner) + zustand_.produkt().programmDatei())) {
    meldeFehler(234, 160);
    return false;
  }
  return true;
}

}  // namespace varnelo::setup
