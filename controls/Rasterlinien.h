#pragma once
// Grid lines between the cells of a list view, drawn over the style's own item painting, so
// that selected rows keep the system's highlight and text colours (a style sheet rule for the
// items would replace that painting and lose them).
class QAbstractItemView;

namespace varnelo::controls {

void zeigeRasterlinien(QAbstractItemView* liste);

}  // namespace varnelo::controls
