#include "shell/polls/notice_button.h"

#include <QEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace shell::polls {

NoticeButton::NoticeButton(QWidget* parent) : QToolButton(parent) {}

void NoticeButton::setBackColor(const QColor& colour) {
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

const QPalette& NoticeButton::paletteFor(const QColor& colour) {
    auto found = palettes_.find(colour.rgba());
    if (found == palettes_.end()) {
        QPalette coloured = palette();
        coloured.setColor(QPalette::Button, colour);
        found = palettes_.insert(colour.rgba(), coloured);
    }
    return *found;
}

void NoticeButton::paintEvent(QPaintEvent* event) {
    if (!colour_.isValid()) return QToolButton::paintEvent(event);
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.palette = paletteFor(colour_);
    painter.fillRect(rect(), colour_);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

void NoticeButton::changeEvent(QEvent* event) {
    // The kept palettes derive from the button's own.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) palettes_.clear();
    QToolButton::changeEvent(event);
}

}  // namespace shell::polls
