#include "CBenutzer.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "controls/Beschriftung.h"
#include "platform/desktop/Systemordner.h"
#include "setup/assistent/Setupmeldungen.h"
#include "setup/kern/Installationsdateien.h"

namespace varnelo::setup {

namespace {
constexpr int feldLaenge = 39;

QLineEdit* feld(QWidget* eltern, QFormLayout* form, int nummer, const QString& beschriftung) {
  auto* edit = new QLineEdit(eltern);
  edit->setObjectName(QString::number(nummer));
  // The field takes no more than is stored, so that what the user sees is what is kept.
  edit->setMaxLength(feldLaenge);
  auto* label = new QLabel(beschriftung, eltern);
  controls::beschrifte(label, edit);
  form->addRow(label, edit);
  return edit;
}
}  // namespace

CBenutzer::CBenutzer(Setupzustand& zustand) : Setupseite(302, 169, zustand) {
  auto* form = new QFormLayout;
  name_ = feld(this, form, 200, QStringLiteral("&Name:"));
  firma_ = feld(this, form, 201, QStringLiteral("&Firma:"));
  inhalt()->addLayout(form);
  inhalt()->addStretch();
}

void CBenutzer::initializePage() {
  if (geoeffnet_) return;
  geoeffnet_ = true;
  const Benutzerangaben gespeichert = leseBenutzerangaben();
  if (gespeichert.name.empty()) {
    // There is no profile section "MS User Info" here: the logged-on user's name it is.
    name_->setText(QString::fromStdString(platform::benutzername()));
    firma_->clear();
  } else {
    name_->setText(QString::fromStdString(gespeichert.name));
    firma_->setText(QString::fromStdString(gespeichert.firma));
  }
}

bool CBenutzer::validatePage() {
  const QString name = name_->text();
  if (name.isEmpty()) {
    meldeHinweis(218, 216);
    name_->setFocus();
    return false;
  }
  QString firma = firma_->text();
  if (firma.isEmpty()) firma = QStringLiteral(" ");
  zustand_.benutzer = name;
  zustand_.firma = firma;
  schreibeBenutzerangaben({name.toStdString(), firma.toStdString()});
  return true;
}

}  // namespace varnelo::setup
