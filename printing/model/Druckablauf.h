#pragma once
// The counting rules of a print run: sheets to announce, the start position and the sheets
// a group really needs.
#include <QString>

namespace varnelo::printing {

// N = ceil(T / P); 0 when the format has no labels per sheet (nothing can be printed).
int angekuendigteBogen(int aufkleberSumme, int aufkleberJeBogen);

// The start field read as a number; below 1 or no number at all is 1.
int startPosition(const QString& feld);

struct Startpruefung {
  bool passt = false;       // false: 1176, the dialog stays open
  int benoetigteBogen = 0;  // M = ceil((s - 1 + T) / P)
  bool mehrBogen = false;   // M > N: 1169, then the dialog closes as confirmed
};
Startpruefung pruefeStart(int start, int aufkleberJeBogen, int aufkleberSumme, int angekuendigt);

}  // namespace varnelo::printing
