#pragma once
// Codes that cannot show their text print nothing in their field; the print says which labels
// are affected instead of leaving the user to find a blank field on paper.
#include <QString>
#include <vector>

#include "printing/model/Druckzeilen.h"

namespace varnelo::editor {
class Codevorrat;
}

namespace varnelo::printing {

// One line per field of the row's label whose code cannot show its text (a series label's
// field named once, at the first register copy that fails): the sheet and the position it is
// printed at, its texts, the field and why. stelle is the 0-based place of the row's first
// label in the print, counted from position 1 of the first sheet. The codes encoded for the
// check are kept in `codes` for the print that follows.
std::vector<QString> codeHinweise(const PrintRow& zeile, int stelle, int aufkleberJeBogen,
                                  editor::Codevorrat* codes = nullptr);
// The same for every row of a group printed from position start (1-based) of the first sheet.
std::vector<QString> codeHinweise(const PrintGroup& gruppe, int start, int aufkleberJeBogen,
                                  editor::Codevorrat* codes = nullptr);

// The message that lists these lines; empty when there are none.
QString codeHinweisMeldung(const std::vector<QString>& zeilen);

}  // namespace varnelo::printing
