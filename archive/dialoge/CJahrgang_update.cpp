/*
 * Changes the year of the marked archive labels and, if wanted, opens the changed ones. The
 * constructor arranges the list and filter groups of the base class and adds the year controls,
 * which waehleModus keeps in step with the chosen mode. bestaetigen matches the marked rows with
 * the archive, writes the years, and then opens batches and reloads open documents. Both the list
 * of open documents and the means to create new ones come from the caller as callbacks.
 */
#include "archive/dialoge/CJahrgang_update.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "archive/dialoge/COpen.h"
#include "archive/model/Jahrgangsupdate.h"
#include "controls/Dialogknoepfe.h"
#include "controls/Hilfeaufruf.h"
#include "controls/Zahlenfeld.h"
#include "platform/kern/Zahlen.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::archive {

namespace tn = platform::textnummer;

namespace {

// Limits that drehen applies to the result of an arrow step.
constexpr int kleinstesJahr = 0;
constexpr int groesstesJahr = 2100;

}  // namespace

CJahrgang_update::CJahrgang_update(Dokumenterzeugung neuesDokument, OffeneDokumente offeneDokumente, QWidget* eltern)
    : Archivlistendialog(Listenart::Jahrgang, {188, 99}, eltern),
      neuesDokument_(std::move(neuesDokument)),
      offeneDokumente_(std::move(offeneDokumente)) {
  setObjectName(QStringLiteral("137"));
  setWindowTitle(QStringLiteral("Jahreszahl Update"));
  resize(928, 508);  // 464 x 254 dialog units
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(liste(), 1);

  auto* filterZeile = new QHBoxLayout;
  filterZeile->addWidget(filtergruppe(1006));
  filterZeile->addWidget(beschreibungsgruppe(QStringLiteral(" Liste eingegrenzt durch:"), 1032));
  filterZeile->addWidget(markiergruppe(QStringLiteral("A&lle"), 1005));
  layout->addLayout(filterZeile);

  auto* jahrZeile = new QHBoxLayout;
  oeffnen_ = new QCheckBox(QStringLiteral("geänderte Schilder &öffnen"), this);
  oeffnen_->setObjectName(QStringLiteral("1050"));
  // The two choices share the dialog as parent and so exclude each other; only such buttons
  // reach a screen reader as radio buttons (a non-exclusive one is announced as a check box).
  plusEins_ = new QRadioButton(QStringLiteral("&Jahreszahl + &1"), this);
  plusEins_->setObjectName(QStringLiteral("1015"));
  // Two accelerator marks: the name the button makes for itself would keep the second one.
  plusEins_->setAccessibleName(QStringLiteral("Jahreszahl + 1"));
  setzen_ = new QRadioButton(QStringLiteral("Jahres&zahl ="), this);
  setzen_->setObjectName(QStringLiteral("1016"));
  jahr_ = new controls::Zahlenfeld(this);
  jahr_->setObjectName(QStringLiteral("1017"));
  jahr_->setzeMaske(QStringLiteral("####"));
  jahr_->setMaxLength(4);
  jahr_->setText(QString::number(QDate::currentDate().year()));
  jahr_->setAccessibleName(QStringLiteral("Jahreszahl"));
  // The spin button beside the year: one up, one down, within 0 to 2100.
  drehknopf_ = new QWidget(this);
  drehknopf_->setObjectName(QStringLiteral("2010"));
  auto* drehLayout = new QVBoxLayout(drehknopf_);
  drehLayout->setContentsMargins(0, 0, 0, 0);
  drehLayout->setSpacing(0);
  auto pfeil = [&](Qt::ArrowType richtung, const QString& name, int schritt) {
    auto* k = new QToolButton(drehknopf_);
    k->setArrowType(richtung);
    k->setAccessibleName(name);
    // While an arrow is held down, clicked is emitted again and again, and each time drehen moves
    // the year by one.
    k->setAutoRepeat(true);
    // schritt is captured by value, as the connection outlives this call of pfeil.
    connect(k, &QToolButton::clicked, this, [this, schritt] { drehen(schritt); });
    drehLayout->addWidget(k);
  };
  pfeil(Qt::UpArrow, QStringLiteral("Jahreszahl erhöhen"), 1);
  pfeil(Qt::DownArrow, QStringLiteral("Jahreszahl verringern"), -1);
  jahrZeile->addWidget(oeffnen_);
  jahrZeile->addStretch();
  jahrZeile->addWidget(plusEins_);
  jahrZeile->addWidget(setzen_);
  jahrZeile->addWidget(jahr_);
  jahrZeile->addWidget(drehknopf_);
  layout->addLayout(jahrZeile);
  layout->addWidget(controls::dialogknoepfe(
      this, [this] { bestaetigen(); }, QStringLiteral("Jahrgang_update.htm")));

  // clicked is emitted for the user's action but not for setChecked, so waehleModus can set both
  // buttons without being called again.
  connect(plusEins_, &QRadioButton::clicked, this, [this] { waehleModus(false); });
  connect(setzen_, &QRadioButton::clicked, this, [this] { waehleModus(true); });

  waehleModus(false);
  fuelleListe();
}

