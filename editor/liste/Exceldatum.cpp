/*
 * Turns the day counts of an Excel workbook into the dates and times its sheet shows.
 * leseZahlformate walks the styles part once and builds a table with one Zahlart per cell style,
 * taking the start of the day count from the workbook part. For each cell, Zahlformate::art looks
 * up the style number there, and zahlAlsText formats the value with that kind and the same ab1904.
 * Whatever cannot be read as a date falls back to the plain number.
 */
#include "editor/liste/Exceldatum.h"

#include <QDate>
#include <QHash>
#include <QTime>
#include <QXmlStreamReader>
#include <cmath>

namespace varnelo::editor {
namespace {

// The number formats every workbook knows by number without writing them out.
Zahlart eingebauteArt(int nummer) {
  // Asked only for a number without a numFmt entry of its own; a number in none of the ranges
  // stays a plain number.
  if ((nummer >= 14 && nummer <= 17) || (nummer >= 27 && nummer <= 31) || (nummer >= 34 && nummer <= 36) ||
      (nummer >= 50 && nummer <= 58))
    return Zahlart::Datum;
  if (nummer == 22) return Zahlart::DatumUndZeit;
  if ((nummer >= 18 && nummer <= 21) || nummer == 32 || nummer == 33 || (nummer >= 45 && nummer <= 47))
    return Zahlart::Zeit;
  return Zahlart::Zahl;
}

// What a written-out format shows: its first section, without quoted text, escaped
// characters and colours; "[h]" counts as time. An "m" without day, year or hour is a month.
Zahlart artDesCodes(const QString& code) {
  bool datum = false, zeit = false, monat = false;
  for (qsizetype i = 0; i < code.size(); ++i) {
    const QChar c = code[i].toLower();
    if (c == u'"') {
      // An unclosed quote or bracket ends the scan, and what was found before it still counts.
      i = code.indexOf(u'"', i + 1);
      if (i < 0) break;
    } else if (c == u'\\' || c == u'_' || c == u'*') {
      ++i;
    } else if (c == u'[') {
      const qsizetype ende = code.indexOf(u']', i + 1);
      if (ende < 0) break;
      const QString innen = code.mid(i + 1, ende - i - 1).toLower();
      // Only a run of one letter is elapsed time: "[hh]" counts, while "[Red]" is skipped.
      if (!innen.isEmpty() && (innen.front() == u'h' || innen.front() == u'm' || innen.front() == u's') &&
          innen.count(innen.front()) == innen.size())
        zeit = true;
      i = ende;
    } else if (c == u';') {
      break;
    } else if (c == u'd' || c == u'y') {
      datum = true;
    } else if (c == u'h' || c == u's') {
      zeit = true;
    } else if (c == u'm') {
      monat = true;
    }
  }
  // The "m" can be judged only after the whole section: "mm:ss" has a time, so its "m" means
  // minutes, but "mmm" alone makes a date.
  datum = datum || (monat && !zeit);
  if (datum && zeit) return Zahlart::DatumUndZeit;
  if (datum) return Zahlart::Datum;
  return zeit ? Zahlart::Zeit : Zahlart::Zahl;
}

bool wahr(QStringView wert) { return wert == u"1" || wert == u"true"; }

}  // namespace

Zahlart Zahlformate::art(qsizetype stil) const {
  return stil >= 0 && stil < static_cast<qsizetype>(jeStil.size()) ? jeStil[static_cast<std::size_t>(stil)]
                                                                   : Zahlart::Zahl;
}

Zahlformate leseZahlformate(const std::optional<QByteArray>& stile, const std::optional<QByteArray>& arbeitsmappe) {
  Zahlformate f;
  if (arbeitsmappe) {
    QXmlStreamReader r(*arbeitsmappe);
    while (!r.atEnd())
      if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1StringView("workbookPr"))
        f.ab1904 = wahr(r.attributes().value(QLatin1StringView("date1904")));
  }
  if (!stile) return f;
  QHash<int, Zahlart> eigene;
  std::vector<Zahlart> jeStil;
  QXmlStreamReader r(*stile);
  // cellStyleXfs holds xf elements too; counting those would shift the style numbers, which index
  // cellXfs alone.
  bool inZellstilen = false;
  while (!r.atEnd()) {
    const QXmlStreamReader::TokenType t = r.readNext();
    if (t == QXmlStreamReader::EndElement && r.name() == QLatin1StringView("cellXfs")) inZellstilen = false;
    if (t != QXmlStreamReader::StartElement) continue;
    if (r.name() == QLatin1StringView("numFmt")) {
      bool ok = false;
      const int nummer = r.attributes().value(QLatin1StringView("numFmtId")).toInt(&ok);
      if (ok) eigene.insert(nummer, artDesCodes(r.attributes().value(QLatin1StringView("formatCode")).toString()));
    } else if (r.name() == QLatin1StringView("cellXfs")) {
      inZellstilen = true;
    } else if (inZellstilen && r.name() == QLatin1StringView("xf")) {
      bool ok = false;
      const int nummer = r.attributes().value(QLatin1StringView("numFmtId")).toInt(&ok);
      // Each xf adds an entry, even with an unreadable number, so that the position stays the
      // cell's style number. The workbook's own format wins over the built-in one; this lookup
      // works because numFmts stands before cellXfs in the part.
      jeStil.push_back(!ok ? Zahlart::Zahl : eigene.contains(nummer) ? eigene.value(nummer) : eingebauteArt(nummer));
    }
  }
  // After an XML error the partial table is dropped, while ab1904 is kept.
  if (!r.hasError()) f.jeStil = std::move(jeStil);
  return f;
}

QString zahlAlsText(const QString& wert, Zahlart art, bool ab1904) {
  if (art == Zahlart::Zahl) return wert;
  bool ok = false;
  const double zahl = wert.toDouble(&ok);
  // Up to the year 9999, as far as the office programs count.
  if (!ok || !std::isfinite(zahl) || zahl < 0 || zahl >= 2958466) return wert;
  long long tage = static_cast<long long>(std::floor(zahl));
  long long sekunden = std::llround((zahl - static_cast<double>(tage)) * 86400.0);
  // Rounding can fill the day: 0.999999 gives 86400 seconds, which QTime would wrap to 00:00 with
  // the date a day short. Example without a carry: 45356.6041666667 is day 45356 and 52200
  // seconds, so "05.03.2024 14:30".
  if (sekunden >= 86400) {
    ++tage;
    sekunden -= 86400;
  }
  // Day 1 is 1 January 1900, and the count holds a 29 February 1900 that never was.
  const QDate datum = ab1904 ? QDate(1904, 1, 1).addDays(tage) : QDate(1899, 12, tage < 60 ? 31 : 30).addDays(tage);
  const QTime zeit = QTime(0, 0).addSecs(static_cast<int>(sekunden));
  const QString uhr = zeit.toString(zeit.second() ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
  const QString tag = datum.toString(QStringLiteral("dd.MM.yyyy"));
  switch (art) {
    case Zahlart::Datum:
      return tag;
    case Zahlart::DatumUndZeit:
      return tag + u' ' + uhr;
    case Zahlart::Zeit:
      return uhr;
    case Zahlart::Zahl:
      break;
  }
  return wert;
}

}  // namespace varnelo::editor
