#include "editor/ansicht/CSchilderAusListe.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "app/zustand/Programmzustand.h"
#include "controls/Beschriftung.h"
#include "controls/Dialogknoepfe.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Schildaenderung.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;

namespace {

constexpr int vorschauZeilen = 8;
constexpr int vorschauSpalteHoechstens = 320;  // pixels

// Where the field lies on the label, so that the user knows which one "Feld 3" is.
QString feldlage(const FeldEintrag& f) {
  return QStringLiteral("%1 mm von links, %2 mm von oben, %3 × %4 mm, %5")
      .arg(f.X)
      .arg(f.Y)
      .arg(f.W)
      .arg(f.H)
      .arg(f.Senkrecht == 1 ? QStringLiteral("senkrecht") : QStringLiteral("waagerecht"));
}

}  // namespace

CSchilderAusListe::CSchilderAusListe(CKelvoView& aktiv, Dokumenterzeugung neuesDokument, QWidget* eltern)
    : QDialog(eltern), aktiv_(aktiv), neuesDokument_(std::move(neuesDokument)) {
  setObjectName(QStringLiteral("1400"));
  setWindowTitle(QStringLiteral("Schilder aus Liste"));
  auto* layout = new QVBoxLayout(this);

  auto* dateiZeile = new QHBoxLayout;
  auto* dateiText = new QLabel(QStringLiteral("&Liste:"), this);
  datei_ = new QLineEdit(this);
  datei_->setObjectName(QStringLiteral("1401"));
  controls::beschrifte(dateiText, datei_);
  auto* suchen = new QPushButton(QStringLiteral("&Durchsuchen..."), this);
  suchen->setObjectName(QStringLiteral("1402"));
  suchen->setAutoDefault(false);
  suchen->setAccessibleName(controls::ohneKuerzel(suchen->text()));
  dateiZeile->addWidget(dateiText);
  dateiZeile->addWidget(datei_, 1);
  dateiZeile->addWidget(suchen);
  layout->addLayout(dateiZeile);

  kopfzeile_ = new QCheckBox(QStringLiteral("&Erste Zeile enthält die Spaltennamen"), this);
  kopfzeile_->setObjectName(QStringLiteral("1403"));
  kopfzeile_->setAccessibleName(controls::ohneKuerzel(kopfzeile_->text()));
  layout->addWidget(kopfzeile_);

  vorschau_ =
      controls::beschriftetesFeld<QTableWidget>(QStringLiteral("&Vorschau der ersten Zeilen:"), 1404, this, layout);
  vorschau_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  vorschau_->setMinimumHeight(160);
  // Tab leaves the preview as it leaves any list.
  vorschau_->setTabKeyNavigation(false);
  for (QAbstractButton* ecke : vorschau_->findChildren<QAbstractButton*>())
    ecke->setAccessibleName(QStringLiteral("Alle Zellen der Vorschau auswählen"));
  kodierung_ = new QLabel(this);
  kodierung_->setObjectName(QStringLiteral("1407"));
  kodierung_->setWordWrap(true);
  kodierung_->setTextFormat(Qt::PlainText);
  layout->addWidget(kodierung_);

  // One row per field of the label type, in the format's order.
  layout->addWidget(new QLabel(QStringLiteral("Spalten den Feldern zuordnen (ein Feld ohne Spalte kommt auf jedes "
                                              "Schild, wie es das Schild der ersten Position zeigt):"),
                               this));
  auto* flaeche = new QScrollArea(this);
  flaeche->setWidgetResizable(true);
  flaeche->setAccessibleName(QStringLiteral("Felder"));
  auto* innen = new QWidget(flaeche);
  auto* raster = new QGridLayout(innen);
  const AufkleberEintrag& schild = aktiv_.dokument().Aufkleber[0];
  for (int j = 0; j < schild.genutzteFelder(); ++j) {
    auto* name = new QLabel(QStringLiteral("Feld %1").arg(j + 1), innen);
    auto* feld = new QComboBox(innen);
    feld->setObjectName(QString::number(1410 + j));
    controls::beschrifte(name, feld);
    const QString lage = feldlage(schild.Felder[static_cast<std::size_t>(j)]);
    feld->setAccessibleDescription(lage);
    raster->addWidget(name, j, 0);
    raster->addWidget(feld, j, 1);
    raster->addWidget(new QLabel(lage, innen), j, 2);
    felder_.push_back(feld);
    connect(feld, &QComboBox::currentIndexChanged, this, [this] {
      schlageStartVor();
      zeigeUmfang();
    });
  }
  flaeche->setWidget(innen);
  layout->addWidget(flaeche, 1);

  start_ = controls::beschriftetesFeld<QSpinBox>(QStringLiteral("Erste Schild&position:"), 1405, this, layout);
  // The spin box's own text field is what a screen reader meets: it carries the caption too.
  if (auto* text = start_->findChild<QLineEdit*>()) text->setAccessibleName(start_->accessibleName());
  const int anzahl = std::min(aktiv_.dokument().aufkleberAnzahl(), maxAufkleber);
  start_->setRange(1, std::max(anzahl, 1));
  schlageStartVor();
  umfang_ = new QLabel(this);
  umfang_->setObjectName(QStringLiteral("1406"));
  umfang_->setWordWrap(true);
  layout->addWidget(umfang_);
  layout->addWidget(controls::dialogknoepfe(
      this, [this] { bestaetigen(); }, QStringLiteral("Schilder_aus_Liste.htm"), controls::Zweitknopf::Abbrechen));

  connect(suchen, &QPushButton::clicked, this, &CSchilderAusListe::durchsuchen);
  // Leaving the field loads what was typed there, once per name.
  connect(datei_, &QLineEdit::editingFinished, this, [this] {
    if (!datei_->text().isEmpty() && datei_->text() != versuchteDatei_) ladeListe(datei_->text());
  });
  datei_->installEventFilter(this);
  connect(kopfzeile_, &QCheckBox::toggled, this, [this] { zeigeVorschau(); });
  connect(start_, &QSpinBox::valueChanged, this, [this] {
    if (!startVorschlag_) startVomBenutzer_ = true;
    zeigeUmfang();
  });
  zeigeVorschau();
  resize(720, 620);
}

