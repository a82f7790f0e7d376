/*
 * Offers three alignments as radio buttons and keeps the result as a number. The constructor turns
 * the number into a set button, and uebernehmen() turns the set button back into the number. Both
 * mappings have to agree, so a new alignment needs a line in each.
 */
#include "Textausrichtung.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/Knopf.h"

namespace varnelo::app {
namespace {

QRadioButton* option(const QString& text, int nummer, bool gesetzt, QWidget* eltern) {
  auto* knopf = new QRadioButton(text, eltern);
  knopf->setObjectName(QString::number(nummer));
  // Auto-exclusive buttons may all start unset, which an unknown stored value needs; once the
  // user picks one the others clear, and the arrow keys move between them.
  knopf->setChecked(gesetzt);
  return knopf;
}

}  // namespace

Textausrichtung::Textausrichtung(int ausrichtung, std::function<void(const QString&)> hilfe, QWidget* eltern)
    : QDialog(eltern), ausrichtung_(ausrichtung), hilfe_(std::move(hilfe)) {
  setObjectName(QStringLiteral("136"));
  setWindowTitle(QStringLiteral("Standardeinstellungen - Textausrichtung"));

  // The shared parent makes these three one exclusive group. The values follow the order on
  // screen, not the object numbers: centred is 1 with 1013, right is 2 with 1012.
  links_ = option(QStringLiteral("&linksbündig"), 1011, ausrichtung == 0, this);
  zentriert_ = option(QStringLiteral("&zentriert"), 1013, ausrichtung == 1, this);
  rechts_ = option(QStringLiteral("&rechtsbündig"), 1012, ausrichtung == 2, this);

  auto* ok = controls::knopf(QStringLiteral("OK"), 1, this);
  ok->setDefault(true);
  auto* schliessen = controls::knopf(QStringLiteral("Schließen"), 2, this);
  auto* hilfeKnopf = controls::knopf(QStringLiteral("&Hilfe"), controls::hilfeNummer, this);

  auto* optionen = new QVBoxLayout;
  optionen->addWidget(links_);
  optionen->addWidget(zentriert_);
  optionen->addWidget(rechts_);
  optionen->addStretch(1);
  auto* knoepfe = new QVBoxLayout;
  knoepfe->addWidget(ok);
  knoepfe->addWidget(schliessen);
  knoepfe->addWidget(hilfeKnopf);
  knoepfe->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(optionen, 1);
  layout->addLayout(knoepfe);

  connect(ok, &QPushButton::clicked, this, &Textausrichtung::uebernehmen);
  // Leaves ausrichtung_ untouched, so ausrichtung() still returns the value passed to the
  // constructor.
  connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
  connect(hilfeKnopf, &QPushButton::clicked, this, [this] {
    // Calling an empty std::function would throw, so without a help callback the button does
    // nothing.
    if (hilfe_) hilfe_(QStringLiteral("TextAusrichtung.htm"));
  });
}

// No final else on purpose of the unknown value: opened with 7 and confirmed without a pick, the
// dialog still returns 7.
void Textausrichtung::uebernehmen() {
  if (links_->isChecked()) ausrichtung_ = 0;
  else if (zentriert_->isChecked()) ausrichtung_ = 1;
  else if (rechts_->isChecked()) ausrichtung_ = 2;
  accept();
}

}  // namespace varnelo::app
