/*
 * Holds the archive rows for a table view and sorts them in place. Display and sorting both take
 * their text from zelltext, so the order follows what the cells show. The sort direction is
 * remembered per column in absteigend_, apart from the rows.
 */
#include "archive/model/Listenmodell.h"

#include <algorithm>

#include "platform/kern/Textvergleich.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo::archive {

namespace tn = platform::textnummer;

namespace {

// "Record", "Datei", "Format", "1" to "9".
constexpr int kopfzeilen[spaltenAnzahlListe] = {tn::SpalteRecord, tn::SpalteDatei, tn::SpalteFormat, tn::SpalteFeld1,
                                                tn::SpalteFeld2,  tn::SpalteFeld3, tn::SpalteFeld4,  tn::SpalteFeld5,
                                                tn::SpalteFeld6,  tn::SpalteFeld7, tn::SpalteFeld8,  tn::SpalteFeld9};

// Serves columns 2 to 11 only: column 3 is texte[0], column 11 is texte[8]. A row with fewer texts
// yields the static empty string, which outlives the call and so can be returned by reference.
const std::string& zelltext(const Listenzeile& z, int spalte) {
  static const std::string leer;
  if (spalte == spalteFormat) return z.typName;
  const std::size_t i = static_cast<std::size_t>(spalte - 3);
  return i < z.texte.size() ? z.texte[i] : leer;
}

}  // namespace

Listenmodell::Listenmodell(QObject* eltern) : QAbstractTableModel(eltern), absteigend_(spaltenAnzahlListe, false) {}

// absteigend_ is not reset here, so a column clicked once before still sorts descending on its
// next click in the new list.
void Listenmodell::setzeZeilen(std::vector<Listenzeile> zeilen) {
  beginResetModel();
  zeilen_ = std::move(zeilen);
  endResetModel();
}

bool Listenmodell::sortiere(int spalte) {
  if (spalte < spalteFormat || spalte >= spaltenAnzahlListe) return false;
  // The largest list that sorts has 9998 rows. Both checks come before the flag is flipped, so a
  // refused click does not change the direction of the next one.
  if (static_cast<int>(zeilen_.size()) >= maxSortierzeilen) return false;
  const bool ab = absteigend_[static_cast<std::size_t>(spalte)];
  absteigend_[static_cast<std::size_t>(spalte)] = !ab;
  emit layoutAboutToBeChanged();
  // Being stable, the sort keeps equal rows in their previous order: sorting by a text and then by
  // type name leaves the texts ordered within each type. Descending swaps the comparison instead
  // of reversing the list, so ties keep their order there too.
  std::stable_sort(zeilen_.begin(), zeilen_.end(), [&](const Listenzeile& a, const Listenzeile& b) {
    const int v = platform::vergleicheOhneGrossKlein(zelltext(a, spalte), zelltext(b, spalte));
    return ab ? v > 0 : v < 0;
  });
  emit layoutChanged();
  return true;
}

int Listenmodell::rowCount(const QModelIndex& eltern) const {
  // The table is flat: a valid parent is a cell, and cells have no children.
  return eltern.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

int Listenmodell::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : spaltenAnzahlListe; }

QVariant Listenmodell::data(const QModelIndex& index, int rolle) const {
  if (!index.isValid()) return {};
  // A label type's whole name, where the column shows only part of it.
  if (rolle == Qt::ToolTipRole && index.column() == spalteFormat) return data(index, Qt::DisplayRole);
  if (rolle != Qt::DisplayRole) return {};
  const Listenzeile& z = zeilen_[static_cast<std::size_t>(index.row())];
  switch (index.column()) {
    case spaltePosition:
      return QString::number(static_cast<unsigned>(z.position));
    case spalteDatei:
      return QString::fromStdString(z.formatDatei);
    default:
      return QString::fromStdString(zelltext(z, index.column()));
  }
}

QVariant Listenmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
  if (rolle != Qt::DisplayRole || richtung != Qt::Horizontal || abschnitt < 0 || abschnitt >= spaltenAnzahlListe)
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
  return platform::zeichenkette(kopfzeilen[abschnitt]);
}

}  // namespace varnelo::archive
