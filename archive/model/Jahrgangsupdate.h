#pragma once
// The year update of marked stored labels, and the reload of open documents afterwards.
#include <string>
#include <vector>

#include "archive/model/Stapel.h"

namespace varnelo::editor {
class CKelvoDoc;
}  // namespace varnelo::editor

namespace varnelo::archive {

struct Jahresaenderung {
  bool setzen = false;  // false: the year + 1
  std::string jahr;     // the text set in set mode; may be empty
};

// The first year field of each marked label, directly in its archive. Engine errors are
// thrown; labels updated before stay updated.
void aktualisiereJahreszahlen(const std::vector<Markierung>& zeilen, const Jahresaenderung& aenderung);

// Every stored label of the document that has a year field is read again from the archive the
// document stores into; template labels are left alone. Returns the number reloaded.
int ladeJahreszahlSchilderNeu(editor::CKelvoDoc& dokument);

}  // namespace varnelo::archive
