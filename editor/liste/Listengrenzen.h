#pragma once
// The limits of every list reader, in one place. They lie far beyond any list of an office's
// binders and keep a damaged or hostile file (a device, a few repeated rows that claim a whole
// sheet, a cell of hundreds of megabytes) from taking the machine's memory and time.
#include <QtGlobal>

namespace varnelo::editor {

struct Listengrenzen {
  // Bytes of the list file; a larger file is refused before it is read.
  static constexpr qint64 groessteDatei = qint64{256} * 1024 * 1024;
  // Rows of a list, up to the last with text; repeated rows count as the rows they make.
  static constexpr qint64 meisteZeilen = 1'000'000;
  // Characters of one cell: more than any field of a label holds.
  static constexpr qsizetype laengsteZelle = 4000;
  // Columns of one row: the largest sheet the office programs allow; beyond it nothing is read.
  static constexpr qint64 meisteSpalten = 16384;
  // Cells of a list in all, empty ones within a row included: a million rows of eight columns.
  static constexpr qint64 meisteZellen = 8 * 1048576;
  // Bytes of one part of a zipped sheet once unpacked, and the packing beyond which a large
  // part is a zip bomb (office XML packs some ten to fifty times).
  static constexpr quint64 groessterTeil = quint64{512} * 1024 * 1024;
  static constexpr quint64 grosserTeil = quint64{64} * 1024 * 1024;
  static constexpr quint64 groessteVerdichtung = 200;
};

// Thrown by a reader the moment a list goes beyond a limit, so that it stops at once; the row
// and column (from 1) name the cell that is too long.
struct Grenzueberschreitung {
  enum Art { Zeilen, Zellen, Zelle } art;
  qint64 zeile = 0, spalte = 0;
};

}  // namespace varnelo::editor
