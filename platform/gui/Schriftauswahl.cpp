/*
 * Lets the user pick a font by family, style, size and effects, and shows a sample of it. The
 * widgets themselves hold the choice: currentFont() puts the font together from them, and
 * setCurrentFont() spreads one over them. A new family refills the style list, and changes end in
 * zeigeMuster(), which draws the sample and emits currentFontChanged. Signal blockers and the flag
 * fuellt_ keep the fields from setting each other off while code fills them.
 */
#include "platform/gui/Schriftauswahl.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/schrift/Schnittname.h"

namespace varnelo::platform {
namespace {

// Qt's font database knows a style by its own name, so that name has to travel with the translated
// text shown in the list.
constexpr int schnittRolle = Qt::UserRole;  // the font's own style name behind the German one

// Rounds to one decimal and drops a zero one: 10.46 becomes "10,5" and 12.0 becomes "12", which is
// how the size list writes its whole numbers.
QString punkteText(double punkte) {
  // German number form: "10,5".
  QString text = QString::number(std::round(punkte * 10) / 10, 'f', 1);
  if (text.endsWith(QStringLiteral(".0"))) text.chop(2);
  return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

// An item view is one stop of the Tab key; the arrow keys move inside it.
QListWidget* neueListe(QWidget* eltern, const QString& name) {
  auto* liste = new QListWidget(eltern);
  liste->setObjectName(name);
  liste->setSelectionMode(QAbstractItemView::SingleSelection);
  return liste;
}

// Italic or oblique: both are the slant a font description stores.
bool schraeg(const QString& familie, const QString& schnitt) {
  return QFontDatabase::font(familie, schnitt, 12).style() != QFont::StyleNormal;
}

// A row outside the list, such as the -1 for "nothing found", changes nothing.
void waehleZeile(QListWidget* liste, int zeile) {
  if (zeile < 0 || zeile >= liste->count()) return;
  liste->setCurrentRow(zeile);
  liste->scrollToItem(liste->item(zeile));
}

}  // namespace

Schriftauswahl::Schriftauswahl(QWidget* eltern) : QWidget(eltern) {
  auto* raster = new QGridLayout(this);
  raster->setContentsMargins(0, 0, 0, 0);
  // Lays out one column: label, optional text field, list. The label's shortcut leads to the
  // field, or to the list where there is none; the accessible name is the label without its "&"
  // and ":".
  auto spalte = [&](const QString& text, int nummer, QWidget* feld, QWidget* liste) {
    auto* beschriftung = new QLabel(text, this);
    beschriftung->setBuddy(feld ? feld : liste);
    const QString name = QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':'));
    if (feld) feld->setAccessibleName(name);
    liste->setAccessibleName(name);
    raster->addWidget(beschriftung, 0, nummer);
    if (feld) raster->addWidget(feld, 1, nummer);
    raster->addWidget(liste, 2, nummer);
  };
  familienText_ = new QLineEdit(this);
  familienText_->setObjectName(QStringLiteral("Schriftname"));
  familien_ = neueListe(this, QStringLiteral("Schriftarten"));
  // Filled before the signals are connected further down, so the handlers do not run on half-built
  // controls.
  familien_->addItems(QFontDatabase::families());
  spalte(QStringLiteral("&Schriftart:"), 0, familienText_, familien_);
  schnitte_ = neueListe(this, QStringLiteral("Schriftschnitte"));
  spalte(QStringLiteral("Schrifts&til:"), 1, nullptr, schnitte_);
  groessenText_ = new QLineEdit(this);
  groessenText_->setObjectName(QStringLiteral("Schriftgrad"));
  // Takes up to three digits and one decimal after a comma or a point, such as "10,5". The empty
  // field passes too, and groesse() has to cope with it.
  groessenText_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}([,.]\\d?)?")), groessenText_));
  groessen_ = neueListe(this, QStringLiteral("Schriftgrade"));
  for (int punkte : QFontDatabase::standardSizes()) groessen_->addItem(QString::number(punkte));
  spalte(QStringLiteral("&Größe:"), 2, groessenText_, groessen_);
  raster->setColumnStretch(0, 3);
  raster->setColumnStretch(1, 2);
  raster->setColumnStretch(2, 1);

  auto* effekte = new QGroupBox(QStringLiteral("Effekte"), this);
  auto* effektSpalte = new QVBoxLayout(effekte);
  durchgestrichen_ = new QCheckBox(QStringLiteral("&Durchgestrichen"), effekte);
  durchgestrichen_->setObjectName(QStringLiteral("Durchgestrichen"));
  unterstrichen_ = new QCheckBox(QStringLiteral("&Unterstrichen"), effekte);
  unterstrichen_->setObjectName(QStringLiteral("Unterstrichen"));
  effektSpalte->addWidget(durchgestrichen_);
  effektSpalte->addWidget(unterstrichen_);
  effektSpalte->addStretch(1);
  auto* musterGruppe = new QGroupBox(QStringLiteral("Muster"), this);
  auto* musterSpalte = new QVBoxLayout(musterGruppe);
  muster_ = new QLabel(QStringLiteral("AaBbYyZz"), musterGruppe);
  muster_->setObjectName(QStringLiteral("Muster"));
  muster_->setAlignment(Qt::AlignCenter);
  muster_->setMinimumHeight(48);
  musterSpalte->addWidget(muster_);
  raster->addWidget(effekte, 3, 0);
  raster->addWidget(musterGruppe, 3, 1, 1, 2);
  raster->setRowStretch(2, 1);

  // Typing a face selects the first face that begins with it; the list follows the field.
  connect(familienText_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const auto treffer = familien_->findItems(text, Qt::MatchStartsWith);
    if (!treffer.isEmpty()) {
      const QSignalBlocker stumm(familienText_);
      waehleZeile(familien_, familien_->row(treffer.first()));
    }
  });
  // Also runs when typing in the family field moved the row, as only the field's signals are
  // blocked there.
  connect(familien_, &QListWidget::currentRowChanged, this, [this] { familieGewaehlt(); });
  connect(schnitte_, &QListWidget::currentRowChanged, this, [this] { zeigeMuster(); });
  connect(groessenText_, &QLineEdit::textEdited, this, [this] { groesseGetippt(); });
  connect(groessen_, &QListWidget::currentTextChanged, this, [this](const QString& text) {
    // The field is left alone while it has the focus, so that text being typed is not replaced.
    if (!groessenText_->hasFocus()) groessenText_->setText(text);
    zeigeMuster();
  });
  connect(durchgestrichen_, &QCheckBox::toggled, this, [this] { zeigeMuster(); });
  connect(unterstrichen_, &QCheckBox::toggled, this, [this] { zeigeMuster(); });

  setTabOrder(familienText_, familien_);
  setTabOrder(familien_, schnitte_);
  setTabOrder(schnitte_, groessenText_);
  setTabOrder(groessenText_, groessen_);
  setTabOrder(groessen_, durchgestrichen_);
  setTabOrder(durchgestrichen_, unterstrichen_);
  setFocusProxy(familienText_);
  setAccessibleName(QStringLiteral("Schriftauswahl"));
}

