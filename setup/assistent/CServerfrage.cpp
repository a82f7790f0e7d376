#include "CServerfrage.h"

#include <QCheckBox>

#include "platform/desktop/Installationsdatei.h"
#include "setup/assistent/Setupmeldungen.h"

namespace varnelo::setup {

CServerfrage::CServerfrage(Setupzustand& zustand) : Setupseite(320, 184, zustand) {
  server_ = new QCheckBox(QStringLiteral("&Serverinstallation"), this);
  server_->setObjectName(QStringLiteral("501"));
  server_->setAccessibleName(QStringLiteral("Serverinstallation"));
  textFeld(1001, QStringLiteral("Wichtig !"));
  textFeld(
      1002,
      QStringLiteral(
          "Die Installation für den Einsatz eines Einzelplatzes ohne zentrale Datenverwaltung ist abgeschlossen."));
  textFeld(1003, QStringLiteral(
                     "Für eine zentrale Datenverwaltung und/oder eine Serverinstallation setzen Sie bitte ein Häkchen "
                     "bei Serverinstallation und wählen den - weiter - Button."));
  textFeld(
      1004,
      QStringLiteral(
          "In den dann folgenden Dialogboxen können Sie die Datenpfade für die Nutzung der gemeinsamen Datenbank,"));
  textFeld(
      1005,
      QStringLiteral(
          "und für eine Applikation Serverinstallation, die für die CHM - Hilfedateien notwendigen Einstellungen vornehmen."));
  inhalt()->addWidget(server_);
  inhalt()->addStretch();
  // Next and Finish both stay possible; the check box decides which of them the row shows.
  setFinalPage(true);
  connect(server_, &QCheckBox::toggled, this, [this] { wizard()->setButtonLayout(knoepfe()); });
}

QList<QWizard::WizardButton> CServerfrage::knoepfe() const { return knoepfeWeiterOderFertig(server_->isChecked()); }

bool CServerfrage::validatePage() {
  if (server_->isChecked()) return true;
  meldeHinweis(192, 105);
  Installationsdatei::imOrdner(zustand_.zielOrdner).schreibeDatenPfad(zustand_.zielOrdner + zustand_.produkt().datenOrdner);
  return true;
}

}  // namespace varnelo::setup
