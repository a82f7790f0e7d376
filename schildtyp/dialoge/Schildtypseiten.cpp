/*
 * Implements the wizard pages that build a label type step by step in one shared Assistentdaten.
 * On entry a page fills its widgets from that data. The sheet, layout and field pages write
 * changes back at once through uebernehmen(), while brand, name and article number are stored on
 * leaving. During filling, fuellt_ holds those writes back, so half-filled widgets never reach the
 * design. The order matters: the layout needs the sheet size, the fields need the label size, and
 * the preview builds and checks the type from everything before it.
 */
#include "schildtyp/dialoge/Schildtypseiten.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "controls/Beschriftung.h"
#include "platform/kern/Pfade.h"
#include "platform/kern/Zahlen.h"
#include "schildtyp/dialoge/Bogenvorschau.h"
#include "storage/Datenbankfehler.h"
#include "storage/Formate.h"

namespace varnelo::schildtyp {
namespace {

// Rounds to a tenth first, so 12.34 gives the measure 12.3. The field page cuts the last three
// characters off again to get the bare number, so the suffix has to keep its length.
QString mmText(double wert) {
  return QString::fromStdString(platform::schreibeMass(platform::Millimeter(std::round(wert * 10) / 10))) +
         QStringLiteral(" mm");
}

// A caption and its field in row `zeile` of the grid; the caption names the field for a reader.
template <class Feld>
Feld* feldImRaster(const QString& text, const char* name, QGridLayout* raster, int zeile, int spalte, QWidget* eltern) {
  auto* beschriftung = new QLabel(text, eltern);
  auto* feld = new Feld(eltern);
  feld->setObjectName(QLatin1String(name));
  // Has to come before the lookup below, which copies the accessible name from the field.
  controls::beschrifte(beschriftung, feld);
  // A spin box's text field takes the focus: a reader hears the caption there too.
  if (auto* eingabe = qobject_cast<QAbstractSpinBox*>(feld) ? feld->template findChild<QLineEdit*>() : nullptr)
    eingabe->setAccessibleName(feld->accessibleName());
  raster->addWidget(beschriftung, zeile, spalte);
  raster->addWidget(feld, zeile, spalte + 1);
  return feld;
}

QDoubleSpinBox* massfeld(const QString& text, const char* name, QGridLayout* raster, int zeile, int spalte,
                         QWidget* eltern, double bis = 1000) {
  // The spin box holds one decimal within 0 and `bis`: a value of 99.06 set by code becomes 99.1,
  // and that is what a page reads back from it.
  auto* feld = feldImRaster<QDoubleSpinBox>(text, name, raster, zeile, spalte, eltern);
  feld->setDecimals(1);
  feld->setRange(0, bis);
  feld->setSingleStep(0.1);
  feld->setSuffix(QStringLiteral(" mm"));
  return feld;
}

// A text the user typed into a cell: "12,5" as well as "12.5".
double zahlAusText(QString text) {
  text.replace(QLatin1Char(','), QLatin1Char('.'));
  return platform::leseMass(text.trimmed().toStdString()).wert();
}

}  // namespace

// --- Brand ---------------------------------------------------------------------------------

Markenseite::Markenseite(Assistentdaten& daten) : daten_(daten) {
  setTitle(QStringLiteral("Marke"));
  setSubTitle(QStringLiteral("Zu welcher Marke gehört der neue Schildtyp?"));
  auto* raster = new QGridLayout(this);
  vorhanden_ = new QRadioButton(QStringLiteral("&Vorhandene Marke:"), this);
  vorhanden_->setObjectName(QStringLiteral("vorhandeneMarke"));
  marken_ = new QComboBox(this);
  marken_->setObjectName(QStringLiteral("marken"));
  marken_->setAccessibleName(QStringLiteral("Vorhandene Marke"));
  neu_ = new QRadioButton(QStringLiteral("Neue &Marke:"), this);
  neu_->setObjectName(QStringLiteral("neueMarke"));
  neueMarke_ = new QLineEdit(this);
  neueMarke_->setObjectName(QStringLiteral("neueMarkeName"));
  neueMarke_->setAccessibleName(QStringLiteral("Name der neuen Marke"));
  neueMarke_->setMaxLength(255);
  raster->addWidget(vorhanden_, 0, 0);
  raster->addWidget(marken_, 0, 1);
  raster->addWidget(neu_, 1, 0);
  raster->addWidget(neueMarke_, 1, 1);
  raster->setRowStretch(2, 1);
  // Keeps the two inputs in step with the radio buttons. A type being changed keeps its brand, so
  // the list of brands stays locked for it.
  auto melden = [this] {
    marken_->setEnabled(vorhanden_->isChecked() && !daten_.bearbeitet);
    neueMarke_->setEnabled(neu_->isChecked());
    emit completeChanged();
  };
  connect(vorhanden_, &QRadioButton::toggled, this, melden);
  connect(neueMarke_, &QLineEdit::textChanged, this, [this, melden] {
    // A name arriving in the field switches the choice to the new brand. Empty text does not, so
    // clearing the field leaves the choice alone.
    if (!neueMarke_->text().isEmpty() && !neu_->isChecked()) neu_->setChecked(true);
    melden();
  });
  connect(marken_, &QComboBox::currentIndexChanged, this, [this] { emit completeChanged(); });
}

void Markenseite::initializePage() {
  marken_->clear();
  std::vector<std::string> liste;
  try {
    // The file name is appended as it is, so datenVerzeichnis has to end with a separator. A
    // missing file gives an empty list, just as an unreadable one does.
    const std::string datei = platform::findeOhneGrossKlein(daten_.datenVerzeichnis + "Marken.mdb");
    if (platform::dateiExistiert(datei)) storage::listeMarken(datei, liste);
  } catch (const storage::Datenbankfehler&) {
    // An unreadable brand list offers no brands; a new one can still be named.
  }
  for (const std::string& m : liste) marken_->addItem(QString::fromStdString(m));
  const int gewaehlt = marken_->findText(QString::fromStdString(daten_.marke), Qt::MatchFixedString);
  // MatchFixedString compares without regard to case. A brand not found gives -1, which becomes
  // the first row; an empty list stays without a current row.
  marken_->setCurrentIndex(std::max(gewaehlt, 0));
  // With no brand to choose from, the page starts on the new brand.
  vorhanden_->setChecked(marken_->count() > 0);
  neu_->setChecked(marken_->count() == 0);
  // Locked last, because the toggled handlers run by the lines above may have enabled the fields.
  if (daten_.bearbeitet) {
    neu_->setEnabled(false);
    neueMarke_->setEnabled(false);
    marken_->setEnabled(false);
  }
}

bool Markenseite::isComplete() const {
  // A name of blanks only does not count.
  if (neu_->isChecked()) return !neueMarke_->text().trimmed().isEmpty();
  return marken_->currentIndex() >= 0;
}

bool Markenseite::validatePage() {
  daten_.marke = (neu_->isChecked() ? neueMarke_->text().trimmed() : marken_->currentText()).toStdString();
  return true;
}

// --- Sheet ---------------------------------------------------------------------------------

Bogenseite::Bogenseite(Assistentdaten& daten) : daten_(daten) {
  setTitle(QStringLiteral("Bogen"));
  setSubTitle(QStringLiteral("Name, Artikelnummer und Größe des Etikettenbogens."));
  auto* raster = new QGridLayout(this);
  name_ = feldImRaster<QLineEdit>(QStringLiteral("&Name des Schildtyps:"), "name", raster, 0, 0, this);
  name_->setMaxLength(255);
  artikel_ = feldImRaster<QLineEdit>(QStringLiteral("&Artikelnummer:"), "artikelnummer", raster, 1, 0, this);
  artikel_->setMaxLength(255);
  papier_ = feldImRaster<QComboBox>(QStringLiteral("&Papier:"), "papier", raster, 2, 0, this);
  // Row i of the list is papierformate()[i]. The row added after the loop is the own format, so an
  // index equal to the size of the table means a size entered by hand.
  for (const Papierformat& p : papierformate()) papier_->addItem(QString::fromLatin1(p.name));
  papier_->addItem(QStringLiteral("Eigenes Format"));
  breite_ = massfeld(QStringLiteral("&Breite:"), "bogenBreite", raster, 3, 0, this);
  hoehe_ = massfeld(QStringLiteral("&Höhe:"), "bogenHoehe", raster, 4, 0, this);
  ausrichtung_ = feldImRaster<QComboBox>(QStringLiteral("A&usrichtung:"), "ausrichtung", raster, 5, 0, this);
  ausrichtung_->addItems({QStringLiteral("Hochformat"), QStringLiteral("Querformat")});
  raster->setRowStretch(6, 1);

  connect(name_, &QLineEdit::textChanged, this, [this] { emit completeChanged(); });
  // A named paper dictates the size and locks both fields; an own format opens them and leaves
  // their values. Landscape swaps the sides, so A4 fills in 297 x 210.
  auto papierGewaehlt = [this] {
    const int i = papier_->currentIndex();
    const bool eigenes = i >= static_cast<int>(papierformate().size());
    breite_->setEnabled(eigenes);
    hoehe_->setEnabled(eigenes);
    if (!eigenes && !fuellt_) {
      const Papierformat& p = papierformate()[static_cast<std::size_t>(i)];
      const bool quer = ausrichtung_->currentIndex() == 1;
      // Held back while both values change, so the design never sees the new width with the old
      // height. The one uebernehmen() at the end stores the pair.
      fuellt_ = true;
      breite_->setValue(quer ? p.hoehe : p.breite);
      hoehe_->setValue(quer ? p.breite : p.hoehe);
      fuellt_ = false;
    }
    uebernehmen();
  };
  connect(papier_, &QComboBox::currentIndexChanged, this, papierGewaehlt);
  connect(ausrichtung_, &QComboBox::currentIndexChanged, this, [this, papierGewaehlt] {
    if (papier_->currentIndex() >= static_cast<int>(papierformate().size()) && !fuellt_) {
      // An own size turns with the sheet.
      const double b = breite_->value();
      // Without the guard the design would briefly hold the height on both sides: 210 x 148 would
      // pass through 148 x 148 on its way to 148 x 210.
      fuellt_ = true;
      breite_->setValue(hoehe_->value());
      hoehe_->setValue(b);
      fuellt_ = false;
    }
    papierGewaehlt();
  });
  connect(breite_, &QDoubleSpinBox::valueChanged, this, [this] { uebernehmen(); });
  connect(hoehe_, &QDoubleSpinBox::valueChanged, this, [this] { uebernehmen(); });
}

void Bogenseite::initializePage() {
  // Set for the whole filling. Otherwise setting the orientation would turn an own size, and
  // setting the paper would overwrite the stored measures.
  fuellt_ = true;
  name_->setText(QString::fromStdString(daten_.bezeichnung));
  name_->setReadOnly(daten_.bearbeitet.has_value());
  artikel_->setText(QString::fromStdString(daten_.artikelNummer));
  const Bogenentwurf& e = daten_.entwurf;
  const bool quer = e.ausrichtung == 2;
  // Starts as the own format and changes only if a named paper matches. The 0.05 mm allow for the
  // single decimal of the fields, and the paper is turned before comparing when the sheet is
  // landscape.
  int papier = static_cast<int>(papierformate().size());
  for (std::size_t i = 0; i < papierformate().size(); ++i) {
    const Papierformat& p = papierformate()[i];
    const double w = quer ? p.hoehe : p.breite, h = quer ? p.breite : p.hoehe;
    if (std::fabs(w - e.bogenBreite) < 0.05 && std::fabs(h - e.bogenHoehe) < 0.05) papier = static_cast<int>(i);
  }
  ausrichtung_->setCurrentIndex(quer ? 1 : 0);
  papier_->setCurrentIndex(papier);
  // The size comes from the design even for a named paper, since the paper's handler fills in
  // nothing while fuellt_ is set.
  breite_->setValue(e.bogenBreite);
  hoehe_->setValue(e.bogenHoehe);
  breite_->setEnabled(papier == static_cast<int>(papierformate().size()));
  hoehe_->setEnabled(breite_->isEnabled());
  fuellt_ = false;
}

void Bogenseite::uebernehmen() {
  if (fuellt_) return;
  daten_.entwurf.bogenBreite = breite_->value();
  daten_.entwurf.bogenHoehe = hoehe_->value();
  // The list counts from 0, the design from 1: portrait is 1 and landscape 2.
  daten_.entwurf.ausrichtung = ausrichtung_->currentIndex() == 1 ? 2 : 1;
}

bool Bogenseite::isComplete() const { return !name_->text().trimmed().isEmpty(); }

bool Bogenseite::validatePage() {
  // Stores the sheet even if nothing was touched, since initializePage() itself writes nothing
  // back.
  uebernehmen();
  daten_.bezeichnung = name_->text().trimmed().toStdString();
  daten_.artikelNummer = artikel_->text().trimmed().toStdString();
  return true;
}

// --- Layout --------------------------------------------------------------------------------

Aufteilungsseite::Aufteilungsseite(Assistentdaten& daten) : daten_(daten) {
  setTitle(QStringLiteral("Aufteilung"));
  setSubTitle(QStringLiteral(
      "Lage und Größe der Schilder. Statt der Schrittweite können Sie auch nachmessen, was auf dem Bogen leichter "
      "zu messen ist, etwa den linken Rand des dritten Schildes; der Assistent rechnet den Rest aus."));
  auto* raster = new QGridLayout(this);
  spalten_ = feldImRaster<QSpinBox>(QStringLiteral("&Spalten:"), "spalten", raster, 0, 0, this);
  zeilen_ = feldImRaster<QSpinBox>(QStringLiteral("&Zeilen:"), "zeilen", raster, 0, 2, this);
  spalten_->setRange(1, 99);
  zeilen_->setRange(1, 99);
  links_ = massfeld(QStringLiteral("Erstes Schild &links:"), "links", raster, 1, 0, this);
  oben_ = massfeld(QStringLiteral("Erstes Schild &oben:"), "oben", raster, 1, 2, this);
  breite_ = massfeld(QStringLiteral("Schild&breite:"), "breite", raster, 2, 0, this);
  hoehe_ = massfeld(QStringLiteral("Schild&höhe:"), "hoehe", raster, 2, 2, this);
  ecke_ = massfeld(QStringLiteral("&Eckenrundung:"), "ecke", raster, 3, 0, this, 50);
  // Each direction takes two rows of the grid, so the second starts at 6.
  waagerecht_ = schrittangabe(true, raster, 4);
  senkrecht_ = schrittangabe(false, raster, 6);
  raster->setRowStretch(8, 1);
  for (QSpinBox* f : {spalten_, zeilen_}) connect(f, &QSpinBox::valueChanged, this, [this] { uebernehmen(); });
  for (QDoubleSpinBox* f : {links_, oben_, breite_, hoehe_, ecke_})
    connect(f, &QDoubleSpinBox::valueChanged, this, [this] { uebernehmen(); });
}

// Builds the inputs for one direction: kind of measurement, measured value, label number and the
// resulting step. The rows of the kind list are cast to Messung in uebernehmen(), so their order
// has to follow that enum, in both directions alike.
Aufteilungsseite::Schrittangabe Aufteilungsseite::schrittangabe(bool waagerecht, QGridLayout* raster, int zeile) {
  Schrittangabe a{};
  a.art =
      feldImRaster<QComboBox>(waagerecht ? QStringLiteral("Angabe &waagerecht:") : QStringLiteral("Angabe &senkrecht:"),
                              waagerecht ? "artWaagerecht" : "artSenkrecht", raster, zeile, 0, this);
  if (waagerecht)
    a.art->addItems(
        {QStringLiteral("Schrittweite (linker Rand bis linker Rand)"), QStringLiteral("Lücke zwischen den Schildern"),
         QStringLiteral("Linker Rand des Schildes in Spalte"), QStringLiteral("Rechter Rand des Schildes in Spalte"),
         QStringLiteral("Rand rechts neben der letzten Spalte")});
  else
    a.art->addItems(
        {QStringLiteral("Schrittweite (oberer Rand bis oberer Rand)"), QStringLiteral("Lücke zwischen den Schildern"),
         QStringLiteral("Oberer Rand des Schildes in Zeile"), QStringLiteral("Unterer Rand des Schildes in Zeile"),
         QStringLiteral("Rand unten unter der letzten Zeile")});
  a.wert = massfeld(waagerecht ? QStringLiteral("Messwert w&aagerecht:") : QStringLiteral("Messwert se&nkrecht:"),
                    waagerecht ? "wertWaagerecht" : "wertSenkrecht", raster, zeile, 2, this);
  a.nummer = feldImRaster<QSpinBox>(waagerecht ? QStringLiteral("S&palte Nr.:") : QStringLiteral("Zei&le Nr.:"),
                                    waagerecht ? "nummerWaagerecht" : "nummerSenkrecht", raster, zeile + 1, 0, this);
  // Starts at 2 because the first label is where counting begins: its own edge says nothing about
  // the distance to the next.
  a.nummer->setRange(2, 99);
  a.ergebnis = new QLabel(this);
  a.ergebnis->setObjectName(QLatin1String(waagerecht ? "schrittWaagerecht" : "schrittSenkrecht"));
  raster->addWidget(a.ergebnis, zeile + 1, 2, 1, 2);
  connect(a.art, &QComboBox::currentIndexChanged, this, [this] { uebernehmen(); });
  connect(a.wert, &QDoubleSpinBox::valueChanged, this, [this] { uebernehmen(); });
  connect(a.nummer, &QSpinBox::valueChanged, this, [this] { uebernehmen(); });
  return a;
}

void Aufteilungsseite::initializePage() {
  fuellt_ = true;
  const Raster& r = daten_.entwurf.raster;
  spalten_->setValue(r.spalten);
  zeilen_->setValue(r.zeilen);
  links_->setValue(r.links);
  oben_->setValue(r.oben);
  breite_->setValue(r.breite);
  hoehe_->setValue(r.hoehe);
  ecke_->setValue(r.ecke);
  // The pairs copy the structure, but it holds pointers, so the widgets of the page are set. The
  // design stores only the step; coming back, the page therefore shows the first kind with that
  // step, whichever kind was measured before.
  for (auto [a, schritt] : {std::pair{waagerecht_, r.schrittX}, std::pair{senkrecht_, r.schrittY}}) {
    a.art->setCurrentIndex(0);
    a.wert->setValue(schritt);
  }
  fuellt_ = false;
  // The signals were held back while filling, so the result texts and the locks are brought up to
  // date here.
  uebernehmen();
}

void Aufteilungsseite::uebernehmen() {
  if (fuellt_) return;
  Raster& r = daten_.entwurf.raster;
  // Counts, position and size go in first, because schrittAus() works on this same grid just
  // below.
  r.spalten = spalten_->value();
  r.zeilen = zeilen_->value();
  r.links = links_->value();
  r.oben = oben_->value();
  r.breite = breite_->value();
  r.hoehe = hoehe_->value();
  r.ecke = ecke_->value();
  for (bool waagerecht : {true, false}) {
    const Schrittangabe& a = waagerecht ? waagerecht_ : senkrecht_;
    const auto messung = static_cast<Messung>(a.art->currentIndex());
    // A label number matters only when the edge of a certain label is measured.
    a.nummer->setEnabled(messung == Messung::LinkerRand || messung == Messung::RechterRand);
    // The sheet's size goes along for the outer margin: 10 mm right of the last column on a 210 mm
    // sheet puts the left edge of a 90 mm label there at 110 mm.
    const auto schritt = schrittAus(r, waagerecht, messung, a.wert->value(), a.nummer->value(),
                                    waagerecht ? daten_.entwurf.bogenBreite : daten_.entwurf.bogenHoehe);
    // Without a result the former step stays in the design, and the text says that none could be
    // determined.
    if (schritt) (waagerecht ? r.schrittX : r.schrittY) = *schritt;
    a.ergebnis->setText(
        (waagerecht ? QStringLiteral("Schrittweite waagerecht: ") : QStringLiteral("Schrittweite senkrecht: ")) +
        (schritt ? mmText(*schritt) : QStringLiteral("nicht bestimmt")));
  }
}

// --- Fields --------------------------------------------------------------------------------

Felderseite::Felderseite(Assistentdaten& daten) : daten_(daten) {
  setTitle(QStringLiteral("Felder"));
  setSubTitle(QStringLiteral("Die Textfelder jedes Schildes, entlang seiner Länge übereinander, und ein Logofeld."));
  auto* spalte = new QVBoxLayout(this);
  neuFestlegen_ = new QCheckBox(QStringLiteral("Felder &neu festlegen"), this);
  neuFestlegen_->setObjectName(QStringLiteral("neuFestlegen"));
  spalte->addWidget(neuFestlegen_);
  gestapelt_ = new QRadioButton(QStringLiteral("Felder &übereinander entlang der Schildlänge"), this);
  gestapelt_->setObjectName(QStringLiteral("gestapelt"));
  einFeld_ = new QRadioButton(QStringLiteral("&Ein Feld je Schild"), this);
  einFeld_->setObjectName(QStringLiteral("einFeld"));
  spalte->addWidget(gestapelt_);
  auto* raster = new QGridLayout;
  spalte->addLayout(raster);
  anzahl_ = feldImRaster<QSpinBox>(QStringLiteral("&Anzahl der Felder:"), "anzahl", raster, 0, 0, this);
  anzahl_->setRange(1, 55);
  auto* laengenText = new QLabel(QStringLiteral("&Länge der Felder:"), this);
  laengen_ = new QTableWidget(this);
  laengen_->setObjectName(QStringLiteral("laengen"));
  laengen_->setColumnCount(1);
  laengen_->setHorizontalHeaderLabels({QStringLiteral("Länge in mm")});
  laengen_->horizontalHeader()->setStretchLastSection(true);
  // Tab then leaves the table for the next control instead of walking through its cells.
  laengen_->setTabKeyNavigation(false);
  // The button in the table's corner has no text, so it gets a name for a screen reader.
  if (auto* ecke = laengen_->findChild<QAbstractButton*>()) ecke->setAccessibleName(QStringLiteral("Alle Felder"));
  laengen_->setMaximumHeight(150);
  controls::beschrifte(laengenText, laengen_);
  raster->addWidget(laengenText, 1, 0);
  raster->addWidget(laengen_, 1, 1);
  spalte->addWidget(einFeld_);
  auto* weitere = new QGridLayout;
  spalte->addLayout(weitere);
  rand_ = massfeld(QStringLiteral("&Rand um die Felder:"), "rand", weitere, 0, 0, this, 20);
  senkrecht_ = new QCheckBox(QStringLiteral("Text &senkrecht (entlang der Feldhöhe)"), this);
  senkrecht_->setObjectName(QStringLiteral("senkrecht"));
  weitere->addWidget(senkrecht_, 1, 0, 1, 2);
  logo_ = new QCheckBox(QStringLiteral("L&ogofeld am Anfang des Schildes"), this);
  logo_->setObjectName(QStringLiteral("logo"));
  weitere->addWidget(logo_, 2, 0, 1, 2);
  logoLaenge_ = massfeld(QStringLiteral("Länge des Lo&gofeldes:"), "logoLaenge", weitere, 3, 0, this);
  logoBild_ = feldImRaster<QComboBox>(QStringLiteral("Logo&bild:"), "logoBild", weitere, 4, 0, this);
  logoBild_->addItem(QStringLiteral("Schwarze Fläche"), QString());
  // The picture's name is kept as item data beside the visible text; uebernehmen() stores the data
  // and initializePage() finds the row by it.
  for (const char* n : {"1680", "1681", "1685", "1686", "1687", "1688", "6098", "6099"})
    logoBild_->addItem(QStringLiteral("Logo %1").arg(QLatin1String(n)), QLatin1String(n));
  spalte->addStretch(1);

  connect(neuFestlegen_, &QCheckBox::toggled, this, [this] {
    freigeben();
    uebernehmen();
  });
  // The two radio buttons exclude each other, so this one changes whenever the choice does, and
  // einFeld_ already has its new state by then.
  connect(gestapelt_, &QRadioButton::toggled, this, [this] {
    freigeben();
    uebernehmen();
  });
  // Number, margin and logo change the room left for the fields, so they share it out afresh and
  // replace lengths typed by hand. Text direction and logo picture do not touch the lengths and
  // are just stored.
  connect(anzahl_, &QSpinBox::valueChanged, this, [this] { anzahlGeaendert(); });
  connect(laengen_, &QTableWidget::itemChanged, this, [this] { uebernehmen(); });
  connect(rand_, &QDoubleSpinBox::valueChanged, this, [this] { anzahlGeaendert(); });
  connect(logo_, &QCheckBox::toggled, this, [this] {
    freigeben();
    anzahlGeaendert();
  });
  connect(logoLaenge_, &QDoubleSpinBox::valueChanged, this, [this] { anzahlGeaendert(); });
  connect(senkrecht_, &QCheckBox::toggled, this, [this] { uebernehmen(); });
  connect(logoBild_, &QComboBox::currentIndexChanged, this, [this] { uebernehmen(); });
}

void Felderseite::initializePage() {
  fuellt_ = true;
  const Bogenentwurf& e = daten_.entwurf;
  neuFestlegen_->setVisible(daten_.bearbeitet.has_value());
  // A new type always lays out its fields, so the box is hidden but checked. A type being changed
  // starts unchecked at every entry and keeps its stored fields until the user checks it.
  neuFestlegen_->setChecked(!daten_.bearbeitet);
  gestapelt_->setChecked(!e.felder.einFeld);
  einFeld_->setChecked(e.felder.einFeld);
  rand_->setValue(e.felder.rand);
  senkrecht_->setChecked(e.felder.senkrecht);
  logo_->setChecked(e.logo.an);
  // Without a stored length the logo is offered with 10 mm.
  logoLaenge_->setValue(e.logo.laenge > 0 ? e.logo.laenge : 10.0);
  // An unknown picture gives -1 and falls back to the first row.
  logoBild_->setCurrentIndex(std::max(0, logoBild_->findData(QString::fromStdString(e.logo.bild))));
  const int n = std::max(1, static_cast<int>(e.felder.laengen.size()));
  anzahl_->setValue(n);
  laengen_->setRowCount(n);
  for (int i = 0; i < n; ++i) {
    const double l = i < static_cast<int>(e.felder.laengen.size()) ? e.felder.laengen[static_cast<std::size_t>(i)] : 0;
    laengen_->setItem(i, 0, new QTableWidgetItem(mmText(l).chopped(3)));
  }
  fuellt_ = false;
  // Only a design without lengths gets equal shares; existing ones stay as they were entered. It
  // has to follow the release of fuellt_, as anzahlGeaendert() does nothing while that is set.
  if (e.felder.laengen.empty()) anzahlGeaendert();
  freigeben();
  uebernehmen();
}

// An input is open only if the fields may be laid out and its own option is chosen: number and
// lengths need stacked fields, length and picture of the logo need the logo.
void Felderseite::freigeben() {
  const bool frei = neuFestlegen_->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{gestapelt_, einFeld_, rand_, senkrecht_, logo_})
    w->setEnabled(frei);
  anzahl_->setEnabled(frei && gestapelt_->isChecked());
  laengen_->setEnabled(frei && gestapelt_->isChecked());
  logoLaenge_->setEnabled(frei && logo_->isChecked());
  logoBild_->setEnabled(frei && logo_->isChecked());
}

