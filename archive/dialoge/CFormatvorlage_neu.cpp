/*
 * Creates a named template for the chosen label type and has it opened as a document. The callback
 * given to the constructor receives only the title; the template's file and position travel
 * through the auftrag in the application state. So bestaetigen has to create the template, fill
 * the auftrag, call the callback and reset the auftrag in exactly this order.
 */
#include "archive/dialoge/CFormatvorlage_neu.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/zustand/Programmzustand.h"
#include "archive/dialoge/Archivlistendialog.h"
#include "archive/model/Formatvorlagen.h"
#include "controls/Beschriftung.h"
#include "controls/Dialogknoepfe.h"
#include "editor/model/Schildtypen.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "storage/Datenbankfehler.h"
#include "storage/Formate.h"

namespace varnelo::archive {

namespace tn = platform::textnummer;

CFormatvorlage_neu::CFormatvorlage_neu(Dokumenterzeugung neuesDokument, QWidget* eltern)
    : QDialog(eltern), neuesDokument_(std::move(neuesDokument)) {
  setObjectName(QStringLiteral("130"));
  setWindowTitle(QStringLiteral("Neue Formatvorlage"));
  auto* layout = new QVBoxLayout(this);
  auto* marke = new QLabel(QString::fromStdString(app::anwendung().marke.text), this);
  marke->setObjectName(QStringLiteral("1166"));
  layout->addWidget(marke);
  typen_ = controls::beschriftetesFeld<QListWidget>(QStringLiteral("&Schildertyp:"), 1000, this, layout);
  typen_->setSelectionMode(QAbstractItemView::SingleSelection);
  name_ = controls::beschriftetesFeld<QLineEdit>(QStringLiteral("&Name:"), 1006, this, layout);
  name_->setMaxLength(maxVorlagenname);
  layout->addWidget(controls::dialogknoepfe(
      this, [this] { bestaetigen(); }, QStringLiteral("NeueFormatvorlage.htm")));

  for (const std::string& t : editor::schildtypenDesKatalogs(app::anwendung().katalogDatei()))
    typen_->addItem(QString::fromStdString(t));
  name_->setFocus();
}

void CFormatvorlage_neu::bestaetigen() {
  const QList<QListWidgetItem*> gewaehlt = typen_->selectedItems();
  if (gewaehlt.isEmpty()) {
    platform::hinweis(tn::FormatWaehlen);
    return;
  }
  const Markenablage ablage = aktuelleMarkenablage();
  const std::string name = name_->text().toStdString();
  try {
    std::string typName;
    // typName is filled by the lookup and names the type's file below. A type that is not found
    // ends here with the dialog still open, before the name is even looked at.
    if (!storage::findeSchildtyp(ablage.katalog, gewaehlt.first()->text().toStdString(), typName)) return;
    if (name.empty()) {
      platform::hinweis(tn::NameAngeben);
      return;
    }
    // The folder and typName are simply joined, so the separator between them must already be in
    // one of the two.
    const NeueVorlage neu = legeFormatvorlageAn(platform::findeOhneGrossKlein(ablage.markenOrdner + typName), name);
    if (neu.ergebnis == NeueVorlage::Ergebnis::NameVergeben) {
      platform::hinweis(tn::AndererName);
      return;
    }
    // A negative position names no template to open, so the auftrag is left alone and the dialog
    // stays open.
    if (neu.position < 0) return;
    fuelleVorlagenauftrag(app::anwendung().auftrag, {neu.vorlagenDatei, neu.position},
                          editor::Oeffnungsmodus::NeueVorlage);
  } catch (const storage::Datenbankfehler& fehler) {
    platform::zeigeFehler(fehler);
    return;
  }
  // With an empty callback nothing is opened, but the template exists all the same and the dialog
  // closes as accepted.
  if (neuesDokument_) neuesDokument_(vorlagenTitel(name));
  // Must follow the callback: an earlier reset would discard the file and position it depends on,
  // and without a reset they would still be set for the next user of the auftrag.
  app::anwendung().auftrag.zuruecksetzen();
  accept();
}

}  // namespace varnelo::archive
