/*
 * Lists the printable labels of the given documents and prints the selected ones. The constructor
 * fills zeilen_ and the list side by side and sorts only the list, so each list item carries the
 * index of its row. On printing, the selected rows are collected in list order, split into groups,
 * and each group goes through its own printer dialog. A group that fails or is cancelled does not
 * stop the next. The current printer is shared program state: the constructor switches it to the
 * remembered one and the destructor switches it back.
 */
#include "printing/dialoge/CDrucken.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/Dialogknoepfe.h"
#include "controls/Knopf.h"
#include "controls/Rasterlinien.h"
#include "editor/model/Anwendungszustand.h"
#include "editor/model/CKelvoDoc.h"
#include "platform/drucker/Drucker.h"
#include "platform/kern/Ini.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "printing/dialoge/CDruckerdialog.h"
#include "printing/model/Druckablauf.h"
#include "printing/model/Druckausgabe.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::printing {
namespace {

// Column of the format name: fuellen writes it there, and both the comparison and sortieren read
// it.
constexpr int formatSpalte = 4;

// Rows compare by format name without regard to case, whichever header was clicked; the
// sort is stable, so rows of one type keep the order in which they were filled.
class Druckeintrag : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem& anderer) const override {
    return text(formatSpalte).compare(anderer.text(formatSpalte), Qt::CaseInsensitive) < 0;
  }
};

}  // namespace

CDrucken::CDrucken(const std::vector<const editor::CKelvoDoc*>& dokumente, QWidget* eltern) : QDialog(eltern) {
  // The printer remembered for this computer is current while the dialog is open.
  const std::string gemerkt =
      platform::iniLesen("windows", "device", "", platform::iniPuffer, editor::anwendung().einstellungsDatei());
  // Without a remembered printer the current one stays in force.
  if (!gemerkt.empty()) platform::setzeAktuellenDruckertext(gemerkt);

  setObjectName(QStringLiteral("135"));
  setWindowTitle(QStringLiteral("Schilder drucken"));
  resize(900, 480);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Wählen Sie die Schilder aus, die gedruckt werden sollen."), this));

  liste_ = new QTreeWidget(this);
  liste_->setObjectName(QStringLiteral("1004"));
  liste_->setAccessibleName(QStringLiteral("Schilder"));
  liste_->setRootIsDecorated(false);
  liste_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste_->setAllColumnsShowFocus(true);
  controls::zeigeRasterlinien(liste_);
  // Titles, widths and the texts set in fuellen belong together by position: 14 columns, of which
  // 0 to 4 are fixed and 5 to 13 hold the nine field texts. A new column must be added in all
  // three places and in the loop bound.
  const int kopf[] = {2002, 2011, 2010, 2003, 2004, 2005, 2006, 2007, 2008, 2012, 2013, 2014, 2015, 2016};
  QStringList titel;
  for (int n : kopf) titel << platform::zeichenkette(n);
  liste_->setHeaderLabels(titel);
  const int breiten[] = {0, 0, 27, 0, 288, 88, 88, 88, 88, 88, 88, 88, 88, 88};
  for (int s = 0; s < 14; ++s) {
    liste_->setColumnWidth(s, breiten[s]);
    // Width 0 marks a column as hidden: archive number, register count and format file are filled
    // in but not shown.
    if (breiten[s] == 0) liste_->setColumnHidden(s, true);
  }
  liste_->header()->setSectionsClickable(true);
  // The clicked section is ignored; every header click sorts by format name again.
  connect(liste_->header(), &QHeaderView::sectionClicked, this, [this](int) { sortieren(); });
  layout->addWidget(liste_, 1);

  auto* zeile = new QHBoxLayout;
  auto* markieren = new QGroupBox(QStringLiteral("markieren"), this);
  auto* markierenLayout = new QHBoxLayout(markieren);
  auto* alle = controls::knopf(QStringLiteral("&Alle"), 1039, markieren);
  markierenLayout->addWidget(alle);
  zeile->addWidget(markieren);
  zeile->addStretch();
  zeile->addWidget(controls::dialogknoepfe(
      this, [this] { drucken(); }, QStringLiteral("Drucken.htm")));
  layout->addLayout(zeile);
  connect(alle, &QPushButton::clicked, this, &CDrucken::alleMarkieren);

  fuellen(dokumente);
  // Sorting follows filling, as the items must exist and have their texts first.
  sortieren();
}

CDrucken::~CDrucken() {
  // The start-up printer is current again; the printer used here is remembered.
  const std::string aktuell = platform::aktuellerDruckertext();
  // When the start-up printer is still current there is nothing to restore, and the settings file
  // is left alone.
  if (aktuell == platform::startDruckertext()) return;
  // The printer in use was read into aktuell beforehand; read after this line, it would be the
  // start-up printer that gets remembered.
  platform::setzeAktuellenDruckertext(platform::startDruckertext());
  platform::iniSchreiben("windows", "device", aktuell, editor::anwendung().einstellungsDatei());
}

