#include "Zeichenketten.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

// The resources live in a static library: register them explicitly before first use.
static void registriereRessourcen() { Q_INIT_RESOURCE(varnelo); }

namespace varnelo {
namespace {

// Lines "number<TAB>text"; "\n" and "\t" in the text stand for line break and tab.
QHash<int, QString> ladeTabelle() {
  QHash<int, QString> tabelle;
  registriereRessourcen();
  QFile datei(QStringLiteral(":/varnelo/Zeichenketten.txt"));
  if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) return tabelle;
  QTextStream ein(&datei);
  ein.setEncoding(QStringConverter::Utf8);
  while (!ein.atEnd()) {
    const QString zeile = ein.readLine();
    const int tab = zeile.indexOf(QLatin1Char('\t'));
    if (tab <= 0 || zeile.startsWith(QLatin1Char('#'))) continue;
    bool ok = false;
    const int nummer = zeile.left(tab).toInt(&ok);
    if (!ok) continue;
    QString text = zeile.mid(tab + 1);
    text.replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\t"), QLatin1String("\t"));
    tabelle.insert(nummer, text);
  }
  return tabelle;
}

const QHash<int, QString>& tabelle() {
  static const QHash<int, QString> t = ladeTabelle();
  return t;
}

}  // namespace

QString zeichenkette(int nummer) { return tabelle().value(nummer); }
QString zeichenkette(int nummer, const QString& einsetzen) {
  return zeichenkette(nummer).replace(QLatin1String("%s"), einsetzen);
}
bool hatZeichenkette(int nummer) { return tabelle().contains(nummer); }

}  // namespace varnelo
