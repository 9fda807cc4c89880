// How a flex grid's cells are drawn: background, text and focus straight
// with the painter, as the style would draw them.
#pragma once

#include <QStyledItemDelegate>

namespace ui {

// The style lays every cell's text out anew at each repaint, which was most
// of a long list's first paint and of each scroll. A cell of one line of text
// is drawn here with the style's own background, colours, margins and focus
// frame; a cell with a picture or more than one line is left to the style.
class FlexGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace ui
