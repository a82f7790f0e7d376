/*
 * Turns a chosen label type, with or without a template, into the application's shared open
 * request and then has the document created from it. The type list comes from the brand's
 * catalogue; each change of selection reloads the templates stored beside that type. bestaetigen()
 * checks the choice, resolves the names to files again, fills the request and only then calls the
 * callback. Database errors while reading templates or filling the request are shown and leave the
 * dialog open.
 */
#include "editor/ansicht/CNeu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/Beschriftung.h"
#include "controls/Dialogknoepfe.h"
#include "editor/model/Anwendungszustand.h"
#include "editor/model/Datenbankpfade.h"
#include "editor/model/Schildtypen.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Meldungen.h"
#include "schildtyp/model/Gelesenerschildtyp.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Datenbankfehler.h"
#include "storage/Formate.h"

namespace varnelo::editor {

CNeu::CNeu(Dokumenterzeugung neuesDokument, QWidget* eltern)
    : QDialog(eltern), neuesDokument_(std::move(neuesDokument)) {
  setObjectName(QStringLiteral("132"));
  setWindowTitle(QStringLiteral("Neues Schild"));
  auto* layout = new QVBoxLayout(this);

  marke_ = new QLabel(QString::fromStdString(anwendung().marke.text), this);
  marke_->setObjectName(QStringLiteral("1166"));
  layout->addWidget(marke_);

  typen_ = controls::beschriftetesFeld<QListWidget>(QStringLiteral("&Schildertyp:"), 1000, this, layout);
  typen_->setSelectionMode(QAbstractItemView::SingleSelection);
  controls::okBeiDoppelklick(typen_, [this] { bestaetigen(); });

  vorlageBenutzen_ = new QCheckBox(QStringLiteral("&Formatvorlage benutzen"), this);
  vorlageBenutzen_->setObjectName(QStringLiteral("1001"));
  layout->addWidget(vorlageBenutzen_);

  vorlagen_ = controls::beschriftetesFeld<QComboBox>(QStringLiteral("Format&vorlage:"), 1003, this, layout);
  layout->addWidget(controls::dialogknoepfe(
      this, [this] { bestaetigen(); }, QStringLiteral("Neu.htm")));

  // A brand without a catalogue simply offers no types; OK then asks for one.
  for (const std::string& typ : schildtypenDesKatalogs(anwendung().katalogDatei())) {
    auto* eintrag = new QListWidgetItem(QString::fromStdString(typ), typen_);
    eintrag->setToolTip(eintrag->text());
  }
  // Type names differ at their end, in the size: the list is as wide as its longest name (up
  // to what the screen gives), and a name still too long keeps its beginning and end.
  typen_->setTextElideMode(Qt::ElideMiddle);
  // Room for the longest name, both frame edges, a vertical scroll bar and 8 pixels of slack,
  // capped at two thirds of the available screen width: on a screen 1920 wide at most 1280,
  // without a screen at most 600.
  typen_->setMinimumWidth(std::min(typen_->sizeHintForColumn(0) + 2 * typen_->frameWidth() +
                                       typen_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8,
                                   screen() ? screen()->availableGeometry().width() * 2 / 3 : 600));
  vorlageBenutzen_->setChecked(false);
  vorlagen_->setEnabled(false);

  connect(typen_, &QListWidget::itemSelectionChanged, this, &CNeu::typGewaehlt);
  // clicked, unlike toggled, stays silent on setChecked(). typGewaehlt() relies on this: its
  // setChecked(false) would otherwise disable the template box it has just enabled.
  connect(vorlageBenutzen_, &QCheckBox::clicked, this, [this](bool gesetzt) { vorlagen_->setEnabled(gesetzt); });
  // Stands after the connections so that a selection made here already runs typGewaehlt() and
  // loads the templates.
  controls::waehleAnfangszeile(typen_);
}

// The list shows the catalogue's type text, while files are found by the name stored for it. The
// lookup can raise a Datenbankfehler, so both callers run this inside their try block.
std::string CNeu::gewaehlterTypName() {
  const QList<QListWidgetItem*> gewaehlt = typen_->selectedItems();
  if (gewaehlt.isEmpty()) return {};
  std::string name;
  const std::string typ = gewaehlt.first()->text().toStdString();
  if (!storage::findeSchildtyp(anwendung().katalogDatei(), typ, name)) return {};
  return name;
}

// The templates are cleared first, so a type without any, or a database error, leaves the box
// empty and disabled instead of showing those of the type selected before.
void CNeu::typGewaehlt() {
  vorlagen_->clear();
  bool mitVorlagen = false;
  try {
    std::string name = gewaehlterTypName();
    if (!name.empty()) {
      const std::string vorlagen = platform::findeOhneGrossKlein(vorlagenPfad(anwendung().markenOrdner() + name));
      std::vector<std::string> namen;
      if (platform::dateiExistiert(vorlagen) && storage::archivablage(vorlagen).listeVorlagen(vorlagen, namen) > 0) {
        for (const std::string& n : namen) vorlagen_->addItem(QString::fromStdString(n));
        vorlagen_->setCurrentIndex(0);
        mitVorlagen = true;
      }
    }
  } catch (const storage::Datenbankfehler& fehler) {
    platform::zeigeFehler(fehler);
  }
  vorlagen_->setEnabled(mitVorlagen);
  vorlageBenutzen_->setChecked(false);
}

void CNeu::bestaetigen() {
  Anwendungszustand& z = anwendung();
  Oeffnungsauftrag& auftrag = z.auftrag;
  auftrag.modus = Oeffnungsmodus::Normal;
  const bool mitVorlage = vorlageBenutzen_->isChecked();
  const bool typGewaehlt = !typen_->selectedItems().isEmpty();
  // The check box can be ticked for a type without templates; the box is then empty and its index
  // is -1.
  if (mitVorlage && vorlagen_->currentIndex() < 0) {
    platform::hinweis(1161);
    return;
  }
  if (!typGewaehlt) {
    platform::hinweis(1158);
    return;
  }
  const QString titel = typen_->selectedItems().first()->text();
  try {
    const std::string name = gewaehlterTypName();
    if (name.empty()) return;
    const std::string format = platform::findeOhneGrossKlein(z.markenOrdner() + name);
    if (mitVorlage) {
      const std::string vorlagen = platform::findeOhneGrossKlein(vorlagenPfad(format));
      if (!platform::dateiExistiert(vorlagen)) return;
      // The request takes the template's position in the archive, not its name, so the name is
      // looked up now; a negative result means it was not found.
      const int position =
          storage::archivablage(vorlagen).findeVorlage(vorlagen, vorlagen_->currentText().toStdString());
      if (position < 0) return;
      const int anzahl = static_cast<int>(schildtyp::gelesenerSchildtyp(format)->aufkleber.size());
      // The request is reset only after the lookups that can fail, so an error there does not
      // leave it half filled with the new choice. The new values have to follow the reset.
      auftrag.zuruecksetzen();
      auftrag.vorlagenPfad = vorlagen;
      auftrag.positionen[0] = position;
      auftrag.anzahl = anzahl;
    } else {
      auftrag.zuruecksetzen();
    }
    auftrag.formatDatei = format;
  } catch (const storage::Datenbankfehler& fehler) {
    platform::zeigeFehler(fehler);
    return;
  }
  // The callback is handed only the title; format, template and count stand in the shared request,
  // which must therefore be complete by now. An empty std::function is skipped, since calling it
  // would throw. This runs outside the try block, so errors from the callback are not caught here.
  if (neuesDokument_) neuesDokument_(titel);
  accept();
}

}  // namespace varnelo::editor