// A new number of fields shares the label's length among them equally.
void Felderseite::anzahlGeaendert() {
  if (fuellt_) return;
  const Raster& r = daten_.entwurf.raster;
  // The fields are stacked along the longer side, whichever way the label lies.
  const double laenge = std::max(r.breite, r.hoehe);
  const int n = anzahl_->value();
  const double rand = rand_->value();
  const double logo = logo_->isChecked() ? logoLaenge_->value() + rand : 0;
  // There is a margin before each field and one after the last, so n + 1 in all, and the logo
  // brings one more. On a 90 mm label with margin 2, a 10 mm logo and 3 fields this gives (90 - 12
  // - 8) / 3 = 23.33. Where the margins leave no room, the length is 0 instead of negative.
  const double je = std::max(0.0, (laenge - logo - rand * (n + 1)) / n);
  // Each new cell reports a change; held back, they lead to one uebernehmen() once the table is
  // complete.
  fuellt_ = true;
  laengen_->setRowCount(n);
  for (int i = 0; i < n; ++i)
    laengen_->setItem(i, 0, new QTableWidgetItem(mmText(std::floor(je * 10) / 10).chopped(3)));
  fuellt_ = false;
  uebernehmen();
}

void Felderseite::uebernehmen() {
  if (fuellt_) return;
  Bogenentwurf& e = daten_.entwurf;
  if (!neuFestlegen_->isChecked()) {
    // The stored fields and logos stay as they are.
    if (daten_.gespeichert) {
      // Taken from the stored geometry and not from the widgets, which show a layout that is not
      // in use here.
      e.festeFelder = daten_.gespeichert->felder;
      e.festeLogos = daten_.gespeichert->logos;
    }
    return;
  }
  // From here the widgets decide, so stored fields and logos taken over earlier must not remain in
  // the design.
  e.festeFelder.reset();
  e.festeLogos.reset();
  e.felder.einFeld = einFeld_->isChecked();
  e.felder.rand = rand_->value();
  e.felder.senkrecht = senkrecht_->isChecked();
  // The lengths are stored with one field per label too, so they are still there when the user
  // returns to stacked fields. A row without a cell counts as 0.
  e.felder.laengen.clear();
  for (int i = 0; i < laengen_->rowCount(); ++i)
    e.felder.laengen.push_back(laengen_->item(i, 0) ? zahlAusText(laengen_->item(i, 0)->text()) : 0.0);
  e.logo.an = logo_->isChecked();
  e.logo.laenge = logoLaenge_->value();
  e.logo.bild = logoBild_->currentData().toString().toStdString();
}

