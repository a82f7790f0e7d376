/*
 * Stacks the caption band above a layout that takes the remaining height and that derived
 * constructors fill afterwards.
 */
#include "Deinstallationsseite.h"

#include <QLabel>

#include "uninstall/kern/Deinstallationstexte.h"

namespace varnelo::uninstall {

Deinstallationsseite::Deinstallationsseite(int dialog, int bandText) {
  setObjectName(QString::number(dialog));
  // With an empty title QWizard draws no heading of its own above the band.
  setTitle(QString());
  auto* spalte = new QVBoxLayout(this);
  band_ = new platform::Titelband(this);
  band_->setzeText(text(bandText));
  spalte->addWidget(band_);
  inhalt_ = new QVBoxLayout;
  spalte->addLayout(inhalt_, 1);
}

QLabel* Deinstallationsseite::textFeld(int nummer, const QString& inhaltText) {
  return platform::seitentext(nummer, inhaltText, this, inhalt_);
}

}  // namespace varnelo::uninstall
