#include "archive/dialoge/Formatvorlage_open.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/zustand/Programmzustand.h"
#include "archive/dialoge/Archivlistendialog.h"
#include "controls/Dialogknoepfe.h"
#include "controls/Hilfeaufruf.h"
#include "controls/Knopf.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Datenbankfehler.h"
#include "storage/Formate.h"

namespace varnelo::archive {

namespace tn = platform::textnummer;

Formatvorlage_open::Formatvorlage_open(Dokumenterzeugung neuesDokument, QWidget* eltern)
    : QDialog(eltern), neuesDokument_(std::move(neuesDokument)) {
  setObjectName(QStringLiteral("5"));
  setWindowTitle(QStringLiteral("Formatvorlage öffnen"));
  resize(680, 420);
  auto* layout = new QVBoxLayout(this);
  auto* marke = new QLabel(QString::fromStdString(app::anwendung().marke.text), this);
  marke->setObjectName(QStringLiteral("1166"));
  layout->addWidget(marke);
  liste_ = new QTreeWidget(this);
  liste_->setObjectName(QStringLiteral("1025"));
  liste_->setAccessibleName(QStringLiteral("Formatvorlagen"));
  liste_->setRootIsDecorated(false);
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  liste_->setHeaderLabels({platform::zeichenkette(tn::SpalteFormat), platform::zeichenkette(tn::SpalteName)});
  liste_->header()->resizeSection(0, 299);
  liste_->header()->resizeSection(1, 311);
  controls::okBeiDoppelklick(liste_, [this] { bestaetigen(); });
  layout->addWidget(liste_, 1);

  auto* gruppe = new QGroupBox(QStringLiteral("Formatvorlage"), this);
  auto* gruppeLayout = new QHBoxLayout(gruppe);
  auto* loeschKnopf = controls::knopf(QStringLiteral("&Löschen"), 4, gruppe);
  gruppeLayout->addWidget(loeschKnopf);
  gruppeLayout->addStretch();
  layout->addWidget(gruppe);
  layout->addWidget(controls::dialogknoepfe(
      this, [this] { bestaetigen(); }, QStringLiteral("OpenFormatvorlage.htm")));
  connect(loeschKnopf, &QPushButton::clicked, this, &Formatvorlage_open::loeschen);
  fuellen();
}

void Formatvorlage_open::fuellen() {
  liste_->clear();
  std::vector<Vorlagenzeile> zeilen;
  try {
    zeilen = listeFormatvorlagen(aktuelleMarkenablage());
  } catch (const storage::Datenbankfehler& fehler) {
    platform::zeigeFehler(fehler);
  }
  for (const Vorlagenzeile& z : zeilen)
    liste_->addTopLevelItem(
        new QTreeWidgetItem(QStringList{QString::fromStdString(z.typName), QString::fromStdString(z.name)}));
}

bool Formatvorlage_open::gewaehlt(Vorlagenzeile& zeile) const {
  const QList<QTreeWidgetItem*> auswahl = liste_->selectedItems();
  if (auswahl.isEmpty()) return false;
  zeile = {auswahl.first()->text(0).toStdString(), auswahl.first()->text(1).toStdString()};
  return true;
}

void Formatvorlage_open::bestaetigen() {
  Vorlagenzeile zeile;
  if (!gewaehlt(zeile)) {
    platform::hinweis(tn::EintragInListeMarkieren);
    return;
  }
  try {
    const Vorlagenort ort = findeFormatvorlage(aktuelleMarkenablage(), zeile);
    // Deleted meanwhile on another workstation: nothing to open.
    if (ort.position < 0) return;
    fuelleVorlagenauftrag(app::anwendung().auftrag, ort, editor::Oeffnungsmodus::VorlageOeffnen);
  } catch (const storage::Datenbankfehler& fehler) {
    platform::zeigeFehler(fehler);
    return;
  }
  if (neuesDokument_) neuesDokument_(vorlagenTitel(zeile.name));
  app::anwendung().auftrag.zuruecksetzen();
  accept();
}

void Formatvorlage_open::loeschen() {
  Vorlagenzeile zeile;
  if (!gewaehlt(zeile)) return;
  try {
    const Vorlagenort ort = findeFormatvorlage(aktuelleMarkenablage(), zeile);
    if (ort.position >= 0)
      storage::archivablage(ort.vorlagenDatei).loescheGespeicherteZeile(ort.vorlagenDatei, ort.position);
  } catch (const storage::Datenbankfehler& fehler) {
    platform::zeigeFehler(fehler);
  }
  fuellen();
}

}  // namespace varnelo::archive
