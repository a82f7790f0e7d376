#include "printing/dialoge/CDruckerjustierung.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/zustand/Programmzustand.h"
#include "controls/Beschriftung.h"
#include "controls/Dialogknoepfe.h"
#include "controls/Knopf.h"
#include "controls/Zahlenfeld.h"
#include "platform/desktop/Betriebssystem.h"
#include "platform/kern/Zahlen.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "printing/dialoge/Druckerauswahl.h"
#include "printing/dialoge/Pdfdatei.h"
#include "printing/model/Justierungsblatt.h"
#include "printing/model/Justierungsspeicher.h"
#include "printing/model/Massstabsspeicher.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::printing {

namespace tn = platform::textnummer;

namespace {

// Room on the left of the client area for the preview of the calibration sheet.
constexpr int vorschauBreite = 320;

std::string justierungsDatei() {
  const editor::Anwendungszustand& app = app::anwendung();
  return Justierungsspeicher::datei(app.datenVerzeichnis, app.computerOrdner);
}

}  // namespace

bool waehleA4Drucker(QPrinter& drucker, const platform::Druckerangabe& angabe, QWidget* eltern) {
  richteDruckerEin(drucker, angabe);
  if (angabe.pdf) {
    // A PDF file takes any paper; it is made A4, and the user names the file.
    drucker.setPageSize(QPageSize(QPageSize::A4));
    return fragePdfDatei(drucker, QString(), eltern);
  }
  // The printer's own paper, as its driver and the user's defaults set it. The QPrinter
  // keeps whatever paper it had before it was pointed at this printer, so it is no answer.
  const QPageSize papier = QPrinterInfo::printerInfo(QString::fromStdString(angabe.name)).defaultPageSize();
  if (papier.isValid()) drucker.setPageSize(papier);
  if (papier.id() == QPageSize::A4) return true;
  platform::hinweis(tn::NurA4);
  QPrintDialog dialog(&drucker, eltern);
  if (dialog.exec() != QDialog::Accepted) return false;
  // 28805 has asked for A4; the sheet goes out on the printer and paper the user chose
  // then. Only a printer that gives nothing to print on ends here.
  if (!drucker.isValid()) {
    platform::hinweis(tn::FormatNichtEinstellbar);
    return false;
  }
  return true;
}

