#pragma once
// The label view over the test data of Testdaten.h: a shown view, its points, typing and the
// dialogs the view opens.
#include <QPoint>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "Testdaten.h"

class QWidget;

namespace varnelo::editor {
class CKelvoView;
}  // namespace varnelo::editor

namespace varnelo::test {

// A label view of 400 x 600 pixels without a frame, shown, for a new document of the format
// whose labels are filled from the given archive rows; the caller builds it
// (erstAktualisierung) when the test needs it built.
std::unique_ptr<editor::CKelvoView> zeigeAnsicht(const std::string& format, const std::vector<int>& positionen = {});

// Points of a view of a bogen() sheet: the middle of field j of label i, and a point of label i
// beside all its fields (labels lie at (7, 10 + 26 i) mm, fields at (5, 2 + 6 j) mm inside).
QPoint feldmitte(const editor::CKelvoView& ansicht, int aufkleber, int feld);
QPoint schildrand(const editor::CKelvoView& ansicht, int aufkleber);
// Typed characters as the keyboard delivers them (umlauts too).
void tippe(QWidget* ziel, const QString& text);
// Picks row `zeile` of the register series dialog once it is open, and OK.
void waehleSerieImDialog(int zeile);
// Picks the font (bold, in points) in the font dialog once it is open, and OK.
void waehleSchriftImDialog(const char* name, int punkte);

}  // namespace varnelo::test
