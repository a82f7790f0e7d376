#pragma once
// The rows of an archive list as a table model: column 0 the position, 1 the format database,
// 2 the type name, 3 to 11 the field texts. Header clicks sort (see sortiere).
#include <QAbstractTableModel>
#include <vector>

#include "archive/model/Archivliste.h"

namespace varnelo::archive {

constexpr int spaltePosition = 0;
constexpr int spalteDatei = 1;
constexpr int spalteFormat = 2;
constexpr int spaltenAnzahlListe = 3 + maxListentexte;
// Rows beyond this carry no sort data; such a list is shown unsorted.
constexpr int maxSortierzeilen = 9999;

class Listenmodell : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit Listenmodell(QObject* eltern = nullptr);

  void setzeZeilen(std::vector<Listenzeile> zeilen);
  const std::vector<Listenzeile>& zeilen() const { return zeilen_; }
  const Listenzeile& zeile(int i) const { return zeilen_.at(static_cast<std::size_t>(i)); }

  // Sorts by the type name or a text column, letter case ignored; ascending on a column's
  // first click, then flipping with every further click of that column. Columns 0 and 1 and
  // lists of 9999 rows or more stay as they are. True when the rows were sorted.
  bool sortiere(int spalte);

  int rowCount(const QModelIndex& eltern = {}) const override;
  int columnCount(const QModelIndex& eltern = {}) const override;
  QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
  QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

 private:
  std::vector<Listenzeile> zeilen_;
  std::vector<bool> absteigend_;  // per column: the next click sorts descending
};

}  // namespace varnelo::archive