CDruckerjustierung::CDruckerjustierung(const platform::Druckerangabe& drucker, bool dokumentOffen,
                                       std::string formatDatei, QWidget* eltern)
    : QDialog(eltern), drucker_(drucker), formatDatei_(std::move(formatDatei)) {
  setObjectName(QStringLiteral("134"));
  setWindowTitle(QStringLiteral("Druckerjustierung"));
  auto* aussen = new QHBoxLayout(this);
  // The sheet's picture as a picture of its own, so that a reader finds it by its name.
  const qreal schaerfe = devicePixelRatioF();
  QPixmap bild(QSize(vorschauBreite, 410) * schaerfe);
  bild.setDevicePixelRatio(schaerfe);
  bild.fill(Qt::transparent);
  {
    QPainter maler(&bild);
    maleJustierungsvorschau(maler);
  }
  auto* vorschau = new QLabel(this);
  vorschau->setObjectName(QStringLiteral("Justierungsvorschau"));
  vorschau->setPixmap(bild);
  vorschau->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  vorschau->setAccessibleName(QStringLiteral("Vorschau des Justierungsblattes"));
  aussen->setContentsMargins(0, 0, aussen->contentsMargins().right(), aussen->contentsMargins().bottom());
  aussen->addWidget(vorschau, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout;
  aussen->addLayout(layout, 1);

  auto* hinweisText = new QLabel(
      QStringLiteral("Nur nach Ausdruck des Justierungsblattes und genauer Meßung (rote Pfeile in Millimetern mm !!!) "
                     "eine Eintragung vornehmen, sonst Abbrechen !"),
      this);
  hinweisText->setObjectName(QStringLiteral("222"));
  hinweisText->setWordWrap(true);
  auto* warnung = new QLabel(this);
  warnung->setObjectName(QStringLiteral("1164"));
  warnung->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32));
  auto* kopf = new QHBoxLayout;
  kopf->addWidget(warnung);
  kopf->addWidget(hinweisText, 1);
  layout->addLayout(kopf);

  auto* raster = new QGridLayout;
  auto feld = [&](const QString& text, const char* beschriftungsNummer, const char* feldNummer, int zeile,
                  const QString& einheit = QStringLiteral("mm")) {
    auto* beschriftung = new QLabel(text, this);
    beschriftung->setObjectName(QString::fromLatin1(beschriftungsNummer));
    auto* f = new controls::Zahlenfeld(this);
    f->setObjectName(QString::fromLatin1(feldNummer));
    controls::beschrifte(beschriftung, f);
    raster->addWidget(beschriftung, zeile, 0);
    raster->addWidget(f, zeile, 1);
    raster->addWidget(new QLabel(einheit, this), zeile, 2);
    return f;
  };
  seite_ = feld(QStringLiteral("&Seitenabstand:"), "201", "101", 0);
  hoehe_ = feld(QStringLiteral("&Höhenabstand:"), "202", "102", 1);
  layout->addLayout(raster);

  // The scale correction, for printers that print a few tenths of a percent too large or too
  // small: the measuring lines of the calibration sheet are printed without it, so a measured
  // length gives the scale directly.
  auto* massstabText = new QLabel(
      QStringLiteral("Druckt Ihr Drucker zu groß oder zu klein, messen Sie die Meßlinien des Justierungsblattes "
                     "von Endstrich zu Endstrich und tragen Sie die Längen ein; der Maßstab wird daraus berechnet. "
                     "100.0 % läßt den Druck unverändert."),
      this);
  massstabText->setObjectName(QStringLiteral("223"));
  massstabText->setWordWrap(true);
  layout->addWidget(massstabText);
  raster = new QGridLayout;
  // Each scale above its measured length, so that a reader meets them together.
  massstabX_ = feld(QStringLiteral("Maßstab &waagerecht:"), "203", "103", 0, QStringLiteral("%"));
  gemessenX_ = feld(QStringLiteral("150 mm &gemessen:"), "205", "105", 1);
  massstabY_ = feld(QStringLiteral("Maßstab s&enkrecht:"), "204", "104", 2, QStringLiteral("%"));
  gemessenY_ = feld(QStringLiteral("250 mm ge&messen:"), "206", "106", 3);
  layout->addLayout(raster);

  auto* blatt = controls::knopf(QStringLiteral("&Justierungsblatt drucken"), 111, this);
  kontrolle_ = controls::knopf(QStringLiteral("&Kontrollblatt drucken"), 112, this);
  layout->addWidget(blatt);
  layout->addWidget(kontrolle_);
  for (const char* text : {"Die Justierung muß für jeden Drucker einmal ausgedruckt werden, es kann unterschiedliche "
                           "Werte zwischen einem Druck aus dem Schacht, und der manuellen Zufuhr bestehen !",
                           "Bitte stellen Sie das Hochformat im Druckertreiber ein !"}) {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->setWordWrap(true);
    layout->addWidget(l);
  }
  layout->addStretch();
  layout->addWidget(controls::dialogknoepfe(
      this, [this] { bestaetigen(); }, QStringLiteral("Druckerjustierung.htm")));
  setMinimumSize(vorschauBreite + 400, 480);

  connect(blatt, &QPushButton::clicked, this, &CDruckerjustierung::justierungsblatt);
  connect(kontrolle_, &QPushButton::clicked, this, &CDruckerjustierung::kontrollblatt);

  kontrolle_->setEnabled(dokumentOffen);
  justierung_ = ladeJustierung(justierungsDatei(), drucker_.name);
  for (controls::Zahlenfeld* f : {seite_, hoehe_}) f->setzeMaske(QStringLiteral("##.#"));
  seite_->setText(QString::fromStdString(schreibeMass(justierung_.seitenabstand)));
  hoehe_->setText(QString::fromStdString(schreibeMass(justierung_.hoehenabstand)));
  for (controls::Zahlenfeld* f : {massstabX_, massstabY_, gemessenX_, gemessenY_})
    f->setzeMaske(QStringLiteral("###.#"));
  massstabX_->setText(QString::fromStdString(platform::schreibeMass(justierung_.massstabX * 100)));
  massstabY_->setText(QString::fromStdString(platform::schreibeMass(justierung_.massstabY * 100)));
  connect(gemessenX_, &QLineEdit::textEdited, this, [this] { rechneMassstab(gemessenX_, 150, massstabX_); });
  connect(gemessenY_, &QLineEdit::textEdited, this, [this] { rechneMassstab(gemessenY_, 250, massstabY_); });
}