bool CSchilderAusListe::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == datei_ && ereignis->type() == QEvent::KeyPress) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
      if (!datei_->text().isEmpty()) ladeListe(datei_->text());
      return true;
    }
  }
  return QDialog::eventFilter(objekt, ereignis);
}

void CSchilderAusListe::schlageStartVor() {
  if (startVomBenutzer_) return;
  const CKelvoDoc& d = aktiv_.dokument();
  const int anzahl = std::min(d.aufkleberAnzahl(), maxAufkleber);
  // Before a list is read every field counts as assigned: the first label without contents.
  Spaltenzuordnung z = zuordnung();
  if (!geladen_) z.assign(felder_.size(), 0);
  for (int i = 0; i < anzahl; ++i)
    if (istFrei(d.Aufkleber[static_cast<std::size_t>(i)], z)) {
      startVorschlag_ = true;
      start_->setValue(i + 1);
      startVorschlag_ = false;
      return;
    }
}

void CSchilderAusListe::durchsuchen() {
  const QString gewaehlt =
      QFileDialog::getOpenFileName(this, QStringLiteral("Liste öffnen"), datei_->text(),
                                   QStringLiteral("Listen (*.ods *.xlsx *.csv *.tsv *.txt);;Alle Dateien (*)"));
  if (!gewaehlt.isEmpty()) ladeListe(gewaehlt);
}

bool CSchilderAusListe::ladeListe(const QString& datei) {
  datei_->setText(datei);
  versuchteDatei_ = datei;
  QString fehler;
  // The preview's rows, and the column names above them.
  if (!liste_.lese(datei.toStdString(), vorschauZeilen + 1, fehler)) {
    geladen_ = false;
    zeigeVorschau();
    platform::meldungen().hinweis(fehler, platform::hinweisTitel());
    return false;
  }
  geladen_ = true;
  zeigeVorschau();
  // Column n into field n; a later list keeps what the user assigned, as far as its columns
  // reach. What the dialog chose for an earlier list (an empty one, one of fewer columns) is
  // no choice of the user's and gives way to column n again.
  vorgabe_.resize(felder_.size(), 0);
  for (std::size_t j = 0; j < felder_.size(); ++j) {
    const bool vomBenutzer = felder_[j]->currentIndex() != vorgabe_[j];
    const int spalte = vomBenutzer ? felder_[j]->currentIndex() - 1 : static_cast<int>(j);
    felder_[j]->setCurrentIndex(spalte < liste_.spalten() ? spalte + 1 : 0);
    if (!vomBenutzer) vorgabe_[j] = felder_[j]->currentIndex();
  }
  schlageStartVor();
  zeigeUmfang();
  return true;
}

