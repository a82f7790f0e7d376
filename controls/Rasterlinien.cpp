/*
 * Lets the style paint a cell, then draws grid lines on top, through an item delegate that one
 * function installs on a view.
 */
#include "controls/Rasterlinien.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace varnelo::controls {
namespace {

class Rasterlinien : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(maler, option, index);
    // The colour of a table's grid in the current style.
    const QWidget* liste = option.widget;
    const QStyle* stil = liste ? liste->style() : nullptr;
    // The hint delivers the colour as an integer; without a widget there is no style to ask, and
    // the palette serves instead.
    const QColor farbe =
        stil ? QColor::fromRgba(static_cast<QRgb>(stil->styleHint(QStyle::SH_Table_GridLineColor, &option, liste)))
             : option.palette.color(QPalette::Mid);
    maler->save();
    maler->setPen(farbe);
    // Right and bottom edges only, so neighbouring cells do not draw the same border twice.
    maler->drawLine(option.rect.topRight(), option.rect.bottomRight());
    maler->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    maler->restore();
  }
};

}  // namespace

// A view does not own its delegate, so the list is made its parent.
void zeigeRasterlinien(QAbstractItemView* liste) { liste->setItemDelegate(new Rasterlinien(liste)); }

}  // namespace varnelo::controls