// The typed text counts only while no row is current.
QString Schriftauswahl::familie() const {
  const QListWidgetItem* eintrag = familien_->currentItem();
  return eintrag ? eintrag->text() : familienText_->text();
}

// Gives the font's own style name, not the German text on show; empty without a current row.
QString Schriftauswahl::schnitt() const {
  const QListWidgetItem* eintrag = schnitte_->currentItem();
  return eintrag ? eintrag->data(schnittRolle).toString() : QString();
}

double Schriftauswahl::groesse() const {
  const double punkte = QString(groessenText_->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  return punkte > 0 ? punkte : 12.0;
}

void Schriftauswahl::familieGewaehlt() {
  const QString name = familie();
  // While the user types a family, the field keeps the typed beginning and just the list moves on.
  if (!familienText_->hasFocus() || familienText_->text().isEmpty()) familienText_->setText(name);
  // The style shown stays, as near as the new face has it.
  const QString bisher = schnitt();
  const int gewicht = bisher.isEmpty() ? QFont::Normal : QFontDatabase::weight(name, bisher);
  fuelleSchnitte(bisher, gewicht, !bisher.isEmpty() && schraeg(name, bisher));
  zeigeMuster();
}

// Refills the list for the current family and selects bisher if the family has it, else the
// nearest style by gewicht and kursiv. It sends no signal, so the caller must refresh the sample.
void Schriftauswahl::fuelleSchnitte(const QString& bisher, int gewicht, bool kursiv) {
  const QString name = familie();
  const QSignalBlocker stumm(schnitte_);
  schnitte_->clear();
  int beste = -1, abstand = 0;
  // Plain widths first, then by weight, the upright before the slanted one: "Fett" comes
  // before "Fett Kursiv", so that typing "Fett" finds it.
  QStringList schnitte = QFontDatabase::styles(name);
  // Tuples compare from left to right and false sorts before true: normal width, then the lighter
  // weight, then upright. A stretch of 0 means that none is set and counts as normal width.
  auto rang = [&name](const QString& s) {
    const QFont font = QFontDatabase::font(name, s, 12);
    return std::make_tuple(font.stretch() != QFont::Unstretched && font.stretch() != 0, QFontDatabase::weight(name, s),
                           schraeg(name, s));
  };
  std::stable_sort(schnitte.begin(), schnitte.end(),
                   [&](const QString& a, const QString& b) { return rang(a) < rang(b); });
  for (int i = 0; i < schnitte.size(); ++i) {
    auto* eintrag = new QListWidgetItem(deutscherSchnittname(schnitte[i]), schnitte_);
    eintrag->setData(schnittRolle, schnitte[i]);
    if (schnitte[i] == bisher) {
      beste = i;
      // Marks an exact match; the rows after it are still added but no longer compared.
      abstand = -1;
      continue;
    }
    if (abstand < 0) continue;
    // Else the style nearest in weight with the same slant; a different slant counts as far.
    const int d = std::abs(QFontDatabase::weight(name, schnitte[i]) - gewicht) +
                  (schraeg(name, schnitte[i]) != kursiv ? 1000 : 0);
    if (beste < 0 || d < abstand) {
      beste = i;
      abstand = d;
    }
  }
  waehleZeile(schnitte_, beste);
}

void Schriftauswahl::groesseGetippt() {
  const auto treffer = groessen_->findItems(punkteText(groesse()), Qt::MatchExactly);
  // Without the blocker, moving the row would run the list's handler and refresh the sample an
  // extra time.
  const QSignalBlocker stumm(groessen_);
  if (treffer.isEmpty()) groessen_->clearSelection();
  else waehleZeile(groessen_, groessen_->row(treffer.first()));
  zeigeMuster();
}

QFont Schriftauswahl::currentFont() const {
  // The 12 is just a size to ask the database with; the chosen size replaces it below.
  QFont font = QFontDatabase::font(familie(), schnitt(), 12);
  font.setFamily(familie());
  if (!schnitt().isEmpty()) {
    // Weight and slant are set beside the style name, because setCurrentFont() reads all three
    // back and needs the first two when a family lacks the named style.
    font.setWeight(static_cast<QFont::Weight>(QFontDatabase::weight(familie(), schnitt())));
    font.setItalic(schraeg(familie(), schnitt()));
    font.setStyleName(schnitt());
  }
  font.setPointSizeF(groesse());
  font.setStrikeOut(durchgestrichen_->isChecked());
  font.setUnderline(unterstrichen_->isChecked());
  return font;
}

void Schriftauswahl::setCurrentFont(const QFont& font) {
  // Holds back zeigeMuster() until all fields are set; listeners then get one signal with the
  // complete font instead of several with a mixture of old and new.
  fuellt_ = true;
  auto treffer = familien_->findItems(font.family(), Qt::MatchFixedString);
  // A face that is not installed shows as the family it is drawn with.
  if (treffer.isEmpty()) treffer = familien_->findItems(QFontInfo(font).family(), Qt::MatchFixedString);
  {
    // The family's handler would refill the styles from the old selection; fuelleSchnitte() is
    // called below with the new font's values instead.
    const QSignalBlocker stumm(familien_);
    if (!treffer.isEmpty()) waehleZeile(familien_, familien_->row(treffer.first()));
    else familien_->setCurrentRow(-1);
  }
  familienText_->setText(familie());
  fuelleSchnitte(font.styleName(), font.weight(), font.italic());
  // A font sized in pixels reports -1 points and is shown as 12.
  const double punkte = font.pointSizeF() > 0 ? font.pointSizeF() : 12.0;
  groessenText_->setText(punkteText(punkte));
  // setText() does not emit textEdited, so the matching row of the size list is selected by hand.
  groesseGetippt();
  {
    const QSignalBlocker stumm1(durchgestrichen_), stumm2(unterstrichen_);
    durchgestrichen_->setChecked(font.strikeOut());
    unterstrichen_->setChecked(font.underline());
  }
  fuellt_ = false;
  zeigeMuster();
}

void Schriftauswahl::zeigeMuster() {
  if (fuellt_) return;
  const QFont font = currentFont();
  QFont zeigen = font;
  // Limits the sample alone, so that a large size does not blow up the layout; the signal carries
  // the full size.
  zeigen.setPointSizeF(std::min(font.pointSizeF(), 36.0));
  muster_->setFont(zeigen);
  emit currentFontChanged(font);
}

}  // namespace varnelo::platform
