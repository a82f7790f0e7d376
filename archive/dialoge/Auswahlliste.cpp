/*
 * Offers a fixed set of strings in a single-selection list box and hands back the text of the row
 * picked. The constructor builds and fills the dialog; the OK button and a double click both run
 * bestaetigen, which stores the text and then accepts, so auswahl() means something only after an
 * accepted run. The two subclasses merely pass their number, captions, entries, message and help
 * topic to the base constructor.
 */
#include "archive/dialoge/Auswahlliste.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "archive/model/Gruppenliste.h"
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

Auswahlliste::Auswahlliste(int dialogNummer, const QString& titel, const QString& beschriftung,
                           const std::vector<std::string>& eintraege, int meldungOhneAuswahl, const QString& hilfeThema,
                           QWidget* eltern)
    : QDialog(eltern), meldungOhneAuswahl_(meldungOhneAuswahl) {
  setObjectName(QString::number(dialogNummer));
  setWindowTitle(titel);
  auto* layout = new QVBoxLayout(this);
  liste_ = controls::beschriftetesFeld<QListWidget>(beschriftung, 1000, this, layout);
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  controls::okBeiDoppelklick(liste_, [this] { bestaetigen(); });
  layout->addWidget(controls::dialogknoepfe(
      this, [this] { bestaetigen(); }, hilfeThema));
  for (const std::string& e : eintraege) liste_->addItem(QString::fromStdString(e));
  // Comes after the loop, because before it there is no row to start on.
  controls::waehleAnfangszeile(liste_);
}

// Without a selection the dialog stays open and auswahl_ keeps the value it had.
void Auswahlliste::bestaetigen() {
  const QList<QListWidgetItem*> gewaehlt = liste_->selectedItems();
  if (gewaehlt.isEmpty()) {
    platform::hinweis(meldungOhneAuswahl_);
    return;
  }
  auswahl_ = gewaehlt.first()->text().toStdString();
  accept();
}

// The entries are a base constructor argument, so the catalogue is read before the list box
// exists.
CSchildTyp::CSchildTyp(const std::string& katalog, QWidget* eltern)
    : Auswahlliste(190, QStringLiteral("Schildtyp auswählen"), QStringLiteral("&Schildertyp:"),
                   editor::schildtypenDesKatalogs(katalog), tn::FormatWaehlen, QStringLiteral("Schildtype.htm"),
                   eltern) {}

CGruppe_auswahl::CGruppe_auswahl(const std::string& gruppenDatei, QWidget* eltern)
    : Auswahlliste(191, QStringLiteral("Gruppe(n) auswählen"), QStringLiteral("&Gruppe:"),
                   leseGruppendatei(gruppenDatei), tn::TextMarkieren, QStringLiteral("Gruppe_auswahl.htm"), eltern) {}

}  // namespace varnelo::archive
