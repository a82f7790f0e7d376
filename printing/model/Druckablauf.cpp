/*
 * Works out sheet counts and start positions for a print run in whole numbers.
 */
#include "printing/model/Druckablauf.h"

#include "platform/kern/Zahlen.h"

namespace varnelo::printing {

int angekuendigteBogen(int t, int p) {
  if (p <= 0) return 0;
  return t / p + (t % p != 0 ? 1 : 0);
}

int startPosition(const QString& feld) {
  const long wert = platform::leseGanzzahl(feld.toStdString());
  return wert < 1 ? 1 : static_cast<int>(wert);
}

Startpruefung pruefeStart(int s, int p, int t, int n) {
  Startpruefung e;
  if (p <= 0 || s > p) return e;
  e.passt = true;
  // The skipped positions count as used: start 3 with 20 labels, 10 a sheet, makes 22 places and 3
  // sheets, one more than the 2 announced.
  e.benoetigteBogen = angekuendigteBogen(s - 1 + t, p);
  e.mehrBogen = e.benoetigteBogen > n;
  return e;
}

}  // namespace varnelo::printing
