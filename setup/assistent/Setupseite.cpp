/*
 * Builds the common frame of the setup pages and the pieces they share: button rows, numbered
 * texts, value groups and the OK and cancel row. The constructor puts the picture on the left, and
 * the head, the caption band and an empty content layout on the right. Derived pages then fill
 * that layout through inhalt(), textFeld or wertgruppe, and the order of these calls is the order
 * on the page.
 */
#include "Setupseite.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "controls/Knopf.h"
#include "setup/kern/Setuptexte.h"

namespace varnelo::setup {

namespace {

// The side picture of the pages: binder spines on a blue ground.
QPixmap seitenbild() {
  QPixmap bild(110, 300);
  QPainter maler(&bild);
  QLinearGradient verlauf(0, 0, 0, bild.height());
  verlauf.setColorAt(0, QColor(18, 52, 110));
  verlauf.setColorAt(1, QColor(70, 130, 190));
  // Covers the whole pixmap first, since a new QPixmap starts with undefined content.
  maler.fillRect(bild.rect(), verlauf);
  const QColor farben[] = {QColor(200, 60, 50), QColor(240, 190, 40), QColor(60, 150, 80)};
  for (int i = 0; i < 3; ++i) {
    // The spines start at x = 12, 44 and 76, each 26 wide with a gap of 6; the last ends at 102 of
    // 110.
    const QRect ruecken(12 + i * 32, 120, 26, 170);
    maler.fillRect(ruecken, farben[i]);
    // The label is 18 wide and starts 4 in, which leaves 4 on each side of the 26 wide spine.
    maler.fillRect(QRect(ruecken.left() + 4, ruecken.top() + 16, 18, 60), Qt::white);
  }
  return bild;
}

}  // namespace

// The lists are function statics, so the returned references stay valid until the program ends.
// The leading Stretch pushes the buttons to the right.
const QList<QWizard::WizardButton>& knoepfeWeiter() {
  static const QList<QWizard::WizardButton> k = {QWizard::Stretch, QWizard::NextButton, QWizard::CancelButton};
  return k;
}
const QList<QWizard::WizardButton>& knoepfeZurueckWeiter() {
  static const QList<QWizard::WizardButton> k = {QWizard::Stretch, QWizard::BackButton, QWizard::NextButton,
                                                 QWizard::CancelButton};
  return k;
}
const QList<QWizard::WizardButton>& knoepfeZurueckFertig() {
  static const QList<QWizard::WizardButton> k = {QWizard::Stretch, QWizard::BackButton, QWizard::FinishButton,
                                                 QWizard::CancelButton};
  return k;
}
// Neither row has a Back button; true gives the same row as knoepfeWeiter().
const QList<QWizard::WizardButton>& knoepfeWeiterOderFertig(bool weiter) {
  static const QList<QWizard::WizardButton> mitWeiter = knoepfeWeiter();
  static const QList<QWizard::WizardButton> mitFertig = {QWizard::Stretch, QWizard::FinishButton,
                                                         QWizard::CancelButton};
  return weiter ? mitWeiter : mitFertig;
}

// Keeps a reference to the state, which must therefore outlive the page.
Setupseite::Setupseite(int dialog, int bandText, Setupzustand& zustand) : zustand_(zustand) {
  setObjectName(QString::number(dialog));
  auto* zeile = new QHBoxLayout(this);
  auto* bild = new QLabel(this);
  bild->setObjectName(QStringLiteral("999"));
  bild->setPixmap(seitenbild());
  bild->setAlignment(Qt::AlignTop);
  bild->setAccessibleName(QStringLiteral("Bild"));
  zeile->addWidget(bild);

  auto* rechts = new QVBoxLayout;
  // The stretch factor gives spare width to this column, so the picture keeps its own.
  zeile->addLayout(rechts, 1);
  auto* kopf = new QHBoxLayout;
  auto* symbol = new QLabel(this);
  symbol->setObjectName(QStringLiteral("100Symbol"));
  symbol->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(32, 32));
  symbol->setAccessibleName(QStringLiteral("Symbol"));
  kopf->addWidget(symbol);
  // Trimmed twice because removing the sign can expose a space: " Name ® " becomes "Name ®", then
  // "Name ", then "Name".
  auto* hersteller = new QLabel(setup::text(168).trimmed().remove(QStringLiteral("®")).trimmed(), this);
  hersteller->setObjectName(QStringLiteral("Hersteller"));
  hersteller->setAccessibleName(hersteller->text());
  kopf->addWidget(hersteller, 1);
  rechts->addLayout(kopf);

  band_ = new platform::Titelband(this);
  rechts->addWidget(band_);
  // A number of 0 or less leaves the band without text.
  if (bandText > 0) {
    // A band text with "%s" names the product; the others stay as they are.
    band_->setzeText(setup::textMit(bandText, {QString::fromStdString(zustand.produkt().anzeigeName)}));
  }
  inhalt_ = new QVBoxLayout;
  // The content takes the spare height, so head and band stay at the top.
  rechts->addLayout(inhalt_, 1);
}

QLabel* Setupseite::textFeld(int nummer, const QString& inhaltText) {
  return platform::seitentext(nummer, inhaltText, this, inhalt_);
}

// Returns the button unconnected; the caller attaches the action. The value widget becomes a child
// of the group box through its layout and is deleted with it.
QPushButton* Setupseite::wertgruppe(const QString& titel, int nummer, QWidget* feld, const QString& knopfText,
                                    int knopfNummer) {
  auto* gruppe = new QGroupBox(titel, this);
  gruppe->setObjectName(QString::number(nummer));
  auto* spalte = new QVBoxLayout(gruppe);
  spalte->addWidget(feld);
  QPushButton* knopf = controls::knopf(knopfText, knopfNummer, gruppe);
  spalte->addWidget(knopf, 0, Qt::AlignRight);
  inhalt_->addWidget(gruppe);
  // Takes up the height below the group so that the box is not pulled apart.
  inhalt_->addStretch();
  return knopf;
}

QDialogButtonBox* okUndAbbrechen(QDialog* dialog) {
  auto* knoepfe = new QDialogButtonBox(dialog);
  QPushButton* ok = controls::knopf(QStringLiteral("OK"), 1, knoepfe);
  // Makes Enter in the dialog trigger OK.
  ok->setDefault(true);
  // The roles decide which signal of the box a click raises, and so whether the dialog accepts or
  // rejects.
  knoepfe->addButton(ok, QDialogButtonBox::AcceptRole);
  knoepfe->addButton(controls::knopf(text(215), 2, knoepfe), QDialogButtonBox::RejectRole);
  QObject::connect(knoepfe, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(knoepfe, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return knoepfe;
}

}  // namespace varnelo::setup
