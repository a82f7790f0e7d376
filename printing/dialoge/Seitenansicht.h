#pragma once
// "Seitenansicht": the pages of a print group exactly as they will be printed, in Qt's print
// preview, painted by the same page painting as the print job.
#include <vector>

#include "printing/model/Bogengeometrie.h"
#include "printing/model/Druckzeilen.h"

class QPrinter;
class QWidget;

namespace varnelo::editor {
class CKelvoDoc;
class Codevorrat;
}  // namespace varnelo::editor

namespace varnelo::printing {

// codes: the encoded codes of the print dialog it belongs to; without, its own, so that every
// repaint of the preview takes the codes it encoded the first time.
void zeigeSeitenansicht(QPrinter& drucker, const PrintGroup& gruppe, const Druckbogen& bogen, int start,
                        const Justierung& justierung, QWidget* eltern, editor::Codevorrat* codes = nullptr);

// The printable labels of one document from position 1, on the current printer with its
// stored offsets. Nothing to show: string 1000.
void zeigeDokumentansicht(const editor::CKelvoDoc& dokument, QWidget* eltern);

}  // namespace varnelo::printing
