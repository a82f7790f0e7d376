/*
 * Assigns groups to one label by copying names from a list of available groups into the label's
 * own list. That list is changed only in the dialog until bestaetigen joins it into one text,
 * writes it to the stored label if there is one, and keeps it for gruppen(). The available names
 * come from the group file instead, which bearbeiten lets the user change at once and
 * independently of OK.
 */
#include "archive/dialoge/CGruppen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/zustand/Programmzustand.h"
#include "archive/dialoge/CEditListeEingabe.h"
#include "archive/dialoge/Sortierteliste.h"
#include "archive/model/Gruppenliste.h"
#include "controls/Beschriftung.h"
#include "controls/Dialogknoepfe.h"
#include "controls/Hilfeaufruf.h"
#include "controls/Knopf.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "storage/Archivablage.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::archive {

namespace tn = platform::textnummer;

CGruppen::CGruppen(std::string archivDatei, int archivNummer, const std::string& gruppen, QWidget* eltern)
    : QDialog(eltern), archivDatei_(std::move(archivDatei)), archivNummer_(archivNummer) {
  setObjectName(QStringLiteral("139"));
  setWindowTitle(QStringLiteral("Gruppe(n) zuweisen"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Wählen Sie eine oder mehrere Gruppen aus und weisen Sie sie dem "
                                              "selektierten Schild zu."),
                               this));
  auto* raster = new QGridLayout;
  // Puts the caption in row 0 and the list in row 1 of the given column. The lists use columns 0
  // and 2, which leaves column 1 for the arrow buttons.
  auto liste = [&](const char* nummer, const QString& text, int spalte) {
    auto* beschriftung = new QLabel(text, this);
    auto* l = new QListWidget(this);
    l->setObjectName(QString::fromLatin1(nummer));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    controls::beschrifte(beschriftung, l);
    raster->addWidget(beschriftung, 0, spalte);
    raster->addWidget(l, 1, spalte);
    return l;
  };
  verfuegbar_ = liste("1024", QStringLiteral("&Verfügbare Gruppe:"), 0);
  zugewiesen_ = liste("1008", QStringLiteral("&Gruppen des Schildes:"), 2);
  auto* mitte = new QVBoxLayout;
  // Alt+H belongs to "Hilfe"; the arrows are read aloud as they are written, so the buttons
  // are heard by what they do.
  QPushButton* hinzuKnopf = controls::knopf(QStringLiteral("hin&zu ->"), 1023, this);
  hinzuKnopf->setAccessibleName(QStringLiteral("Hinzufügen"));
  QPushButton* wegKnopf = controls::knopf(QStringLiteral("<- &weg"), 1022, this);
  wegKnopf->setAccessibleName(QStringLiteral("Entfernen"));
  mitte->addStretch();
  mitte->addWidget(hinzuKnopf);
  mitte->addWidget(wegKnopf);
  mitte->addStretch();
  raster->addLayout(mitte, 1, 1);
  layout->addLayout(raster);

  auto* gruppe = new QGroupBox(QStringLiteral("Gruppe"), this);
  auto* gruppeLayout = new QVBoxLayout(gruppe);
  QPushButton* bearbeitenKnopf = controls::knopf(QStringLiteral("&Bearbeiten"), 1020, this);
  gruppeLayout->addWidget(bearbeitenKnopf);
  layout->addWidget(gruppe);
  layout->addWidget(controls::dialogknoepfe(
      this, [this] { bestaetigen(); }, QStringLiteral("Gruppe.htm")));
  connect(hinzuKnopf, &QPushButton::clicked, this, &CGruppen::hinzu);
  connect(wegKnopf, &QPushButton::clicked, this, &CGruppen::weg);
  connect(bearbeitenKnopf, &QPushButton::clicked, this, &CGruppen::bearbeiten);

  fuelleVerfuegbare();
  // The text passed in is the starting value and the only source for a label not stored yet (-1).
  // For a stored label, text is handed on to be filled from its row; a database error is shown and
  // the dialog still opens with what text then holds.
  std::string text = gruppen;
  if (archivNummer_ >= 0) {
    try {
      storage::archivablage(archivDatei_).leseGruppenliste(archivDatei_, archivNummer_, text);
    } catch (const storage::Datenbankfehler& fehler) {
      platform::zeigeFehler(fehler);
    }
  }
  // The names are sorted on the way in, so the stored order is not kept: "B;A;" is listed as A, B
  // and leaves as "A;B;" on OK even if nothing was changed.
  for (const std::string& name : teileGruppentext(text)) fuegeSortiertEin(zugewiesen_, QString::fromStdString(name));
}

// Runs again after each edit of the group file; without the clear every name would then appear
// twice. The names keep the order of the file.
void CGruppen::fuelleVerfuegbare() {
  verfuegbar_->clear();
  for (const std::string& name : leseGruppendatei(gruppenDatei(app::anwendung().datenVerzeichnis)))
    verfuegbar_->addItem(QString::fromStdString(name));
}

// The name is copied, so it stays among the available groups. Nothing selected, or a name already
// matched in the label's list, leaves everything as it is.
void CGruppen::hinzu() {
  const QList<QListWidgetItem*> gewaehlt = verfuegbar_->selectedItems();
  if (gewaehlt.isEmpty()) return;
  const QString name = gewaehlt.first()->text();
  if (!hatEintragMitAnfang(zugewiesen_, name)) fuegeSortiertEin(zugewiesen_, name);
}

void CGruppen::weg() {
  const QList<QListWidgetItem*> gewaehlt = zugewiesen_->selectedItems();
  // takeItem hands the item over to the caller, so it has to be deleted here. The group itself
  // stays in the group file.
  if (!gewaehlt.isEmpty()) delete zugewiesen_->takeItem(zugewiesen_->row(gewaehlt.first()));
}

void CGruppen::bearbeiten() {
  CEditListeEingabe editor(platform::zeichenkette(tn::Gruppe), gruppenDatei(app::anwendung().datenVerzeichnis), this);
  editor.exec();
  // Reloaded whatever exec returned, because the editor writes each change at once and a cancelled
  // run may have altered the file too. The label's own list is not adjusted: a group renamed or
  // deleted there keeps its old name in zugewiesen_.
  fuelleVerfuegbare();
}

// gruppen_ is set only after the write has succeeded. On a database error the dialog stays open
// with its lists intact and gruppen() still returns the previous value. With -1 there is no row to
// write, and the text is only handed back.
void CGruppen::bestaetigen() {
  std::vector<std::string> namen;
  for (int i = 0; i < zugewiesen_->count(); ++i) namen.push_back(zugewiesen_->item(i)->text().toStdString());
  const std::string text = gruppentext(namen);
  if (archivNummer_ >= 0) {
    try {
      storage::archivablage(archivDatei_).schreibeGruppenliste(archivDatei_, archivNummer_, text);
    } catch (const storage::Datenbankfehler& fehler) {
      platform::zeigeFehler(fehler);
      return;
    }
  }
  gruppen_ = text;
  accept();
}

}  // namespace varnelo::archive
