#include "CApplikationsserver.h"

#include <QCheckBox>

#include "setup/assistent/Setupmeldungen.h"

namespace varnelo::setup {

CApplikationsserver::CApplikationsserver(Setupzustand& zustand) : Setupseite(321, 185, zustand) {
  server_ = new QCheckBox(QStringLiteral("&Applikation- Serverinstallation"), this);
  server_->setObjectName(QStringLiteral("501"));
  server_->setAccessibleName(QStringLiteral("Applikation- Serverinstallation"));
  textFeld(1001, QStringLiteral("Wichtig !"));
  textFeld(1002, QStringLiteral("Die Installation für den Einsatz einer zentrale Datenverwaltung ist abgeschlossen."));
  textFeld(1003,
           QStringLiteral("Für eine Applikation- Serverinstallation setzen Sie bitte ein Häkchen bei Applikation- "
                          "Serverinstallation und wählen den - weiter - Button."));
  textFeld(1004,
           QStringLiteral("In der dann folgenden Dialogbox können Sie die, für das kopieren der CHM- Hilfedateien, "
                          "notwendigen Einstellungen vornehmen."));
  inhalt()->addWidget(server_);
  inhalt()->addStretch();
  // Next and Finish both stay possible; the check box decides which of them the row shows.
  setFinalPage(true);
  connect(server_, &QCheckBox::toggled, this, [this] { wizard()->setButtonLayout(knoepfe()); });
}

QList<QWizard::WizardButton> CApplikationsserver::knoepfe() const {
  return knoepfeWeiterOderFertig(server_->isChecked());
}

bool CApplikationsserver::validatePage() {
  if (!server_->isChecked()) meldeHinweis(192, 105);
  return true;
}

}  // namespace varnelo::setup
