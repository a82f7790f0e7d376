/*
 * Base for dialogs that show the archive's labels in a table and let the user narrow and mark
 * them. The constructor builds only the table; the group functions create the button and
 * description boxes for the dialog that wants them. Each filter button ends in filterGeaendert,
 * which replaces filter_, updates the description and has fuelleListe read the rows again.
 * markierteZeilen finally turns the selection into archive keys taken from the model.
 */
#include "archive/dialoge/Archivlistendialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <unordered_set>

#include "app/zustand/Programmzustand.h"
#include "archive/dialoge/Auswahlliste.h"
#include "archive/dialoge/CTextsuche.h"
#include "archive/model/Gruppenliste.h"
#include "archive/model/Listenmodell.h"
#include "controls/Knopf.h"
#include "platform/programmtexte/Meldungen.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::archive {
namespace {

// Qt keeps override cursors on a stack, so each one set needs one restore. Tying the pair to a
// scope covers early returns and exceptions too.
class Wartecursor {
 public:
  Wartecursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Wartecursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// Reads the program state anew on each call, so every fill of the list uses the paths valid at
// that moment.
Markenablage aktuelleMarkenablage() {
  const editor::Anwendungszustand& z = app::anwendung();
  return {z.katalogDatei(), z.markenOrdner()};
}

Archivlistendialog::Archivlistendialog(Listenart art, Spaltenbreiten breiten, QWidget* eltern)
    : QDialog(eltern), art_(art) {
  modell_ = new Listenmodell(this);
  liste_ = new QTableView(this);
  liste_->setObjectName(QStringLiteral("1004"));
  liste_->setAccessibleName(QStringLiteral("Schilder"));
  // Comes before the column settings below: the header ignores widths and hiding for columns it
  // does not have yet. Setting a model also gives the view a new selection model.
  liste_->setModel(modell_);
  liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // One stop of the Tab key, whatever the number of rows; the arrow keys move inside.
  liste_->setTabKeyNavigation(false);
  liste_->setShowGrid(true);
  liste_->setWordWrap(false);
  liste_->verticalHeader()->hide();
  // Fixed row heights keep long lists fast.
  liste_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  liste_->verticalHeader()->setDefaultSectionSize(liste_->fontMetrics().height() + 4);
  liste_->horizontalHeader()->setHighlightSections(false);
  liste_->horizontalHeader()->setStretchLastSection(false);
  // Columns 0 and 1 carry the archive key; they are read back, never shown.
  liste_->setColumnHidden(spaltePosition, true);
  liste_->setColumnHidden(spalteDatei, true);
  liste_->setColumnWidth(spalteFormat, breiten.format);
  // Kept as the lower limit for the width that fuelleListe works out after each read.
  formatBreite_ = breiten.format;
  // Type names differ at their end, in the size: a name too long keeps its beginning and end.
  liste_->setTextElideMode(Qt::ElideMiddle);
  for (int s = spalteFormat + 1; s < spaltenAnzahlListe; ++s) liste_->setColumnWidth(s, breiten.text);
}

void Archivlistendialog::fuelleListe() {
  Wartecursor warten;
  std::vector<Listenzeile> zeilen;
  try {
    // The namespace is needed: the bare name would find this member function, not the free
    // function that reads the rows.
    zeilen = archive::fuelleListe(aktuelleMarkenablage(), filter_, art_);
  } catch (const storage::Datenbankfehler& fehler) {
    // Rows of the previous filter would contradict the new description, so the list is emptied
    // before the error is shown.
    modell_->setzeZeilen({});
    platform::zeigeFehler(fehler);
    return;
  }
  // The format column as wide as its longest name, up to half the dialog. Many rows share
  // few names: each is measured once.
  std::unordered_set<std::string> namen;
  for (const Listenzeile& zeile : zeilen) namen.insert(zeile.typName);
  int laengste = 0;
  for (const std::string& name : namen)
    laengste = std::max(laengste, liste_->fontMetrics().horizontalAdvance(QString::fromStdString(name)));
  // The rows are moved into the model and zeilen is not to be used afterwards; the names were
  // measured before for that reason.
  modell_->setzeZeilen(std::move(zeilen));
  const int gewuenscht =
      std::max(formatBreite_, laengste + 3 * liste_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8);
  // With a base width of 100, a wanted width of 417 and a dialog 600 wide, the column gets 300. In
  // a dialog 150 wide, half would be 75, but the base of 100 wins, so the column never falls below
  // it.
  liste_->setColumnWidth(spalteFormat, std::min(gewuenscht, std::max(formatBreite_, width() / 2)));
}

QGroupBox* Archivlistendialog::filtergruppe(int ersteNummer) {
  auto* gruppe = new QGroupBox(QStringLiteral("obige Liste eingrenzen durch:"), this);
  auto* zeile = new QHBoxLayout(gruppe);
  const struct {
    const char* text;
    void (Archivlistendialog::*filter)();
  } knoepfe[] = {{"&alle", &Archivlistendialog::filterAlle},
                 {"&Schildtype...", &Archivlistendialog::filterSchildtyp},
                 {"&Gruppe...", &Archivlistendialog::filterGruppe},
                 {"&Textsuche...", &Archivlistendialog::filterTextsuche}};
  // The buttons are numbered in table order: a first number of 20 gives 20 to 23, so the caller
  // must keep four numbers in a row free.
  int nummer = ersteNummer;
  for (const auto& k : knoepfe) {
    QPushButton* knopf = controls::knopf(QString::fromUtf8(k.text), nummer++, gruppe);
    zeile->addWidget(knopf);
    connect(knopf, &QPushButton::clicked, this, k.filter);
  }
  return gruppe;
}

QGroupBox* Archivlistendialog::beschreibungsgruppe(const QString& titel, int nummer) {
  auto* gruppe = new QGroupBox(titel, this);
  auto* spalte = new QVBoxLayout(gruppe);
  // Remembered so that filterGeaendert can change the text later; a second call would leave the
  // first label without updates.
  beschreibung_ = new QLabel(filter_.beschreibung(), gruppe);
  beschreibung_->setObjectName(QString::number(nummer));
  // By default a label guesses whether its text is markup; as plain text, a "<" in the description
  // shows as it is.
  beschreibung_->setTextFormat(Qt::PlainText);
  spalte->addWidget(beschreibung_);
  return gruppe;
}

QGroupBox* Archivlistendialog::markiergruppe(const QString& text, int nummer) {
  auto* gruppe = new QGroupBox(QStringLiteral("markieren"), this);
  auto* spalte = new QVBoxLayout(gruppe);
  QPushButton* knopf = controls::knopf(text, nummer, gruppe);
  spalte->addWidget(knopf);
  connect(knopf, &QPushButton::clicked, this, &Archivlistendialog::alleMarkieren);
  return gruppe;
}

void Archivlistendialog::filterGeaendert(Filterzustand neu) {
  filter_ = std::move(neu);
  // A dialog without a description group has no label to update.
  if (beschreibung_) beschreibung_->setText(filter_.beschreibung());
  fuelleListe();
}

void Archivlistendialog::filterAlle() {
  // A fresh Filterzustand restricts nothing, and it also drops the values of the filter before it.
  Filterzustand neu;
  filterGeaendert(neu);
}

void Archivlistendialog::filterNachWahl(QDialog& wahl, Filtermodus modus,
                                        const std::function<void(Filterzustand&)>& uebernehmen) {
  // Cancelling leaves filter, description and list untouched, and the archive is not read again.
  if (wahl.exec() != QDialog::Accepted) return;
  Filterzustand neu;
  neu.modus = modus;
  // The callback runs after the choice dialog has closed but while its object still lives in the
  // calling function, so it can still read the selection. Starting from a fresh state means that
  // filters replace each other and do not add up.
  uebernehmen(neu);
  filterGeaendert(neu);
}

void Archivlistendialog::filterSchildtyp() {
  CSchildTyp wahl(app::anwendung().katalogDatei(), this);
  filterNachWahl(wahl, Filtermodus::Schildtyp, [&](Filterzustand& f) { f.schildtyp = wahl.auswahl(); });
}

void Archivlistendialog::filterGruppe() {
  CGruppe_auswahl wahl(gruppenDatei(app::anwendung().datenVerzeichnis), this);
  filterNachWahl(wahl, Filtermodus::Gruppe, [&](Filterzustand& f) { f.gruppe = wahl.auswahl(); });
}

void Archivlistendialog::filterTextsuche() {
  CTextsuche wahl(this);
  filterNachWahl(wahl, Filtermodus::Textsuche, [&](Filterzustand& f) { f.suche = wahl.suche(); });
}

void Archivlistendialog::alleMarkieren() {
  liste_->setFocus();
  liste_->selectAll();
  // Gives the arrow keys a starting point in the first row. NoUpdate keeps the selection just
  // made, and the format column is used because the two before it are hidden. An empty list has no
  // such index, hence the test.
  if (modell_->rowCount() > 0)
    liste_->selectionModel()->setCurrentIndex(modell_->index(0, spalteFormat), QItemSelectionModel::NoUpdate);
}

std::vector<Markierung> Archivlistendialog::markierteZeilen() const {
  std::vector<int> reihen;
  for (const QModelIndex& i : liste_->selectionModel()->selectedRows()) reihen.push_back(i.row());
  // The selection model promises no row order: rows marked as 5, then 2 are returned as 2, 5, in
  // the order the list shows them.
  std::sort(reihen.begin(), reihen.end());
  std::vector<Markierung> markiert;
  for (int r : reihen) {
    const Listenzeile& z = modell_->zeile(r);
    markiert.push_back({z.position, z.formatDatei, z.typName, z.kennung});
  }
  return markiert;
}

}  // namespace varnelo::archive
