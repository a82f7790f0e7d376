/*
 * Lists the user's own label types and passes the chosen one to the designer or to deletion.
 * typen_ and the list widget are filled together by fuellen() and must stay in step, since a row
 * number is the index into typen_. Both actions get their type from gewaehlt() and end with
 * fuellen(), so the list shows what is stored afterwards.
 */
#include "schildtyp/dialoge/CSchildtypBearbeiten.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/Beschriftung.h"
#include "controls/Dialogknoepfe.h"
#include "platform/meldungsdienst/Meldungsdienst.h"
#include "schildtyp/dialoge/CSchildtypAssistent.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::schildtyp {

CSchildtypBearbeiten::CSchildtypBearbeiten(const std::string& datenVerzeichnis, QWidget* eltern)
    : QDialog(eltern), daten_(datenVerzeichnis) {
  setObjectName(QStringLiteral("SchildtypBearbeiten"));
  setWindowTitle(QStringLiteral("Schildtyp bearbeiten"));
  auto* spalte = new QVBoxLayout(this);
  liste_ = controls::beschriftetesFeld<QListWidget>(QStringLiteral("&Eigene Schildtypen:"), 1000, this, spalte);
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* zeile = new QHBoxLayout;
  auto* aendern = new QPushButton(QStringLiteral("&Bearbeiten..."), this);
  aendern->setObjectName(QStringLiteral("bearbeiten"));
  auto* weg = new QPushButton(QStringLiteral("&Löschen"), this);
  weg->setObjectName(QStringLiteral("loeschen"));
  zeile->addWidget(aendern);
  zeile->addWidget(weg);
  zeile->addStretch(1);
  spalte->addLayout(zeile);
  // OK, the button and a double-click all open the designer through bearbeiten().
  spalte->addWidget(controls::dialogknoepfe(
      this, [this] { bearbeiten(); }, QStringLiteral("Schildtyp_bearbeiten.htm")));
  connect(aendern, &QPushButton::clicked, this, [this] { bearbeiten(); });
  connect(weg, &QPushButton::clicked, this, [this] { loeschen(); });
  controls::okBeiDoppelklick(liste_, [this] { bearbeiten(); });
  fuellen();
}

void CSchildtypBearbeiten::fuellen() {
  liste_->clear();
  try {
    typen_ = eigeneSchildtypen(daten_);
  } catch (const storage::Datenbankfehler& e) {
    // After a failed reading the list stays empty, so no row stands for a type of the reading
    // before.
    typen_.clear();
    platform::meldungen().fehler(QString::fromUtf8(e.what()), windowTitle());
  }
  for (const Eigenertyp& t : typen_)
    liste_->addItem(QString::fromStdString(t.marke) + QStringLiteral(" – ") + QString::fromStdString(t.bezeichnung));
  controls::waehleAnfangszeile(liste_);
}

// Also asks for a selected item, since a list can have a current row with nothing selected. The
// pointer leads into typen_ and holds until the next fuellen().
const Eigenertyp* CSchildtypBearbeiten::gewaehlt() const {
  const int zeile = liste_->currentRow();
  if (zeile < 0 || zeile >= static_cast<int>(typen_.size()) || liste_->selectedItems().isEmpty()) {
    platform::meldungen().hinweis(QStringLiteral("Bitte wählen Sie einen Schildtyp aus."), windowTitle());
    return nullptr;
  }
  return &typen_[static_cast<std::size_t>(zeile)];
}

void CSchildtypBearbeiten::bearbeiten() {
  const Eigenertyp* typ = gewaehlt();
  if (!typ) return;
  try {
    // The designer copies the type, and its constructor reads the format file; a Datenbankfehler
    // from there is reported below and the dialog stays usable.
    CSchildtypAssistent assistent(daten_, *typ, this);
    assistent.exec();
  } catch (const storage::Datenbankfehler& e) {
    platform::meldungen().fehler(QString::fromUtf8(e.what()), windowTitle());
  }
  fuellen();
}

void CSchildtypBearbeiten::loeschen() {
  const Eigenertyp* typ = gewaehlt();
  if (!typ) return;
  const QString name = QString::fromStdString(typ->bezeichnung);
  if (!platform::meldungen().frage(QStringLiteral("Soll der Schildtyp „%1“ gelöscht werden?").arg(name), windowTitle()))
    return;
  // The type is still read through the pointer here, so the list may be refilled only after this
  // call. It is refilled after a refusal as well.
  const Schildtypergebnis e = loescheSchildtyp(daten_, typ->marke, typ->bezeichnung);
  if (!e.ok())
    platform::meldungen().meldeMit(QString::fromStdString(e.meldung), windowTitle(),
                                   platform::Meldungsdienst::Symbol::Ausrufezeichen);
  fuellen();
}

}  // namespace varnelo::schildtyp
