/*
 * Edits a list file through a list box, which is the working copy: the constructor loads the file
 * into it, and each change alters the box first and then rewrites the whole file from it. Changes
 * are therefore on disk before OK, and closing the dialog another way does not take them back. OK
 * writes once more and then hands back the text of the selected row.
 */
#include "archive/dialoge/CEditListeEingabe.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "archive/dialoge/CTextEingabe.h"
#include "archive/dialoge/Sortierteliste.h"
#include "archive/model/Gruppenliste.h"
#include "controls/Dialogknoepfe.h"
#include "controls/Hilfeaufruf.h"
#include "controls/Knopf.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo::archive {

namespace tn = platform::textnummer;

CEditListeEingabe::CEditListeEingabe(const QString& titel, std::string datei, QWidget* eltern)
    : QDialog(eltern), datei_(std::move(datei)) {
  setObjectName(QStringLiteral("186"));
  setWindowTitle(titel);
  auto* layout = new QHBoxLayout(this);
  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("1084"));
  liste_->setAccessibleName(titel);
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  controls::okBeiDoppelklick(liste_, [this] { bestaetigen(); });
  layout->addWidget(liste_, 1);

  auto* rechts = new QVBoxLayout;
  auto knopf = [&](const QString& text, int nummer, void (CEditListeEingabe::*aktion)()) {
    QPushButton* k = controls::knopf(text, nummer, this);
    rechts->addWidget(k);
    connect(k, &QPushButton::clicked, this, aktion);
  };
  knopf(QStringLiteral("&Neu"), 1085, &CEditListeEingabe::neu);
  knopf(QStringLiteral("&Ändern"), 1086, &CEditListeEingabe::aendern);
  knopf(QStringLiteral("&Löschen"), 1121, &CEditListeEingabe::loeschen);
  rechts->addStretch();
  QWidget* knoepfe = controls::dialogknoepfe(
      this, [this] { bestaetigen(); }, QStringLiteral("Liste_bearbeiten.htm"));
  // The button row stacks beside the list here.
  if (auto* zeile = qobject_cast<QHBoxLayout*>(knoepfe->layout())) zeile->setDirection(QBoxLayout::TopToBottom);
  rechts->addWidget(knoepfe);
  layout->addLayout(rechts);

  // Each entry is inserted at its sorted place, whatever the order in the file. A name that
  // aendern left out of order thus moves to its proper row the next time the dialog is opened.
  for (const std::string& eintrag : leseGruppendatei(datei_)) fuegeSortiertEin(liste_, QString::fromStdString(eintrag));
}

// In single selection mode making a row current also selects it, so the entry just added or
// changed is the one bestaetigen would return.
void CEditListeEingabe::waehle(int zeile) {
  liste_->setFocus();
  liste_->setCurrentRow(zeile);
}

// Writes all rows from top to bottom. An empty list and a failed write give the same message, and
// as nothing is returned the callers carry on either way.
void CEditListeEingabe::schreibeDatei() {
  if (liste_->count() == 0) {
    platform::hinweis(tn::NichtGespeichert);
    return;
  }
  std::vector<std::string> eintraege;
  for (int i = 0; i < liste_->count(); ++i) eintraege.push_back(liste_->item(i)->text().toStdString());
  if (!schreibeGruppendatei(datei_, eintraege)) platform::hinweis(tn::NichtGespeichert);
}

void CEditListeEingabe::neu() {
  CTextEingabe eingabe(platform::zeichenkette(tn::Texteingabe), QString(), this);
  if (eingabe.exec() != QDialog::Accepted) return;
  const QString text = eingabe.text();
  // On a match neither the list nor the file is touched, and no message appears.
  if (hatEintragMitAnfang(liste_, text)) return;
  waehle(fuegeSortiertEin(liste_, text));
  schreibeDatei();
}

// A row can be current without being selected, for example after Ctrl+click has deselected it, so
// both are tested.
QListWidgetItem* CEditListeEingabe::gewaehlterEintrag() {
  QListWidgetItem* gewaehlt = liste_->currentItem();
  if (gewaehlt && gewaehlt->isSelected()) return gewaehlt;
  platform::hinweis(tn::TextMarkieren);
  return nullptr;
}

void CEditListeEingabe::aendern() {
  QListWidgetItem* gewaehlt = gewaehlterEintrag();
  if (!gewaehlt) return;
  CTextEingabe eingabe(platform::zeichenkette(tn::Textaendern), gewaehlt->text(), this);
  if (eingabe.exec() != QDialog::Accepted) return;
  // The changed name keeps the row of the old one, even where that breaks the sort order.
  const int zeile = liste_->row(gewaehlt);
  // takeItem gives up ownership, hence the delete; gewaehlt is invalid from here on, which is why
  // its row was read first. With row 2 removed, inserting at 2 puts the new text back between the
  // old rows 1 and 3.
  delete liste_->takeItem(zeile);
  liste_->insertItem(zeile, eingabe.text());
  waehle(zeile);
  schreibeDatei();
}

void CEditListeEingabe::loeschen() {
  QListWidgetItem* gewaehlt = gewaehlterEintrag();
  if (!gewaehlt) return;
  delete liste_->takeItem(liste_->row(gewaehlt));
  liste_->setFocus();
  // An empty list is never written: the file keeps its last entry.
  schreibeDatei();
}

// The file is written before the selection is checked, so the entries are saved even when the
// dialog stays open. In that case auswahl_ is cleared, so that no earlier choice remains in it.
void CEditListeEingabe::bestaetigen() {
  schreibeDatei();
  QListWidgetItem* gewaehlt = liste_->currentItem();
  if (!gewaehlt || !gewaehlt->isSelected()) {
    auswahl_.clear();
    platform::meldungen().fehler(platform::zeichenkette(tn::EintragMarkieren), platform::hinweisTitel());
    return;
  }
  auswahl_ = gewaehlt->text();
  accept();
}

}  // namespace varnelo::archive
