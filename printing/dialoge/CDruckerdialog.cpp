/*
 * Asks how one group of labels is to be printed: printer, copies, start position on the first
 * sheet and adjustment. A change of printer or a new adjustment updates justierung_ and its
 * display together, and the preview uses that same value. The preview and the final check also
 * share codes_. OK runs a chain of checks and questions in bestaetigen; only when all of them pass
 * are the results stored and the dialog accepted. The caller then takes the printer and the values
 * from the dialog, so the dialog must outlive the print.
 */
#include "printing/dialoge/CDruckerdialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/Beschriftung.h"
#include "controls/Dialogknoepfe.h"
#include "controls/Hilfeaufruf.h"
#include "controls/Knopf.h"
#include "platform/meldungsdienst/Meldungsdienst.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "platform/texte/Zeichentabelle.h"
#include "printing/dialoge/CDruckerjustierung.h"
#include "printing/dialoge/Druckerauswahl.h"
#include "printing/dialoge/Pdfdatei.h"
#include "printing/dialoge/Seitenansicht.h"
#include "printing/model/Codehinweise.h"
#include "printing/model/Druckablauf.h"
#include "printing/model/Druckausgabe.h"

namespace varnelo::printing {
namespace {}  // namespace

CDruckerdialog::CDruckerdialog(const PrintGroup& gruppe, const Druckbogen& bogen, int angekuendigt, QWidget* eltern)
    : QDialog(eltern), gruppe_(gruppe), bogen_(bogen), angekuendigt_(angekuendigt) {
  setObjectName(QStringLiteral("146"));
  setWindowTitle(QStringLiteral("Drucken"));
  auto* layout = new QVBoxLayout(this);

  auswahl_ = new Druckerauswahl(this);
  layout->addWidget(auswahl_);
  // Another printer has its own stored adjustment, so the values are loaded anew by its name.
  connect(auswahl_, &Druckerauswahl::gewechselt, this,
          [this] { abstaendeNeu(gespeicherteJustierung(auswahl_->angabe().name)); });
  connect(auswahl_, &Druckerauswahl::fehlt, this, &QDialog::reject);

  auto* zeile = new QHBoxLayout;
  auto* kopienText = new QLabel(QStringLiteral("An&zahl Kopien:"), this);
  kopienText->setObjectName(QStringLiteral("1092"));
  kopien_ = new QLineEdit(QStringLiteral("1"), this);
  kopien_->setObjectName(QStringLiteral("1154"));
  // The validator limits typing to 1 to 999 but lets the field be emptied; drucker() deals with
  // that case.
  kopien_->setValidator(new QIntValidator(1, 999, kopien_));
  controls::beschrifte(kopienText, kopien_);
  zeile->addWidget(kopienText);
  zeile->addWidget(kopien_);
  zeile->addStretch();
  auto* justierKnopf = controls::knopf(QStringLiteral("&Drucker Justierung"), 1104, this);
  zeile->addWidget(justierKnopf);
  layout->addLayout(zeile);

  auto* info = new QGroupBox(QStringLiteral("Info"), this);
  auto* infoLayout = new QVBoxLayout(info);
  QString aufforderung = platform::zeichenkette(1122);
  // The number goes in before the type name, so a "%d" that happens to be in the name is not
  // replaced.
  aufforderung.replace(QLatin1String("%d"), QString::number(angekuendigt));
  aufforderung = platform::setzeEin(aufforderung, {QString::fromStdString(bogen.typ.name)});
  auto* aufforderungText = new QLabel(aufforderung, info);
  aufforderungText->setObjectName(QStringLiteral("1034"));
  aufforderungText->setWordWrap(true);
  infoLayout->addWidget(aufforderungText);
  layout->addWidget(info);

  auto* druckstart = new QGroupBox(QStringLiteral("Druckstart"), this);
  auto* startLayout = new QHBoxLayout(druckstart);
  auto* vorText =
      new QLabel(QStringLiteral("Der Ausdruck soll auf dem ersten Bogen für diesen Schildtyp beim"), druckstart);
  vorText->setWordWrap(true);
  start_feld_ = new QLineEdit(QStringLiteral("1"), druckstart);
  start_feld_->setObjectName(QStringLiteral("1008"));
  // The field takes a single character, so no number of two digits can be entered.
  start_feld_->setMaxLength(1);
  start_feld_->setMaximumWidth(40);
  controls::beschrifte(vorText, start_feld_);
  startLayout->addWidget(vorText, 1);
  startLayout->addWidget(start_feld_);
  startLayout->addWidget(new QLabel(QStringLiteral("Schild beginnen."), druckstart));
  layout->addWidget(druckstart);

  abstaende_ = new QLabel(this);
  abstaende_->setObjectName(QStringLiteral("1035"));
  layout->addWidget(abstaende_);

  auto* knoepfe = new QHBoxLayout;
  auto* ok = controls::knopf(QStringLiteral("OK"), 1, this);
  ok->setDefault(true);
  auto* abbrechen = controls::knopf(QStringLiteral("Abbrechen"), 2, this);
  auto* vorschau = controls::knopf(QStringLiteral("&Seitenansicht"), "Seitenansicht", this);
  auto* hilfe = controls::hilfeknopf(QStringLiteral("Drucken_anzahl.htm"), this);
  knoepfe->addStretch();
  for (QPushButton* k : {ok, abbrechen, vorschau, hilfe}) knoepfe->addWidget(k);
  layout->addLayout(knoepfe);

  connect(ok, &QPushButton::clicked, this, &CDruckerdialog::bestaetigen);
  connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  connect(vorschau, &QPushButton::clicked, this, &CDruckerdialog::seitenansicht);
  connect(justierKnopf, &QPushButton::clicked, this, &CDruckerdialog::justieren);

  // First display; it needs both auswahl_ and abstaende_, and so stands at the end.
  abstaendeNeu(gespeicherteJustierung(auswahl_->angabe().name));
}

// The one place that sets justierung_, so that the distances shown are those that preview and
// caller receive.
void CDruckerdialog::abstaendeNeu(const Justierung& j) {
  justierung_ = j;
  abstaende_->setText(abstandsText(j));
}

QPrinter& CDruckerdialog::drucker() {
  QPrinter& p = auswahl_->drucker();
  // An empty field reads as 0 and is raised to 1 copy. The count is set at every call, so a
  // printer fetched earlier does not know later changes to the field.
  p.setCopyCount(std::max(1, kopien_->text().toInt()));
  return p;
}

void CDruckerdialog::justieren() {
  CDruckerjustierung dialog(auswahl_->angabe(), true, gruppe_.formatDatei(), this);
  dialog.exec();
  // Takes the values from the adjustment dialog itself, whatever way it was closed, instead of
  // reading the stored ones.
  abstaendeNeu(dialog.justierung());
}

void CDruckerdialog::seitenansicht() {
  // The start is limited to the sheet: with 6 labels per sheet an entry of 9 is previewed from
  // position 6. The preview thus opens without the check that bestaetigen makes.
  zeigeSeitenansicht(drucker(), gruppe_, bogen_,
                     std::min(startPosition(start_feld_->text()), bogen_.aufkleberJeBogen()), justierung_, this,
                     &codes_);
}

// Every early return leaves the dialog open with start_ and benoetigt_ unchanged, so the user can
// correct the entry and confirm again.
void CDruckerdialog::bestaetigen() {
  const int s = startPosition(start_feld_->text());
  // The number goes in unlimited, unlike in the preview, so that a start that does not fit is
  // reported instead of being moved.
  const Startpruefung pruefung = pruefeStart(s, bogen_.aufkleberJeBogen(), gruppe_.aufkleberSumme, angekuendigt_);
  if (!pruefung.passt) {
    platform::hinweis(1176);
    return;
  }
  // Codes that cannot show their text are named where they will print, now that the start is
  // known; the user may still go back and mend them.
  const QString codes = codeHinweisMeldung(codeHinweise(gruppe_, s, bogen_.aufkleberJeBogen(), &codes_));
  // The question appears only if there is something to report; declining it returns to the dialog.
  if (!codes.isEmpty() &&
      !platform::meldungen().frageMit(codes + QStringLiteral("\n\n") + platform::zeichenkette(4315),
                                      platform::hinweisTitel(), platform::Meldungsdienst::Symbol::Ausrufezeichen))
    return;
  // A notice only: printing goes on with more sheets than announced.
  if (pruefung.mehrBogen) platform::hinweis(1169);
  // Asked last, so that a file is chosen only once the other checks have passed. Cancelling the
  // file dialog returns to this one.
  if (auswahl_->angabe().pdf &&
      !fragePdfDatei(auswahl_->drucker(), QString::fromStdString(bogen_.typ.name) + QStringLiteral(".pdf"), this))
    return;
  // Stored before accept(), because the caller reads the start as soon as exec() returns.
  start_ = s;
  benoetigt_ = pruefung.benoetigteBogen;
  accept();
}

}  // namespace varnelo::printing
