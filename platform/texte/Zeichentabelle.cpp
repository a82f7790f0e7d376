/*
 * Reads numbered texts from a UTF-8 file into a hash and fills values into their "%s" places.
 * Zeichentabelle wraps both for one table.
 */
#include "Zeichentabelle.h"

#include <QFile>
#include <QTextStream>

namespace varnelo::platform {

QHash<int, QString> ladeZeichentabelle(const QString& dateiName) {
  QHash<int, QString> tabelle;
  QFile datei(dateiName);
  if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) return tabelle;
  QTextStream ein(&datei);
  ein.setEncoding(QStringConverter::Utf8);
  while (!ein.atEnd()) {
    const QString zeile = ein.readLine();
    const int tab = zeile.indexOf(QLatin1Char('\t'));
    // Lines without a tab, or with nothing before it, have no number and are skipped.
    if (tab <= 0 || zeile.startsWith(QLatin1Char('#'))) continue;
    bool ok = false;
    const int nummer = zeile.left(tab).toInt(&ok);
    if (!ok) continue;
    QString text = zeile.mid(tab + 1);
    text.replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\t"), QLatin1String("\t"));
    // If a number occurs twice, the later line wins.
    tabelle.insert(nummer, text);
  }
  return tabelle;
}

QString setzeEin(QString text, const QStringList& werte) {
  qsizetype ab = 0;
  for (const QString& wert : werte) {
    const qsizetype stelle = text.indexOf(QLatin1String("%s"), ab);
    if (stelle < 0) break;
    text.replace(stelle, 2, wert);
    // The search resumes behind the inserted value: "%s von %s" with "%s" and "3" gives "%s von
    // 3".
    ab = stelle + wert.size();
  }
  return text;
}

Zeichentabelle::Zeichentabelle(const QString& datei, void (*registrieren)()) {
  if (registrieren) registrieren();
  tabelle_ = ladeZeichentabelle(datei);
}

}  // namespace varnelo::platform