// Qt ignores unchecking the checked button of an exclusive pair, but checking the other one turns
// it off. One of the two calls always checks a button, so exactly one is on afterwards. The year
// field and its arrows can be used only when a fixed year is to be set.
void CJahrgang_update::waehleModus(bool setzen) {
  setzen_->setChecked(setzen);
  plusEins_->setChecked(!setzen);
  jahr_->setEnabled(setzen);
  drehknopf_->setEnabled(setzen);
}

// The step is added first and the sum then clamped: 2024 up gives 2025, 2100 up stays 2100, and 0
// down stays 0. The explicit long lets the int limits and the long sum go into one clamp.
void CJahrgang_update::drehen(int schritt) {
  const long jahr =
      std::clamp<long>(platform::leseGanzzahl(jahr_->text().toStdString()) + schritt, kleinstesJahr, groesstesJahr);
  jahr_->setText(QString::number(jahr));
}

void CJahrgang_update::bestaetigen() {
  Jahresaenderung aenderung;
  // setzen tells which of the two changes is meant; the text of the year field is passed along in
  // both cases.
  aenderung.setzen = setzen_->isChecked();
  aenderung.jahr = jahr_->text().toStdString();
  const bool oeffnen = oeffnen_->isChecked();
  std::vector<Markierung> markiert = markierteZeilen();
  if (markiert.empty()) {
    platform::hinweis(tn::MindestensEinenEintragMarkieren);
    return;
  }
  try {
    // The list may be older than the archive: each year goes to the label its row shows.
    const std::vector<Markierung> weg = nachKennungen(markiert);
    if (!weg.empty()) {
      platform::hinweis(tn::SchilderGeloescht, QString::number(weg.size()));
      if (markiert.empty()) {
        fuelleListe();
        return;
      }
    }
    aktualisiereJahreszahlen(markiert, aenderung);
    std::vector<Stapel> stapel;
    if (oeffnen) stapel = bildeStapel(markiert);
    // All but the last batch open before the reload, the last one after it.
    std::vector<Stapel> letzter;
    // back and pop_back need a non-empty vector. Three batches split into two and one, a single
    // batch goes to letzter alone, and with none both vectors are empty and the two calls of
    // oeffneStapel get nothing to open.
    if (!stapel.empty()) {
      letzter.push_back(std::move(stapel.back()));
      stapel.pop_back();
    }
    oeffneStapel(stapel, neuesDokument_);
    // The callback is asked only now, after the first batches were opened, and not at the start.
    // If it is empty, the reload is skipped.
    if (offeneDokumente_)
      for (editor::CKelvoDoc* dokument : offeneDokumente_()) ladeJahreszahlSchilderNeu(*dokument);
    oeffneStapel(letzter, neuesDokument_);
  } catch (const storage::Datenbankfehler& fehler) {
    // A database error in any step above ends here with the dialog still open, so accept is
    // reached only when all of them went through.
    platform::zeigeFehler(fehler);
    return;
  }
  accept();
}

}  // namespace varnelo::archive
