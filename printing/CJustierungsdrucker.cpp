/*
 * Lets the user pick a printer, shows the adjustment stored for it and opens the adjustment dialog
 * for that printer. The displayed distances are read again by printer name after each change of
 * selection and after each adjustment. Nothing here accepts the dialog: closing it, a missing
 * printer and a finished adjustment all end in reject.
 */
#include "printing/CJustierungsdrucker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/Hilfeaufruf.h"
#include "printing/CDruckerjustierung.h"
#include "printing/Druckerauswahl.h"

namespace varnelo {

CJustierungsdrucker::CJustierungsdrucker(std::string formatDatei, QWidget* eltern)
    : QDialog(eltern), formatDatei_(std::move(formatDatei)) {
  setObjectName(QStringLiteral("348"));
  setWindowTitle(QStringLiteral("Druckerjustierung"));
  auto* layout = new QVBoxLayout(this);
  auswahl_ = new Druckerauswahl(this);
  layout->addWidget(auswahl_);
  // From here on each change of printer refreshes the distances; the first display is filled at
  // the end of the constructor.
  connect(auswahl_, &Druckerauswahl::gewechselt, this, &CJustierungsdrucker::abstaendeNeu);
  connect(auswahl_, &Druckerauswahl::fehlt, this, &QDialog::reject);

  // The copies of template 146 are part of the template, but hidden here.
  auto* kopienText = new QLabel(QStringLiteral("An&zahl Kopien:"), this);
  kopienText->setObjectName(QStringLiteral("1092"));
  auto* kopien = new QLineEdit(this);
  kopien->setObjectName(QStringLiteral("1154"));
  kopienText->setBuddy(kopien);
  // Both widgets exist under their object names but take no space, since layouts skip them and
  // they are hidden.
  kopienText->hide();
  kopien->hide();

  auto* zeile = new QHBoxLayout;
  abstaende_ = new QLabel(this);
  abstaende_->setObjectName(QStringLiteral("1035"));
  zeile->addWidget(abstaende_, 1);
  auto* justieren = new QPushButton(QStringLiteral("&Drucker Justierung"), this);
  justieren->setObjectName(QStringLiteral("1104"));
  justieren->setAccessibleName(QStringLiteral("Drucker Justierung"));
  zeile->addWidget(justieren);
  layout->addLayout(zeile);

  auto* knoepfe = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("1"));
  ok->setAccessibleName(QStringLiteral("OK"));
  // OK is disabled as well as hidden and has no click handler, so it cannot close the dialog.
  ok->setEnabled(false);
  ok->hide();
  auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
  schliessen->setObjectName(QStringLiteral("2"));
  schliessen->setAccessibleName(QStringLiteral("Schließen"));
  auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
  hilfe->setObjectName(QStringLiteral("1038"));
  hilfe->setAccessibleName(QStringLiteral("Hilfe"));
  knoepfe->addStretch();
  for (QPushButton* k : {ok, schliessen, hilfe}) knoepfe->addWidget(k);
  layout->addLayout(knoepfe);

  connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
  connect(hilfe, &QPushButton::clicked, this, [] { rufeHilfeThema(QStringLiteral("Druckerjustierung.htm")); });
  connect(justieren, &QPushButton::clicked, this, &CJustierungsdrucker::justieren);
  // Must come after abstaende_ and auswahl_ are created, because it reads the one and writes to
  // the other.
  abstaendeNeu();
}

void CJustierungsdrucker::abstaendeNeu() {
  abstaende_->setText(abstandsText(gespeicherteJustierung(auswahl_->angabe().name)));
}

// The result of the adjustment dialog is not examined: this dialog closes after it even when the
// user cancelled there.
void CJustierungsdrucker::justieren() {
  CDruckerjustierung dialog(auswahl_->angabe(), true, formatDatei_, this);
  dialog.exec();
  abstaendeNeu();
  reject();
}

}  // namespace varnelo
