#include "Meldungen.h"

#include "Zeichenketten.h"
#include "platform/texte/Zeichentabelle.h"

namespace varnelo::platform {

QString hinweisTitel() { return zeichenkette(999); }

void hinweis(int nummer, const QString& einsetzen) {
  meldungen().hinweis(einsetzen.isNull() ? zeichenkette(nummer) : zeichenkette(nummer, einsetzen), hinweisTitel());
}

void hinweis(int nummer, const QStringList& einsetzen) {
  meldungen().hinweis(setzeEin(zeichenkette(nummer), einsetzen), hinweisTitel());
}

bool frage(int nummer) { return meldungen().frage(zeichenkette(nummer), hinweisTitel()); }

int auswahl(int nummer, const QStringList& einsetzen, const QList<int>& knoepfe) {
  QStringList texte;
  for (int knopf : knoepfe) texte << zeichenkette(knopf);
  return meldungen().auswahl(setzeEin(zeichenkette(nummer), einsetzen), hinweisTitel(), texte);
}

void zeigeFehler(const std::exception& fehler, const QString& titel) {
  meldungen().fehler(QString::fromUtf8(fehler.what()), titel);
}

}  // namespace varnelo::platform