void CSchilderAusListe::zeigeVorschau() {
  const Tabelle& tabelle = liste_.vorschau();
  const int spalten = liste_.spalten();
  const bool kopf = kopfzeile_->isChecked();
  auto spaltenname = [&](int s) {
    const QString name = kopf ? tabelle.zelle(0, s).simplified() : QString();
    return name.isEmpty() ? QStringLiteral("Spalte %1").arg(s + 1)
                          : QStringLiteral("Spalte %1: %2").arg(s + 1).arg(name);
  };
  vorschau_->clear();
  vorschau_->setColumnCount(spalten);
  QStringList kopfzeilen;
  for (int s = 0; s < spalten; ++s) kopfzeilen << spaltenname(s);
  vorschau_->setHorizontalHeaderLabels(kopfzeilen);
  const std::size_t erste = kopf ? 1 : 0;
  const std::size_t bis = std::min(tabelle.zeilen.size(), erste + vorschauZeilen);
  vorschau_->setRowCount(static_cast<int>(bis > erste ? bis - erste : 0));
  QStringList zeilennamen;
  for (std::size_t i = erste; i < bis; ++i) {
    zeilennamen << QString::number(i + 1);
    for (int s = 0; s < spalten; ++s)
      vorschau_->setItem(static_cast<int>(i - erste), s, new QTableWidgetItem(tabelle.zelle(i, s)));
  }
  vorschau_->setVerticalHeaderLabels(zeilennamen);
  kodierung_->setText(kodierungshinweis(tabelle));
  kodierung_->setVisible(!kodierung_->text().isEmpty());
  // Each column as wide as its heading and its cells, so that "Spalte 2: Name" is read whole;
  // a very long one keeps its whole text as tool tip.
  vorschau_->resizeColumnsToContents();
  for (int s = 0; s < spalten; ++s) {
    if (vorschau_->columnWidth(s) > vorschauSpalteHoechstens) vorschau_->setColumnWidth(s, vorschauSpalteHoechstens);
    if (QTableWidgetItem* kopfzelle = vorschau_->horizontalHeaderItem(s)) kopfzelle->setToolTip(kopfzelle->text());
  }

  for (QComboBox* feld : felder_) {
    const int vorher = feld->currentIndex();
    const QSignalBlocker still(feld);
    feld->clear();
    feld->addItem(QStringLiteral("(keine Spalte)"));
    for (int s = 0; s < spalten; ++s) feld->addItem(spaltenname(s));
    feld->setCurrentIndex(vorher >= 0 && vorher <= spalten ? vorher : 0);
  }
  zeigeUmfang();
}

Spaltenzuordnung CSchilderAusListe::zuordnung() const {
  Spaltenzuordnung z;
  for (const QComboBox* feld : felder_) z.push_back(feld->currentIndex() - 1);
  return z;
}

void CSchilderAusListe::zeigeUmfang() {
  if (!geladen_) {
    umfang_->setText(
        QStringLiteral("Wählen Sie eine Liste: eine Tabelle (.ods, .xlsx) oder eine Textliste (.csv, .tsv, .txt)."));
    return;
  }
  const Spaltenzuordnung z = zuordnung();
  const int zeilen = static_cast<int>(liste_.schilder(z, kopfzeile_->isChecked()));
  const CKelvoDoc& d = aktiv_.dokument();
  const int anzahl = std::min(d.aufkleberAnzahl(), maxAufkleber);
  int frei = 0;
  for (int i = start_->value() - 1; i < anzahl; ++i)
    frei += istFrei(d.Aufkleber[static_cast<std::size_t>(i)], z) ? 1 : 0;
  const int hier = std::min(zeilen, frei);
  const int neu = zeilen - hier;
  const int boegen = anzahl > 0 ? (neu + anzahl - 1) / anzahl : 0;
  QString text = QStringLiteral("Aus der Liste werden %1 Schilder: %2 auf diesem Bogen").arg(zeilen).arg(hier);
  if (boegen == 1) text += QStringLiteral(", %1 auf einem neuen Bogen").arg(neu);
  if (boegen > 1) text += QStringLiteral(", %1 auf %2 neuen Bögen").arg(neu).arg(boegen);
  umfang_->setText(text + u'.');
}

