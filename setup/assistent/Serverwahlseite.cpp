/*
 * Lays out numbered texts above a check box and lets that box choose the wizard's buttons. Each
 * toggle asks knoepfe() again, which reads the box through serverGewaehlt().
 */
#include "Serverwahlseite.h"

#include <QCheckBox>

namespace varnelo::setup {

Serverwahlseite::Serverwahlseite(int dialog, int band, const QString& ankreuzen,
                                 std::initializer_list<std::pair<int, QString>> texte, Setupzustand& zustand)
    : Setupseite(dialog, band, zustand) {
  server_ = new QCheckBox(ankreuzen, this);
  server_->setObjectName(QStringLiteral("501"));
  server_->setAccessibleName(controls::ohneKuerzel(ankreuzen));
  // textFeld appends to the content layout, so the texts appear in list order, above the box added
  // afterwards.
  for (const auto& [nummer, text] : texte) textFeld(nummer, text);
  inhalt()->addWidget(server_);
  inhalt()->addStretch();
  // Next and Finish both stay possible; the check box decides which of them the row shows.
  setFinalPage(true);
  // The lambda looks up wizard() when the box is toggled, because the page belongs to no wizard
  // yet during construction.
  connect(server_, &QCheckBox::toggled, this, [this] { wizard()->setButtonLayout(knoepfe()); });
}

QList<QWizard::WizardButton> Serverwahlseite::knoepfe() const { return knoepfeWeiterOderFertig(serverGewaehlt()); }

bool Serverwahlseite::serverGewaehlt() const { return server_->isChecked(); }

}  // namespace varnelo::setup
