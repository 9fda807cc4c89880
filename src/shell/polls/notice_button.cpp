#include "shell/polls/notice_button.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace shell::polls {

namespace {
constexpr qsizetype kKeptFaces = 64;
}  // namespace

NoticeButton::NoticeButton(QWidget* parent) : QToolButton(parent) {}

void NoticeButton::setBackColor(const QColor& colour) {
    if (colour == colour_) return;
    colour_ = colour;
    // A coloured face covers the whole button, so a blink repaints the button
    // alone and not the toolbar behind it.
    setAttribute(Qt::WA_OpaquePaintEvent, colour_.isValid());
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
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // A blink cycle shows the same dozen faces over and over: each is drawn by
    // the style once and then copied.
    const FaceKey key{quint64(colour_.rgba()) << 32 | quint32(option.state),
                      quint64(quint32(width())) << 32 | quint32(height())};
    auto face = faces_.constFind(key);
    if (face == faces_.constEnd()) {
        QPixmap drawn(size() * devicePixelRatio());
        drawn.setDevicePixelRatio(devicePixelRatio());
        drawn.fill(colour_);
        QStylePainter onFace(&drawn, this);
        option.palette = paletteFor(colour_);
        onFace.drawComplexControl(QStyle::CC_ToolButton, option);
        onFace.end();
        // A dozen colours in a few states; another size or look starts afresh.
        if (faces_.size() >= kKeptFaces) faces_.clear();
        face = faces_.insert(key, drawn);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, *face);
}

void NoticeButton::changeEvent(QEvent* event) {
    // The kept palettes derive from the button's own.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange) {
        palettes_.clear();
        faces_.clear();
    }
    QToolButton::changeEvent(event);
}

}  // namespace shell::polls
