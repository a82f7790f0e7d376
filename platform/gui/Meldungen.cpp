/*
 * Looks up message texts by number, fills in values and hands them to the object behind
 * meldungen(), which supplies the answers to questions and choices. An exception's text is passed
 * on as it is, under the caller's title.
 */
#include "Meldungen.h"

#include "Zeichenketten.h"

namespace varnelo {

QString hinweisTitel() { return zeichenkette(999); }

void hinweis(int nummer, const QString& einsetzen) {
  meldungen().hinweis(einsetzen.isNull() ? zeichenkette(nummer) : zeichenkette(nummer, einsetzen), hinweisTitel());
}

namespace {

// The search goes on behind the inserted value, so a "%s" inside a value stays: "%s, %s" with
// "a%s" and "b" gives "a%s, b". Surplus values are dropped, surplus placeholders remain.
QString mitWerten(int nummer, const QStringList& einsetzen) {
  QString text = zeichenkette(nummer);
  qsizetype ab = 0;
  for (const QString& wert : einsetzen) {
    const qsizetype stelle = text.indexOf(QLatin1String("%s"), ab);
    if (stelle < 0) break;
    text.replace(stelle, 2, wert);
    ab = stelle + wert.size();
  }
  return text;
}

}  // namespace

void hinweis(int nummer, const QStringList& einsetzen) {
  meldungen().hinweis(mitWerten(nummer, einsetzen), hinweisTitel());
}

bool frage(int nummer) { return meldungen().frage(zeichenkette(nummer), hinweisTitel()); }

int auswahl(int nummer, const QStringList& einsetzen, const QList<int>& knoepfe) {
  QStringList texte;
  for (int knopf : knoepfe) texte << zeichenkette(knopf);
  return meldungen().auswahl(mitWerten(nummer, einsetzen), hinweisTitel(), texte);
}

void zeigeFehler(const std::exception& fehler, const QString& titel) {
  meldungen().fehler(QString::fromUtf8(fehler.what()), titel);
}

}  // namespace varnelo
