/*
 * Keeps the printer list, the program's current printer and a ready QPrinter in step with each
 * other. The constructor selects the current printer and sets it up without a signal. Later
 * choices go through waehle, which looks the printer up again and then reports gewechselt or
 * fehlt. The two free functions turn a printer's name into its stored offsets and those offsets
 * into the text the dialogs show.
 */
#include "printing/dialoge/Druckerauswahl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPushButton>

#include "app/zustand/Programmzustand.h"
#include "controls/Beschriftung.h"
#include "controls/Knopf.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "printing/model/Justierungsspeicher.h"

namespace varnelo::printing {

namespace tn = platform::textnummer;

namespace {

QLabel* statik(const QString& text, const char* nummer, QWidget* eltern) {
  auto* l = new QLabel(text, eltern);
  l->setObjectName(QString::fromLatin1(nummer));
  return l;
}

QString mitEinerStelle(platform::Millimeter mass) { return QString::fromStdString(schreibeMass(mass)); }

}  // namespace

// Scales are factors, with 1 meaning unchanged, and are shown as percentages: 1.005 becomes 100.5.
// As soon as one of them differs from 1, both are shown.
QString abstandsText(const Justierung& j) {
  QString text = platform::zeichenkette(tn::Justierabstaende);
  // Filled one after the other: the numbers are written with a point whatever the locale.
  text.replace(text.indexOf(QLatin1String("%2.1f")), 5, mitEinerStelle(j.seitenabstand));
  // The 5 is the length of "%2.1f". The first placeholder is already gone, so the same search now
  // finds the second; swapping the two steps would swap the numbers.
  text.replace(text.indexOf(QLatin1String("%2.1f")), 5, mitEinerStelle(j.hoehenabstand));
  // A scale correction in force is said beside the offsets: it moves every label as they do.
  if (j.massstabX != 1 || j.massstabY != 1)
    text += QLatin1Char('\n') + platform::zeichenkette(tn::Justiermassstaebe)
                                    .arg(mitEinerStelle(platform::Millimeter(j.massstabX * 100)),
                                         mitEinerStelle(platform::Millimeter(j.massstabY * 100)));
  return text;
}

Justierung gespeicherteJustierung(const std::string& drucker) {
  const editor::Anwendungszustand& app = app::anwendung();
  return ladeJustierung(Justierungsspeicher::datei(app.datenVerzeichnis, app.computerOrdner), drucker);
}

Druckerauswahl::Druckerauswahl(QWidget* eltern) : QGroupBox(QStringLiteral("Drucker"), eltern) {
  setObjectName(QStringLiteral("1075"));
  auto* raster = new QGridLayout(this);
  auto* name = statik(QStringLiteral("&Name:"), "1093", this);
  liste_ = new QComboBox(this);
  liste_->setObjectName(QStringLiteral("1139"));
  controls::beschrifte(name, liste_);
  auto* optionen = controls::knopf(QStringLiteral("&Optionen"), 1025, this);
  raster->addWidget(name, 0, 0);
  raster->addWidget(liste_, 0, 1);
  raster->addWidget(optionen, 0, 2);
  // Each caption is made before its value, so that a screen reader meets them in that order.
  raster->addWidget(statik(QStringLiteral("Status:"), "1095", this), 1, 0);
  status_ = statik({}, "1099", this);
  raster->addWidget(status_, 1, 1, 1, 2);
  raster->addWidget(statik(QStringLiteral("Type:"), "1094", this), 2, 0);
  typ_ = statik({}, "1098", this);
  raster->addWidget(typ_, 2, 1, 1, 2);
  raster->addWidget(statik(QStringLiteral("Druckeranschluß:"), "1097", this), 3, 0);
  anschluss_ = statik({}, "1101", this);
  raster->addWidget(anschluss_, 3, 1, 1, 2);

  druckerListe_ = platform::installierteDrucker();
  const std::string aktuell = platform::zerlegeDruckertext(platform::aktuellerDruckertext()).name;
  // Entry 0 stands in when the current printer is not in the list.
  int gewaehlt = 0;
  for (int i = 0; i < static_cast<int>(druckerListe_.size()); ++i) {
    const platform::Druckerangabe& d = druckerListe_[i];
    // Entries are added in the order of druckerListe_, so a list index is also an index into it.
    // The PDF entry shows a program text instead of its name, so the shown text can't serve for
    // the lookup.
    liste_->addItem(d.pdf ? platform::zeichenkette(tn::InPdfDrucken) : QString::fromStdString(d.name));
    if (d.name == aktuell) gewaehlt = i;
  }
  liste_->setCurrentIndex(gewaehlt);
  // The printer shown first is the current one: no change, no store reload of its own.
  angabe_ = druckerListe_[gewaehlt];
  // Written back even without a change by the user, because the fallback to entry 0 may have
  // picked another printer.
  platform::setzeAktuellenDruckertext(druckertext(angabe_));
  richteDruckerEin(drucker_, angabe_);
  status_->setText(angabe_.status);
  typ_->setText(QString::fromStdString(angabe_.treiber));
  anschluss_->setText(QString::fromStdString(angabe_.anschluss));
  // Connected only after the list is filled and preselected, as both change the index and would
  // otherwise run waehle.
  connect(liste_, &QComboBox::currentIndexChanged, this, &Druckerauswahl::waehle);
  connect(optionen, &QPushButton::clicked, this, &Druckerauswahl::optionen);
}

void Druckerauswahl::waehle(int index) {
  // QComboBox reports -1 when nothing is selected.
  if (index < 0 || index >= static_cast<int>(druckerListe_.size())) return;
  // The list may be older than the printer's removal: ask CUPS again.
  const std::optional<platform::Druckerangabe> d = platform::findeDrucker(druckerListe_[index].name);
  // On this path angabe_, drucker_ and the current printer keep their previous values, although
  // the list already shows the new entry.
  if (!d || d->treiber.empty() || d->anschluss.empty()) {
    platform::hinweis(tn::KeinDrucker);
    emit fehlt();
    return;
  }
  angabe_ = *d;
  platform::setzeAktuellenDruckertext(druckertext(angabe_));
  richteDruckerEin(drucker_, angabe_);
  status_->setText(angabe_.status);
  typ_->setText(QString::fromStdString(angabe_.treiber));
  anschluss_->setText(QString::fromStdString(angabe_.anschluss));
  // Emitted last, since listeners read angabe() straight away, as the calibration printer dialog
  // does for its offsets.
  emit gewechselt();
}

void Druckerauswahl::optionen() {
  // The dialog works directly on drucker_, the object that drucker() hands out, so accepted
  // settings reach the job without further copying.
  QPageSetupDialog dialog(&drucker_, window());
  dialog.exec();
}

}  // namespace varnelo::printing
