/*
 * Lets the user pick a printer and then hands that choice to the calibration dialog.
 * Druckerauswahl holds the choice, and its signals drive this dialog: a change of printer rewrites
 * the offsets line, a missing printer closes the dialog. After a calibration it closes as well, so
 * one opening serves one calibration.
 */
#include "printing/dialoge/CJustierungsdrucker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/Dialogknoepfe.h"
#include "controls/Knopf.h"
#include "printing/dialoge/CDruckerjustierung.h"
#include "printing/dialoge/Druckerauswahl.h"

namespace varnelo::printing {

CJustierungsdrucker::CJustierungsdrucker(std::string formatDatei, QWidget* eltern)
    : QDialog(eltern), formatDatei_(std::move(formatDatei)) {
  setObjectName(QStringLiteral("348"));
  setWindowTitle(QStringLiteral("Druckerjustierung"));
  auto* layout = new QVBoxLayout(this);
  auswahl_ = new Druckerauswahl(this);
  layout->addWidget(auswahl_);
  connect(auswahl_, &Druckerauswahl::gewechselt, this, &CJustierungsdrucker::abstaendeNeu);
  connect(auswahl_, &Druckerauswahl::fehlt, this, &QDialog::reject);

  // The copies of template 146 are part of the template, but hidden here.
  auto* kopienText = new QLabel(QStringLiteral("An&zahl Kopien:"), this);
  kopienText->setObjectName(QStringLiteral("1092"));
  auto* kopien = new QLineEdit(this);
  kopien->setObjectName(QStringLiteral("1154"));
  kopienText->setBuddy(kopien);
  kopienText->hide();
  kopien->hide();

  auto* zeile = new QHBoxLayout;
  abstaende_ = new QLabel(this);
  abstaende_->setObjectName(QStringLiteral("1035"));
  zeile->addWidget(abstaende_, 1);
  auto* justieren = controls::knopf(QStringLiteral("&Drucker Justierung"), 1104, this);
  zeile->addWidget(justieren);
  layout->addLayout(zeile);

  // OK belongs to the template but has nothing to confirm here.
  layout->addWidget(controls::dialogknoepfe(
      this, [] {}, QStringLiteral("Druckerjustierung.htm")));
  // The OK button is looked up by its object name "1", so this must come after the button row has
  // been added.
  auto* ok = findChild<QPushButton*>(QStringLiteral("1"));
  ok->setEnabled(false);
  ok->setDefault(false);
  ok->hide();
  connect(justieren, &QPushButton::clicked, this, &CJustierungsdrucker::justieren);
  // Druckerauswahl emits nothing while it is being built, so the offsets of the first printer have
  // to be fetched here.
  abstaendeNeu();
}

void CJustierungsdrucker::abstaendeNeu() {
  abstaende_->setText(abstandsText(gespeicherteJustierung(auswahl_->angabe().name)));
}

void CJustierungsdrucker::justieren() {
  // The true keeps the control sheet button enabled; the dialog gets its own formatDatei_ copy to
  // read the sheet from.
  CDruckerjustierung dialog(auswahl_->angabe(), true, formatDatei_, this);
  dialog.exec();
  abstaendeNeu();
  reject();
}

}  // namespace varnelo::printing
