/*
 * Turns text numbers into finished texts and hands them to the service that meldungen() returns at
 * that moment. Callers therefore need not know whether a box, standard error or a test answers.
 * Captions come from hinweisTitel() unless zeigeFehler is given another.
 */
#include "Meldungen.h"

#include "Zeichenketten.h"
#include "platform/kern/Ini.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/texte/Zeichentabelle.h"

namespace varnelo::platform {

namespace tn = textnummer;

QString hinweisTitel() { return zeichenkette(tn::Hinweis); }

// Null and empty differ here: a null QString leaves the text unfilled, while an empty but non-null
// one is filled in as a value.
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

std::string leseEinstellungspfad(const std::string& abschnitt, const std::string& schluessel,
                                 const std::string& vorgabe, int puffer, const std::string& datei) {
  std::string wert = iniLesenGanz(abschnitt, schluessel, vorgabe, datei);
  // An empty result means that wert fits; otherwise it holds the finished message, and wert is
  // dropped whole, never cut to length.
  const std::string zuLang = iniZuLang(abschnitt, schluessel, wert, puffer, datei);
  if (zuLang.empty()) return wert;
  meldungen().fehler(QString::fromStdString(zuLang), hinweisTitel());
  return vorgabe;
}

// what() is decoded as UTF-8, so text in another encoding would show wrong characters.
void zeigeFehler(const std::exception& fehler, const QString& titel) {
  meldungen().fehler(QString::fromUtf8(fehler.what()), titel);
}

}  // namespace varnelo::platform
