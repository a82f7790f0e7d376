#pragma once
// A workbook keeps a date or a time as a number of days, with a number format that shows it
// as a date: the list takes such a cell as the sheet shows it, in the German form
// ("05.03.2024", "05.03.2024 14:30", "14:30"), not as the day count.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace varnelo::editor {

enum class Zahlart { Zahl, Datum, DatumUndZeit, Zeit };

struct Zahlformate {
  std::vector<Zahlart> jeStil;  // by the cell's style number (s="n")
  bool ab1904 = false;          // the workbook counts its days from 1904

  Zahlart art(qsizetype stil) const;
};

// The styles part ("xl/styles.xml") and the workbook part; a missing or damaged styles part
// shows every number as a number.
Zahlformate leseZahlformate(const std::optional<QByteArray>& stile, const std::optional<QByteArray>& arbeitsmappe);

// The cell's text as the sheet shows a number of that kind; the number itself for a number,
// or for a text that is no day count.
QString zahlAlsText(const QString& wert, Zahlart art, bool ab1904);

}  // namespace varnelo::editor
