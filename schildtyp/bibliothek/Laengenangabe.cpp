/*
 * Reads a length text into millimetres and writes millimetres back as text; the two functions
 * share no state.
 */
#include "schildtyp/bibliothek/Laengenangabe.h"

#include <QRegularExpression>
#include <cmath>

namespace varnelo::schildtyp {

std::optional<double> millimeterAus(QStringView angabe) {
  // The pattern spans the whole text, so "12 mm x" gives nothing, and units match in lower case
  // only.
  static const QRegularExpression muster(
      QStringLiteral(R"(^\s*([+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?)\s*(pt|mm|cm|in|pc)?\s*$)"));
  const QRegularExpressionMatch treffer = muster.match(angabe.toString());
  if (!treffer.hasMatch()) return std::nullopt;
  bool ok = false;
  const double zahl = treffer.captured(1).toDouble(&ok);
  if (!ok || !std::isfinite(zahl)) return std::nullopt;
  const QString einheit = treffer.captured(2);
  constexpr double punkt = 25.4 / 72.0;
  if (einheit == QLatin1String("mm")) return zahl;
  if (einheit == QLatin1String("cm")) return zahl * 10.0;
  if (einheit == QLatin1String("in")) return zahl * 25.4;
  if (einheit == QLatin1String("pc")) return zahl * 12.0 * punkt;
  // Points are the rest case, for "pt" and for no unit: "72" gives 72 * 25.4 / 72 = 25.4.
  return zahl * punkt;
}

QString alsLaengenangabe(double millimeter) {
  // Four places keep a tenth of a micrometre, far below what a printer places; trailing zeros go.
  QString text = QString::number(millimeter, 'f', 4);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  // 210 becomes "210.0000", then "210.", then "210mm".
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  if (text == QLatin1String("-0")) text = QStringLiteral("0");
  return text + QStringLiteral("mm");
}

}  // namespace varnelo::schildtyp
