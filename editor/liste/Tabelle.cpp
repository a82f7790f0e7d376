/*
 * Reads a whole list into memory through Listenstrom and answers lookups in it, treating cells
 * outside the rows as empty. The caller's table is replaced only after a complete run.
 */
#include "editor/liste/Tabelle.h"

#include <algorithm>

namespace varnelo::editor {

int Tabelle::spalten() const {
  std::size_t n = 0;
  for (const auto& zeile : zeilen) n = std::max(n, zeile.size());
  return static_cast<int>(n);
}

QString Tabelle::zelle(std::size_t zeile, int spalte) const {
  if (zeile >= zeilen.size() || spalte < 0 || static_cast<std::size_t>(spalte) >= zeilen[zeile].size()) return {};
  return zeilen[zeile][static_cast<std::size_t>(spalte)];
}

bool leseTabelle(const std::string& datei, Tabelle& aus, QString& fehler) {
  aus = {};
  Listenstrom strom;
  if (!strom.oeffne(datei, fehler)) return false;
  Tabelle tabelle;
  const bool ok = strom.durchlaufe(
      [&](qint64 nummer, std::vector<QString>& zellen) {
        // Empty rows between rows with text keep their place.
        tabelle.zeilen.resize(static_cast<std::size_t>(nummer - 1));
        // Puts row `nummer` at index nummer - 1: if row 4 follows row 1, the resize to 3 adds two
        // empty rows first.
        tabelle.zeilen.push_back(std::move(zellen));
        return true;
      },
      fehler);
  if (!ok) return false;
  tabelle.merkmale = strom.merkmale();
  aus = std::move(tabelle);
  return true;
}

}  // namespace varnelo::editor
