/*
 * Wraps the font selection and a colour list in one dialog and turns both back into a font
 * description and a colour number. The constructor feeds the input through the widgets and keeps
 * the font they then show; schrift() compares that with the font shown later, so what the widgets
 * alter by themselves does not count as an edit. Each row of the colour list carries its value as
 * item data, and the row marked -1 opens the colour dialog.
 */
#include "Schriftdialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <array>

#include "controls/Beschriftung.h"
#include "controls/Dialogknoepfe.h"
#include "platform/gui/Schriftauswahl.h"
#include "platform/schrift/SchriftQt.h"

namespace varnelo::platform {
namespace {

// Red sits in the low byte: 0x000080 is dark red and 0x800000 navy blue, the reverse of the HTML
// order.
struct BenannteFarbe {
  const char* name;
  long wert;  // 0x00BBGGRR
};

// The sixteen basic colours every Windows-trained office user knows from its font dialog.
constexpr std::array<BenannteFarbe, 16> grundfarben{{
    {"Schwarz", 0x000000},
    {"Dunkelrot", 0x000080},
    {"Grün", 0x008000},
    {"Oliv", 0x008080},
    {"Marineblau", 0x800000},
    {"Violett", 0x800080},
    {"Blaugrün", 0x808000},
    {"Grau", 0x808080},
    {"Silber", 0xC0C0C0},
    {"Rot", 0x0000FF},
    {"Hellgrün", 0x00FF00},
    {"Gelb", 0x00FFFF},
    {"Blau", 0xFF0000},
    {"Magenta", 0xFF00FF},
    {"Cyan", 0xFFFF00},
    {"Weiß", 0xFFFFFF},
}};

const QString eigeneFarbeText = QStringLiteral("Benutzerdefiniert");
const QString weitereFarbenText = QStringLiteral("Weitere Farben...");
// Negative, so findData() cannot mistake it for one of the basic colours.
constexpr int weitereFarbenDaten = -1;

QIcon farbfeld(long farbe) {
  QPixmap bild(16, 12);
  bild.fill(farbeAlsQColor(farbe));
  QPainter maler(&bild);
  maler.setPen(Qt::darkGray);
  // A one-pixel pen draws the right and bottom edges just outside the rectangle; shrinking 16x12
  // by one keeps them inside the picture.
  maler.drawRect(bild.rect().adjusted(0, 0, -1, -1));
  return QIcon(bild);
}

// Points of a height; height 0 (the font mapper's default) shows as 12 points.
double punkte(long hoehe) { return hoehe == 0 ? 12.0 : punkteAusHoehe(hoehe); }

}  // namespace

Schriftdialog::Schriftdialog(const Schriftbeschreibung& schrift, long farbe, QWidget* eltern)
    : QDialog(eltern), eingabe_(schrift) {
  setWindowTitle(QStringLiteral("Schriftart"));

  auswahl_ = new Schriftauswahl(this);
  // Height 0 names no size, so -16 stands in for the conversion; the next line then sets the
  // points, 12 in that case.
  QFont start = zuQFont(schrift, schrift.hoehe == 0 ? -16 : schrift.hoehe);
  start.setPointSizeF(punkte(schrift.hoehe));
  auswahl_->setCurrentFont(start);
  // Read back rather than copied from start, because the selection may have settled on another
  // installed family. This is the baseline for schrift().
  anfangsFont_ = auswahl_->currentFont();

  farben_ = new QComboBox(this);
  farben_->setObjectName(QStringLiteral("Farbe"));
  for (const auto& f : grundfarben) farben_->addItem(farbfeld(f.wert), QString::fromUtf8(f.name), qlonglong(f.wert));
  farben_->addItem(weitereFarbenText, qlonglong(weitereFarbenDaten));
  const long rgb = farbe & 0xFFFFFF;
  // A value outside the basic colours (or with bits above the colour) is kept as it is.
  const int grund = farben_->findData(qlonglong(rgb));
  // For 0x020000FF the masked value finds "Rot", but it differs from the input, so the full number
  // goes into the custom row.
  if (grund >= 0 && rgb == farbe) farben_->setCurrentIndex(grund);
  else setzeEigeneFarbe(farbe);
  letzteFarbe_ = farben_->currentIndex();
  auto* farbText = new QLabel(QStringLiteral("&Farbe:"), this);
  controls::beschrifte(farbText, farben_);
  // activated comes only from the user, currentIndexChanged also from setCurrentIndex(). So
  // farbeGewaehlt() can move the selection without calling itself, and the sample still follows.
  connect(farben_, &QComboBox::activated, this, &Schriftdialog::farbeGewaehlt);
  connect(farben_, &QComboBox::currentIndexChanged, this, &Schriftdialog::zeigeFarbeImMuster);

  auto* farbZeile = new QHBoxLayout;
  farbZeile->addWidget(farbText);
  farbZeile->addWidget(farben_);
  farbZeile->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(auswahl_, 1);
  layout->addLayout(farbZeile);
  layout->addWidget(controls::dialogknoepfe(
      this, [this] { accept(); }, QStringLiteral("Font.htm"), controls::Zweitknopf::Abbrechen));
  // The first row was chosen before the signals were connected, so the sample is coloured by hand
  // once.
  zeigeFarbeImMuster();
  auswahl_->setFocus();
}

// Keeps at most one custom row, placed just before "Weitere Farben...": the first call inserts it
// at row 16, later calls reuse it. The data is set before the row is selected, since the sample
// reads it on the change.
void Schriftdialog::setzeEigeneFarbe(long farbe) {
  const int weitere = farben_->findData(qlonglong(weitereFarbenDaten));
  int eigene = farben_->findText(eigeneFarbeText);
  if (eigene < 0) {
    farben_->insertItem(weitere, eigeneFarbeText);
    eigene = weitere;
  }
  farben_->setItemIcon(eigene, farbfeld(farbe));
  farben_->setItemData(eigene, qlonglong(farbe));
  farben_->setCurrentIndex(eigene);
}

void Schriftdialog::farbeGewaehlt(int index) {
  if (farben_->itemData(index).toLongLong() != weitereFarbenDaten) {
    letzteFarbe_ = index;
    return;
  }
  // The current row holds only the marker, so the colour dialog starts from the last real colour.
  const QColor gewaehlt =
      QColorDialog::getColor(farbeAlsQColor(farben_->itemData(letzteFarbe_).toLongLong()), this, weitereFarbenText);
  if (!gewaehlt.isValid()) {
    farben_->setCurrentIndex(letzteFarbe_);
    return;
  }
  const long wert = farbeAusQColor(gewaehlt);
  const int grund = farben_->findData(qlonglong(wert));
  // A match from row 16 on is the custom row itself, which setzeEigeneFarbe() selects again.
  if (grund >= 0 && grund < static_cast<int>(grundfarben.size())) farben_->setCurrentIndex(grund);
  else setzeEigeneFarbe(wert);
  letzteFarbe_ = farben_->currentIndex();
}

void Schriftdialog::zeigeFarbeImMuster() {
  // The sample shows the colour too.
  const qlonglong wert = farben_->currentData().toLongLong();
  // While the colour dialog is open the marker row is current; the sample keeps its former colour.
  if (wert == weitereFarbenDaten) return;
  QPalette palette = auswahl_->muster()->palette();
  palette.setColor(QPalette::WindowText, farbeAlsQColor(static_cast<long>(wert)));
  auswahl_->muster()->setPalette(palette);
}

// Writes the first and the current font over two copies of the input and takes over only the
// fields that differ. A height of 0 shown as 12 points gives the same height in both copies, so 0
// is returned unless the size was changed.
Schriftbeschreibung Schriftdialog::schrift() const {
  Schriftbeschreibung vorher = eingabe_;
  ausQFont(anfangsFont_, vorher);
  Schriftbeschreibung nachher = eingabe_;
  ausQFont(auswahl_->currentFont(), nachher);
  // Only what the user changed replaces the input's values.
  Schriftbeschreibung ergebnis = eingabe_;
  if (nachher.name != vorher.name) ergebnis.name = nachher.name;
  if (nachher.hoehe != vorher.hoehe) ergebnis.hoehe = nachher.hoehe;
  if (nachher.gewicht != vorher.gewicht) ergebnis.gewicht = nachher.gewicht;
  if (nachher.kursiv != vorher.kursiv) ergebnis.kursiv = nachher.kursiv;
  if (nachher.unterstrichen != vorher.unterstrichen) ergebnis.unterstrichen = nachher.unterstrichen;
  if (nachher.durchgestrichen != vorher.durchgestrichen) ergebnis.durchgestrichen = nachher.durchgestrichen;
  return ergebnis;
}

long Schriftdialog::farbe() const { return static_cast<long>(farben_->currentData().toLongLong()); }

}  // namespace varnelo::platform
