#pragma once
// Codes that cannot show their text print nothing in their field; the print says which labels
// are affected instead of leaving the user to find a blank field on paper.
#include <QString>
#include <vector>

#include "printing/model/Druckzeilen.h"

namespace varnelo::printing {

// One line per field of the row's label (each register copy of a series label counted once
// per field) whose code cannot show its text: the row's number, its texts, the field and why.
std::vector<QString> codeHinweise(const PrintRow& zeile);
std::vector<QString> codeHinweise(const std::vector<PrintRow>& zeilen);

// The message that lists these lines; empty when there are none.
QString codeHinweisMeldung(const std::vector<QString>& zeilen);

}  // namespace varnelo::printing