void CDrucken::fuellen(const std::vector<const editor::CKelvoDoc*>& dokumente) {
  // Rows are referenced by index; the array is filled once and never grows afterwards.
  zeilen_.reserve(maxZeilen);
  for (const editor::CKelvoDoc* dokument : dokumente) {
    for (int i = 0; i < dokument->aufkleberAnzahl() && i < editor::maxAufkleber; ++i) {
      const editor::AufkleberEintrag& a = dokument->Aufkleber[i];
      if (!istDruckbar(a)) continue;
      // Labels beyond maxZeilen are left out without a message, and the remaining documents are
      // not visited either.
      if (static_cast<int>(zeilen_.size()) == maxZeilen) return;  // the list holds no more
      // The row number counts from 1, the index stored below from 0: the third printable label has
      // number 3 and index 2.
      zeilen_.push_back(druckzeile(a, static_cast<int>(zeilen_.size()) + 1));
      const PrintRow& z = zeilen_.back();
      auto* eintrag = new Druckeintrag(liste_);
      // The index into zeilen_, not the list position, identifies the row, since sorting moves the
      // items.
      eintrag->setData(0, Qt::UserRole, static_cast<int>(zeilen_.size()) - 1);
      eintrag->setText(0, QString::number(z.archivNummer));
      eintrag->setText(1, QString::number(z.registerAnzahl));
      eintrag->setText(2, QString::number(z.zeilenNummer));
      eintrag->setText(3, QString::fromStdString(z.formatDatei));
      eintrag->setText(4, QString::fromStdString(z.formatName));
      for (int k = 0; k < 9; ++k) eintrag->setText(5 + k, QString::fromStdString(z.feldTexte[k]));
    }
  }
}

void CDrucken::sortieren() { liste_->sortItems(formatSpalte, Qt::AscendingOrder); }

void CDrucken::alleMarkieren() {
  liste_->setFocus();
  liste_->selectAll();
  // Puts the keyboard position on the first row. NoUpdate is needed because making an item current
  // would otherwise change the selection just made.
  if (liste_->topLevelItemCount() > 0)
    liste_->setCurrentItem(liste_->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
}

// Walks the items from top to bottom rather than asking for the selected ones, so that the rows
// are collected in the order shown.
void CDrucken::drucken() {
  std::vector<PrintRow> gewaehlt;
  for (int i = 0; i < liste_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* eintrag = liste_->topLevelItem(i);
    if (eintrag->isSelected()) gewaehlt.push_back(zeilen_.at(eintrag->data(0, Qt::UserRole).toInt()));
  }
  if (gewaehlt.empty()) {
    platform::hinweis(1000);
    return;
  }
  // A message or a cancelled dialog ends only the call for that group, and the loop goes on with
  // the next.
  for (const PrintGroup& gruppe : bildeGruppen(gewaehlt)) druckeGruppe(gruppe);
}

void CDrucken::druckeGruppe(const PrintGroup& gruppe) {
  // Each group reads its sheet afresh; a type that cannot be printed leaves the others be.
  Druckbogen bogen;
  try {
    bogen = leseDruckbogen(gruppe.formatDatei());
  } catch (const storage::Datenbankfehler&) {
    platform::hinweis(4102, QString::fromStdString(gruppe.formatDatei()));
    return;
  }
  // The count per sheet must be positive before the number of sheets is worked out from it.
  if (bogen.aufkleberJeBogen() <= 0) {
    platform::hinweis(4101, QString::fromStdString(gruppe.formatName()));
    return;
  }
  const int n = angekuendigteBogen(gruppe.aufkleberSumme, bogen.aufkleberJeBogen());
  // The number of sheets announced here is handed to the dialog, which compares it with what the
  // chosen start position really needs.
  CDruckerdialog dialog(gruppe, bogen, n, this);
  // Cancelling skips this type only; the next one still gets its dialog.
  if (dialog.exec() != QDialog::Accepted) return;
  // drucker() also sets the copy count from the dialog's field, so the settings are current when
  // printing starts.
  dialog.drucker().setDocName(auftragsname(bogen));
  // The qualified name is required: inside the class, plain druckeGruppe finds the member function
  // and hides the one of the namespace.
  if (!varnelo::printing::druckeGruppe(dialog.drucker(), gruppe, bogen, dialog.start(), dialog.justierung(),
                                       &dialog.codes()))
    platform::hinweis(4103, QString::fromStdString(gruppe.formatName()));
}

}  // namespace varnelo::printing
