/*
 * Supplies the folder choice, network path and progress bar that the server pages share. A derived
 * page calls baueOrtswahl() and baueNetzfeld() in its constructor, in the order the rows should
 * appear; until then lokal(), netz() and fortschritt() return null. durchsuchen() writes to both
 * fields, so a page with the browse button needs both calls. schritt() serves as the progress
 * callback while files are copied.
 */
#include "CServerseite.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "controls/Beschriftung.h"
#include "controls/Knopf.h"
#include "platform/desktop/Freigaben.h"
#include "platform/desktop/Netzlaufwerk.h"
#include "platform/kern/Computername.h"
#include "setup/assistent/Setupmeldungen.h"
#include "setup/assistent/Shelldienst.h"
#include "setup/kern/Netzpfad.h"
#include "setup/kern/Setuptexte.h"

namespace varnelo::setup {

CServerseite::CServerseite(int dialog, int band, Setupzustand& zustand) : Setupseite(dialog, band, zustand) {}

void CServerseite::baueOrtswahl(const QString& kopierenIn) {
  auto* reihe = new QHBoxLayout;
  auto* label = new QLabel(kopierenIn, this);
  lokal_ = new QLineEdit(this);
  lokal_->setObjectName(QStringLiteral("600"));
  lokal_->setReadOnly(true);
  controls::beschrifte(label, lokal_);
  auto* knopf = controls::knopf(QStringLiteral("&Durchsuchen"), 200, this);
  reihe->addWidget(label);
  reihe->addWidget(lokal_, 1);
  reihe->addWidget(knopf);
  inhalt()->addLayout(reihe);
  // The result is dropped, since filling the fields is enough here; CDatenordner replaces this
  // connection in order to use it.
  connect(knopf, &QPushButton::clicked, this, [this] { durchsuchen(); });
}

void CServerseite::baueNetzfeld(const QString& beschriftung) {
  auto* label = new QLabel(beschriftung, this);
  label->setWordWrap(true);
  inhalt()->addWidget(label);
  netz_ = new QLineEdit(this);
  netz_->setObjectName(QStringLiteral("601"));
  controls::beschrifte(label, netz_);
  inhalt()->addWidget(netz_);
  textFeld(602, QStringLiteral("( \\\\ComputerName\\FreigabeName\\Verzeichnis )"));
  fortschritt_ = new QProgressBar(this);
  fortschritt_->setObjectName(QStringLiteral("2222"));
  fortschritt_->setAccessibleName(QStringLiteral("Fortschritt"));
  fortschritt_->setTextVisible(false);
  fortschritt_->setValue(0);
  inhalt()->addWidget(fortschritt_);
}

bool CServerseite::durchsuchen() {
  const auto gewaehlt = shell().waehleOrdner(text(194), this);
  if (!gewaehlt) return false;
  const std::string ordner = gewaehlt->toStdString();
  const Netzzuordnung zuordnung = netzpfad(ordner, platform::computername(), platform::freigaben());
  switch (zuordnung.ergebnis) {
    case Netzzuordnung::Ergebnis::keinComputername:
      // The fields stay as they are; the user types the path.
      return false;
    case Netzzuordnung::Ergebnis::keineFreigabe:
      // A path of this computer's folder would point nowhere on the others: say so and let
      // the user type the network path or choose a shared folder.
      lokal_->setText(*gewaehlt);
      // Clears the path of an earlier choice, which would otherwise be stored for a folder it does
      // not belong to.
      netz_->clear();
      meldeHinweis(241, 160, *gewaehlt);
      netz_->setFocus();
      return false;
    case Netzzuordnung::Ergebnis::gefunden:
      break;
  }
  lokal_->setText(*gewaehlt);
  netz_->setText(QString::fromStdString(zuordnung.pfad));
  // A network path chosen directly fills the fields too, but false keeps CDatenordner from storing
  // it at once; that happens on Next.
  return !platform::istNetzpfad(ordner);
}

// With the range 0 to 3 the steps show 1, 2, 3, 0, 1. The copying runs inside the click or Next
// handler, so repaint() is needed to draw a step before the event loop runs again.
void CServerseite::schritt() {
  if (fortschritt_->value() >= fortschritt_->maximum()) fortschritt_->setValue(fortschritt_->minimum());
  else fortschritt_->setValue(fortschritt_->value() + 1);
  fortschritt_->repaint();
}

}  // namespace varnelo::setup
