/*
 * Reads a list once into a compact index of its filled columns, so that labels can be counted for
 * any column assignment without another read. lese must succeed first: it fills the index and
 * keeps the stream, which schildzeilen runs again for the texts. schilder works on the index
 * alone, and schildzeilen checks its result against that count.
 */
#include "editor/liste/Listenauszug.h"

#include <algorithm>
#include <new>

#include "editor/liste/Listengrenzen.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;

bool Listenauszug::lese(const std::string& datei, std::size_t vorschauZeilen, QString& fehler) {
  *this = {};
  // Everything is gathered in locals and moved into the members only after a whole run, so a
  // failure leaves the excerpt empty.
  auto strom = std::make_unique<Listenstrom>();
  if (!strom->oeffne(datei, fehler)) return false;
  Tabelle vorschau;
  int spalten = 0;
  std::vector<quint16> belegt;
  std::vector<quint32> anfang;
  bool ersteIstZeileEins = false;
  try {
    const bool ok = strom->durchlaufe(
        [&](qint64 nummer, std::vector<QString>& zellen) {
          spalten = std::max(spalten, static_cast<int>(zellen.size()));
          // Rows may arrive with gaps in their numbers, so the first one received need not be row
          // 1 and then cannot hold the column names.
          if (anfang.empty()) ersteIstZeileEins = nummer == 1;
          // Rows with text in columns 0 and 2, then in column 1, give belegt 0, 2, 1 and anfang 0,
          // 2.
          anfang.push_back(static_cast<quint32>(belegt.size()));
          // A row of a list has at most Listengrenzen::meisteSpalten columns that count.
          for (std::size_t s = 0; s < zellen.size() && s < static_cast<std::size_t>(Listengrenzen::meisteSpalten); ++s)
            if (!zellen[s].trimmed().isEmpty()) belegt.push_back(static_cast<quint16>(s));
          if (static_cast<std::size_t>(nummer) <= vorschauZeilen) {
            // Fills the gaps with empty rows so that index + 1 stays the row number: after row 1,
            // row 4 first adds two empty ones. The cells are moved away next, so they must be
            // evaluated before this.
            vorschau.zeilen.resize(static_cast<std::size_t>(nummer - 1));
            vorschau.zeilen.push_back(std::move(zellen));
          }
          return true;
        },
        fehler);
    if (!ok) return false;
  } catch (const std::bad_alloc&) {
    fehler = platform::zeichenkette(tn::SpeicherReichtNichtFuerListe, QString::fromStdString(datei));
    return false;
  }
  vorschau.merkmale = strom->merkmale();
  strom_ = std::move(strom);
  datei_ = datei;
  vorschau_ = std::move(vorschau);
  spalten_ = spalten;
  belegt_ = std::move(belegt);
  anfang_ = std::move(anfang);
  ersteIstZeileEins_ = ersteIstZeileEins;
  return true;
}

std::size_t Listenauszug::schilder(const Spaltenzuordnung& zuordnung, bool kopfzeile) const {
  // Columns outside the range, negative ones included, count as not assigned.
  std::vector<bool> zugeordnet(static_cast<std::size_t>(Listengrenzen::meisteSpalten), false);
  for (const int s : zuordnung)
    if (s >= 0 && s < Listengrenzen::meisteSpalten) zugeordnet[static_cast<std::size_t>(s)] = true;
  std::size_t anzahl = 0;
  for (std::size_t i = kopfzeile && ersteIstZeileEins_ ? 1 : 0; i < anfang_.size(); ++i) {
    // The last row has no successor, so it ends with belegt_.
    const std::size_t bis = i + 1 < anfang_.size() ? anfang_[i + 1] : belegt_.size();
    for (std::size_t k = anfang_[i]; k < bis; ++k)
      if (zugeordnet[belegt_[k]]) {
        ++anzahl;
        break;
      }
  }
  return anzahl;
}

bool Listenauszug::schildzeilen(const Spaltenzuordnung& zuordnung, bool kopfzeile, std::vector<Schildzeile>& aus,
                                QString& fehler) {
  aus.clear();
  if (!strom_) return false;
  std::vector<Schildzeile> zeilen;
  try {
    if (!strom_->durchlaufe(
            [&](qint64 nummer, std::vector<QString>& zellen) {
              // Must leave out the same row as schilder does, or the counts below differ.
              if (kopfzeile && nummer == 1) return true;
              if (std::optional<Schildzeile> z = schildzeile(zellen, zuordnung)) zeilen.push_back(std::move(*z));
              return true;
            },
            fehler))
      return false;
  } catch (const std::bad_alloc&) {
    fehler = platform::zeichenkette(tn::SpeicherReichtNichtFuerListe, QString::fromStdString(datei_));
    return false;
  }
  // Rows are collected apart from aus, which stays empty on a mismatch.
  if (zeilen.size() != schilder(zuordnung, kopfzeile)) {
    fehler = platform::zeichenkette(tn::ListeGeaendert, QString::fromStdString(datei_));
    return false;
  }
  aus = std::move(zeilen);
  return true;
}

}  // namespace varnelo::editor