void CDruckerjustierung::rechneMassstab(controls::Zahlenfeld* gemessen, double sollLaenge,
                                        controls::Zahlenfeld* massstab) {
  // A length that gives no scale the store takes (a part typed so far, a slip of the ruler)
  // leaves the scale empty rather than showing a number OK would refuse or an old one.
  const double laenge = gemessen->wert();
  const double prozent = laenge > 0 ? sollLaenge / laenge * 100 : 0;
  massstab->setText(Massstabsspeicher::imBereich(prozent) ? QString::fromStdString(platform::schreibeMass(prozent))
                                                          : QString());
}

void CDruckerjustierung::paintEvent(QPaintEvent* ereignis) { QDialog::paintEvent(ereignis); }

bool CDruckerjustierung::leseFelder() {
  for (controls::Zahlenfeld* f : {seite_, hoehe_, massstabX_, massstabY_}) {
    if (f->text().isEmpty()) {
      f->setFocus();
      return false;
    }
  }
  // A scale the store would read back as 100 % must not look stored.
  for (controls::Zahlenfeld* f : {massstabX_, massstabY_}) {
    if (!Massstabsspeicher::imBereich(f->wert())) {
      platform::hinweis(tn::MassstabAusserhalb);
      f->setFocus();
      return false;
    }
  }
  justierung_ = {platform::Millimeter(seite_->wert()), platform::Millimeter(hoehe_->wert()), massstabX_->wert() / 100,
                 massstabY_->wert() / 100};
  return true;
}

void CDruckerjustierung::bestaetigen() {
  if (!leseFelder()) return;
  Justierungsspeicher speicher;
  const std::string datei = justierungsDatei();
  speicher.laden(datei);
  // Closing as if stored would let the user print with offsets that are gone next time.
  if (!speicher.speichere(datei, drucker_.name, justierung_) ||
      !Massstabsspeicher::schreibe(Massstabsspeicher::datei(datei), drucker_.name,
                                   {justierung_.massstabX * 100, justierung_.massstabY * 100})) {
    platform::hinweis(tn::NichtGespeichert);
    return;
  }
  accept();
}

void CDruckerjustierung::justierungsblatt() {
  QPrinter drucker(QPrinter::HighResolution);
  if (!waehleA4Drucker(drucker, drucker_, this)) return;
  drucker.setDocName(platform::zeichenkette(tn::DruckeDaten));
  QPainter maler;
  if (!maler.begin(&drucker)) return;  // a job that cannot start prints nothing, silently
  const QString programm = QString::fromStdString(app::anwendung().programmTitel) + QStringLiteral(" " VARNELO_VERSION);
  maleJustierungsblatt(maler, drucker.logicalDpiX(),
                       {programm.trimmed(), QString::fromStdString(platform::betriebssystemName()),
                        QString::fromStdString(drucker_.name), QString::fromStdString(drucker_.anschluss)});
  maler.end();
}

void CDruckerjustierung::kontrollblatt() {
  if (!leseFelder()) return;
  Druckbogen bogen;
  try {
    bogen = leseDruckbogen(formatDatei_);
  } catch (const storage::Datenbankfehler& fehler) {
    platform::zeigeFehler(fehler);
    return;
  }
  QPrinter drucker(QPrinter::HighResolution);
  if (!waehleA4Drucker(drucker, drucker_, this)) return;
  drucker.setDocName(platform::zeichenkette(tn::DruckeDaten));
  drucker.setPageOrientation(bogen.quer() ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPainter maler;
  if (!maler.begin(&drucker)) return;
  maleKontrollblatt(maler, drucker.logicalDpiX(), bogen, justierung_);
  maler.end();
}

}  // namespace varnelo::printing