// --- Preview -------------------------------------------------------------------------------

Vorschauseite::Vorschauseite(Assistentdaten& daten, CSchildtypAssistent& assistent)
    : daten_(daten), assistent_(assistent) {
  setTitle(QStringLiteral("Vorschau"));
  setSubTitle(QStringLiteral("Der Bogen in wahrer Größe mit Mustertexten. Legen Sie einen Bogen daneben."));
  auto* spalte = new QVBoxLayout(this);
  befunde_ = new QLabel(this);
  befunde_->setObjectName(QStringLiteral("befunde"));
  befunde_->setWordWrap(true);
  befunde_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  spalte->addWidget(befunde_);
  auto* flaeche = new QScrollArea(this);
  flaeche->setObjectName(QStringLiteral("vorschauFlaeche"));
  flaeche->setAccessibleName(QStringLiteral("Vorschau"));
  vorschau_ = new Bogenvorschau(flaeche);
  vorschau_->setObjectName(QStringLiteral("vorschau"));
  flaeche->setWidget(vorschau_);
  flaeche->setMinimumHeight(300);
  spalte->addWidget(flaeche, 1);
}

void Vorschauseite::initializePage() {
  // Built anew at each entry, since the user may have gone back and changed an earlier page.
  const Schildtyp typ = assistent_.typ();
  // Drawn before the check and whatever it finds, so that a layout with findings can be looked at
  // as well.
  vorschau_->zeige(typ);
  const std::vector<Befund> befunde = pruefeSchildtyp(typ);
  // The type may be written only without any finding; isComplete() passes this on to the finish
  // button.
  inOrdnung_ = befunde.empty();
  if (inOrdnung_) {
    befunde_->setText(QStringLiteral("%1 Schilder mit je %2 Feldern. Mit „Fertigstellen“ wird der Schildtyp angelegt.")
                          .arg(typ.aufkleber.size())
                          .arg(typ.felder.size()));
  } else {
    QString text = QStringLiteral("Der Schildtyp kann so nicht angelegt werden:");
    // All findings are listed, one to a line, so they can be dealt with in one go.
    for (const Befund& b : befunde) text += QStringLiteral("\n") + QString::fromStdString(b.text);
    befunde_->setText(text);
  }
  // The wizard asks isComplete() again only on this signal, so it has to come after inOrdnung_ is
  // set.
  emit completeChanged();
}

bool Vorschauseite::isComplete() const { return inOrdnung_; }

QString Vorschauseite::befunde() const { return befunde_->text(); }

// The type is written here, before the wizard closes. A refusal returns false and keeps this page
// open with everything entered so far.
bool Vorschauseite::validatePage() { return assistent_.schreiben(); }

}  // namespace varnelo::schildtyp
