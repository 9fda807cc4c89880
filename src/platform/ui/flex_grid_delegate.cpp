/*
 * Draws a cell by one of two paths. paint fills a copy of the option from the model, and a
 * one-line text with no picture, check box or wrapping is drawn step by step: panel, text, then
 * focus frame. Other cells go to QStyledItemDelegate. The painter's state is saved before the
 * direct drawing and restored after it, so clip, pen and font don't leak into the next cell.
 */
#include "flex_grid_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace ui {

namespace {

bool oneLine(const QString& text) {
    for (const QChar c : text)
        if (c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return true;
}

QPalette::ColorGroup colourGroup(const QStyleOptionViewItem& option) {
    if (!(option.state & QStyle::State_Enabled)) return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

}  // namespace

void FlexGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const bool plain =
        !(cell.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator |
                           QStyleOptionViewItem::WrapText)) &&
        oneLine(cell.text);
    if (!plain) {
        // The base class gets the untouched option, as it fills in its own copy from the index.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const bool selected = cell.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = colourGroup(cell);

    painter->save();
    painter->setClipRect(cell.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    if (!cell.text.isEmpty()) {
        painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(cell.font);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        // The margin comes off both sides: a frame margin of 2 gives 3, so the text has 6 pixels
        // less than the cell.
        const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
        // Measured only when it might not fit: no character is wider than the font's widest.
        const QFontMetrics& metrics = cell.fontMetrics;
        // With a widest character of 12, ten characters need at most 120 pixels, so in 150 they
        // fit unmeasured. The product is taken in qsizetype so a very long text can't overflow an
        // int.
        const bool fits = cell.text.size() * qsizetype(metrics.maxWidth()) <= textRect.width() ||
                          metrics.horizontalAdvance(cell.text) <= textRect.width();
        const QString shown =
            fits ? cell.text : metrics.elidedText(cell.text, cell.textElideMode, textRect.width());
        painter->drawText(
            textRect,
            int(QStyle::visualAlignment(cell.direction, cell.displayAlignment)) | Qt::TextSingleLine, shown);
    }
    if (cell.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Only the QStyleOption part is assigned; rectangle, state and background are then set for
        // the frame.
        focus.QStyleOption::operator=(cell);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &cell, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            cell.palette.color(cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                               selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

}  // namespace ui
