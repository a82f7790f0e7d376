/*
 * Reduces raw UTF-8 help pages to values a test can compare. Title and link targets come from
 * regular expressions over the source, the visible text from QTextDocument's rendering.
 */
#include "Hilfetexte.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>

namespace varnelo::test {

QString hilfedatei(const char* name) { return QStringLiteral(VARNELO_HILFE_ORDNER "/") + QString::fromUtf8(name); }

QString titelVon(const QByteArray& seite) {
  static const QRegularExpression titel(QStringLiteral("<title>([^<]*)</title>"));
  return titel.match(QString::fromUtf8(seite)).captured(1).trimmed();
}

QString sichtbarerText(const QByteArray& seite) {
  QTextDocument dokument;
  dokument.setHtml(QString::fromUtf8(seite));
  return dokument.toPlainText();
}

QStringList verweiseVon(const QByteArray& seite) {
  static const QRegularExpression verweis(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
  QStringList ziele;
  for (const auto& treffer : verweis.globalMatch(QString::fromUtf8(seite))) {
    QString ziel = treffer.captured(1);
    // A colon marks a scheme, as in mailto:, so such a target is skipped.
    if (ziel.contains(QLatin1Char(':'))) continue;
    ziel = ziel.section(QLatin1Char('#'), 0, 0);
    // "a.htm#top" leaves "a.htm"; a bare "#top" leaves nothing and is dropped.
    if (!ziel.isEmpty()) ziele << ziel;
  }
  return ziele;
}

bool istGueltigesUtf8(const QByteArray& daten) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  // Converting to QString runs the decoder, so hasError() must come afterwards.
  const QString text = decoder(daten);
  return !decoder.hasError() && !text.contains(QChar::ReplacementCharacter);
}

}  // namespace varnelo::test