void CSchilderAusListe::bestaetigen() {
  if (!geladen_) {
    platform::hinweis(tn::ListeWaehlen);
    return;
  }
  // An empty file has no column to assign: what is wrong is the list, not the assignment.
  if (liste_.spalten() == 0) {
    platform::hinweis(tn::ListeOhneText, datei_->text());
    return;
  }
  const Spaltenzuordnung z = zuordnung();
  if (std::none_of(z.begin(), z.end(), [](int s) { return s >= 0; })) {
    platform::hinweis(tn::SpalteZuordnen);
    return;
  }
  if (liste_.schilder(z, kopfzeile_->isChecked()) == 0) {
    platform::hinweis(tn::ListeOhneText, datei_->text());
    return;
  }
  // The labels' texts, read from the list again: only now are they kept, for the sheets.
  std::vector<Schildzeile> zeilen;
  QString fehler;
  if (!liste_.schildzeilen(z, kopfzeile_->isChecked(), zeilen, fehler)) {
    platform::meldungen().hinweis(fehler, platform::hinweisTitel());
    return;
  }

  aktiv_.editorUebernehmen();
  CKelvoDoc& dokument = aktiv_.dokument();
  const int ab = start_->value() - 1;
  // The label at the first position lends its other fields (a template's texts, a year
  // field, pictures) to every label the list fills, on this sheet and on the new ones.
  const AufkleberEintrag muster = dokument.Aufkleber[static_cast<std::size_t>(ab)];
  gefuellt_ = {&aktiv_};
  // Filling a sheet is one step of that sheet's history: undo there takes back its labels
  // only, and the step's name says so when the list took more than one sheet.
  std::vector<std::unique_ptr<Aenderungsaufnahme>> aufnahmen;
  aufnahmen.push_back(
      std::make_unique<Aenderungsaufnahme>(dokument, aenderung::SchilderAusListe, alleSchilder(dokument)));
  std::size_t weiter = fuelleDokument(dokument, ab, zeilen, 0, z, &muster);
  const std::string format = dokument.bogen().formatDatei;
  const QString titel = QString::fromStdString(dokument.Aufkleber[0].FormatName);
  while (weiter < zeilen.size()) {
    Oeffnungsauftrag& auftrag = app::anwendung().auftrag;
    auftrag.zuruecksetzen();
    auftrag.modus = Oeffnungsmodus::Normal;
    auftrag.anzahl = 0;
    auftrag.formatDatei = format;
    CKelvoView* neu = neuesDokument_ ? neuesDokument_(titel) : nullptr;
    if (!neu || neu->dokument().aufkleberAnzahl() <= 0) break;
    CKelvoDoc& neuesDokument = neu->dokument();
    aufnahmen.push_back(
        std::make_unique<Aenderungsaufnahme>(neuesDokument, aenderung::SchilderAusListe, alleSchilder(neuesDokument)));
    weiter = fuelleDokument(neuesDokument, 0, zeilen, weiter, z, &muster);
    gefuellt_.push_back(neu);
  }
  for (std::size_t n = 0; n < aufnahmen.size(); ++n) {
    if (aufnahmen.size() > 1)
      aufnahmen[n]->benenne(QStringLiteral("%1, nur dieser Bogen (%2 von %3)")
                                .arg(QString::fromUtf8(aenderung::SchilderAusListe))
                                .arg(n + 1)
                                .arg(aufnahmen.size()));
    aufnahmen[n]->abschliessen();
  }
  // One store for every sheet, each in its own transaction; an engine error is shown and
  // ends the store, the labels stay in their windows. The user learns which sheets are left
  // to store, and that running the list again would make every label twice.
  for (CKelvoView* ansicht : gefuellt_) ansicht->fuehreBefehlAus(befehl::Neuzeichnen);
  for (std::size_t n = 0; n < gefuellt_.size(); ++n) {
    if (gefuellt_[n]->dokument().speichernMitMeldung(false) != CKelvoDoc::Speicherausgang::Fehler) continue;
    platform::hinweis(tn::BoegenUngespeichert, QString::number(gefuellt_.size() - n));
    break;
  }
  accept();
}

}  // namespace varnelo::editor
