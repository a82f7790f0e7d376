/*
 * Translates a font's style name into German word by word: a modifier split off by a space or
 * hyphen is first joined to the word after it, then each word is looked up whole in a fixed table,
 * without regard to case.
 */
#include "platform/schrift/Schnittname.h"

#include <QRegularExpression>
#include <QStringList>
#include <utility>

namespace varnelo::platform {

QString deutscherSchnittname(const QString& schnitt) {
  // Longer names first, so that "ExtraBold" is not read as "Extra" + "Bold".
  static const std::pair<const char*, const char*> woerter[] = {
      {"ExtraLight", "Extraleicht"},
      {"UltraLight", "Extraleicht"},
      {"ExtraBold", "Extrafett"},
      {"UltraBold", "Extrafett"},
      {"SemiBold", "Halbfett"},
      {"DemiBold", "Halbfett"},
      {"SemiCondensed", "Halbschmal"},
      {"ExtraCondensed", "Extraschmal"},
      {"Condensed", "Schmal"},
      {"Expanded", "Breit"},
      {"Regular", "Standard"},
      {"Normal", "Standard"},
      {"Roman", "Standard"},
      {"Book", "Buch"},
      {"Medium", "Mittel"},
      {"Bold", "Fett"},
      {"Italic", "Kursiv"},
      {"Oblique", "Schräg"},
      {"Light", "Leicht"},
      {"Thin", "Dünn"},
      {"Black", "Schwarz"},
      {"Heavy", "Extrafett"},
  };
  QStringList teile;
  // "Semi Bold", "Semi-Bold" and "SemiBold" are one word.
  QString rest = schnitt;
  // "Semi-Bold Italic" becomes "SemiBold Italic" and so "Halbfett Kursiv"; left apart, "Semi Bold"
  // would come out as "Semi Fett".
  rest.replace(QRegularExpression(QStringLiteral("\\b(Extra|Ultra|Semi|Demi)[ -]")), QStringLiteral("\\1"));
  for (const QString& wort : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    QString deutsch = wort;
    for (const auto& [englisch, uebersetzt] : woerter)
      if (wort.compare(QLatin1String(englisch), Qt::CaseInsensitive) == 0) {
        // The table's literals are UTF-8, so umlauts as in "Dünn" need fromUtf8.
        deutsch = QString::fromUtf8(uebersetzt);
        break;
      }
    teile << deutsch;
  }
  // A name that is empty or only spaces yields no words and is returned as it came.
  return teile.isEmpty() ? schnitt : teile.join(QLatin1Char(' '));
}

}  // namespace varnelo::platform
