/*
 * Offers the stored brands in a list and hands back the chosen one. The constructor fills the list
 * once and marks the current brand; OK and a double click both end in bestaetigen(), which looks
 * the selected name up again for its folder and text. The result is written just before the dialog
 * is accepted, so it holds a choice only after OK.
 */
#include "editor/ansicht/CMarkenauswahl.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/zustand/Programmzustand.h"
#include "controls/Beschriftung.h"
#include "controls/Dialogknoepfe.h"
#include "controls/Hilfeaufruf.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "storage/Datenbankfehler.h"
#include "storage/Erstellung.h"
#include "storage/Formate.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;

CMarkenauswahl::CMarkenauswahl(const QString& aktuelleMarke, QWidget* eltern) : QDialog(eltern) {
  setObjectName(QStringLiteral("347"));
  setWindowTitle(QStringLiteral("Markenauswahl"));
  auto* layout = new QVBoxLayout(this);
  liste_ = controls::beschriftetesFeld<QListWidget>(QStringLiteral("&Marken:"), 1165, this, layout);
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  controls::okBeiDoppelklick(liste_, [this] { bestaetigen(); });
  layout->addWidget(controls::dialogknoepfe(
      this, [this] { bestaetigen(); }, QStringLiteral("Markenauswahl.htm")));
  fuellen(aktuelleMarke);
}

// The names are collected outside the try block: after a database error the dialog still opens
// with whatever was read until then, perhaps an empty list.
void CMarkenauswahl::fuellen(const QString& aktuelleMarke) {
  const std::string datei = app::anwendung().markenDatei();
  std::vector<std::string> marken;
  try {
    if (!platform::dateiExistiert(datei)) storage::erstelleMarkendatenbank(datei);
    storage::listeMarken(datei, marken);
  } catch (const storage::Datenbankfehler& fehler) {
    platform::zeigeFehler(fehler);
  }
  for (const std::string& marke : marken) {
    QString name = QString::fromStdString(marke);
    liste_->addItem(name);
    if (name == aktuelleMarke) liste_->item(liste_->count() - 1)->setSelected(true);
  }
  // Selecting an item does not make it the current one, from which the arrow keys start. If no
  // name equals aktuelleMarke exactly, nothing is selected here.
  if (!liste_->selectedItems().isEmpty()) liste_->setCurrentItem(liste_->selectedItems().first());
}

void CMarkenauswahl::bestaetigen() {
  const QList<QListWidgetItem*> gewaehlt = liste_->selectedItems();
  if (gewaehlt.isEmpty()) {
    platform::hinweis(tn::MarkeWaehlen);
    return;
  }
  Marke marke;
  marke.name = gewaehlt.first()->text().toStdString();
  try {
    storage::findeMarke(app::anwendung().markenDatei(), marke.name, marke.verzeichnis, marke.text);
  } catch (const storage::Datenbankfehler& fehler) {
    // The dialog stays open with ergebnis_ untouched, so another brand can be tried.
    platform::zeigeFehler(fehler);
    return;
  }
  marke.verzeichnis = platform::mitTrenner(platform::nativerOrdner(marke.verzeichnis));
  ergebnis_ = marke;
  accept();
}

}  // namespace varnelo::editor
