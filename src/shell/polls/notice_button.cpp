#include "shell/polls/notice_button.h"

#include "platform/ui/display_pictures.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace shell::polls {

namespace {
constexpr qsizetype kKeptFaces = 64;
}  // namespace

NoticeButton::NoticeButton(QWidget* parent) : QToolButton(parent) {
    if (ui::DisplayPictures::available(false)) onDisplay_ = std::make_unique<ui::DisplayPictures>(this);
}

NoticeButton::~NoticeButton() = default;

QPaintEngine* NoticeButton::paintEngine() const {
    return onDisplay_ ? nullptr : QToolButton::paintEngine();
}

void NoticeButton::setBackColor(const QColor& colour) {
    if (colour == colour_) return;
    colour_ = colour;
    // A coloured face covers the whole button, so a blink repaints the button
    // alone and not the toolbar behind it.
    setAttribute(Qt::WA_OpaquePaintEvent, colour_.isValid() || onDisplay_);
    // A face kept by the display is copied at once: no painting round.
    if (!onDisplay_)
        update();
    else if (isVisible())
        showFace();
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

NoticeButton::FaceKey NoticeButton::faceKey(const QStyleOptionToolButton& option) const {
    return {quint64(colour_.rgba()) << 32 | quint32(option.state),
            quint64(quint32(width())) << 32 | quint32(height())};
}

void NoticeButton::paintEvent(QPaintEvent* event) {
    if (onDisplay_) return showFace();
    if (!colour_.isValid()) return QToolButton::paintEvent(event);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // A blink cycle shows the same dozen faces over and over: each is drawn by
    // the style once and then copied. A dozen colours in a few states; another
    // size or look starts afresh.
    const FaceKey key = faceKey(option);
    auto face = faces_.constFind(key);
    if (face == faces_.constEnd()) {
        if (faces_.size() >= kKeptFaces) faces_.clear();
        face = faces_.insert(key, drawFace(option));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, *face);
}

bool NoticeButton::event(QEvent* event) {
    lookStale_ = true;
    return QToolButton::event(event);
}

const QStyleOptionToolButton& NoticeButton::lookNow() {
    if (lookStale_) {
        look_ = QStyleOptionToolButton();
        initStyleOption(&look_);
        lookStale_ = false;
    }
    return look_;
}

void NoticeButton::showFace() {
    const QStyleOptionToolButton& option = lookNow();
    const FaceKey key = faceKey(option);
    if (!onDisplay_->contains(key) && onDisplay_->size() >= kKeptFaces) onDisplay_->clear();
    onDisplay_->show(key, [&] { return drawFace(option).toImage(); });
}

QPixmap NoticeButton::drawFace(QStyleOptionToolButton option) {
    // Without a colour of its own the button has the style's face over the
    // window's background.
    const QColor background = colour_.isValid() ? colour_ : palette().color(QPalette::Window);
    QPixmap drawn(size() * devicePixelRatio());
    drawn.setDevicePixelRatio(devicePixelRatio());
    drawn.fill(background);
    QStylePainter onFace(&drawn, this);
    option.palette = colour_.isValid() ? paletteFor(colour_) : palette();
    onFace.drawComplexControl(QStyle::CC_ToolButton, option);
    onFace.end();
    return drawn;
}

void NoticeButton::changeEvent(QEvent* event) {
    // The kept palettes derive from the button's own.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange) {
        palettes_.clear();
        faces_.clear();
        if (onDisplay_) onDisplay_->clear();
    }
    QToolButton::changeEvent(event);
}

}  // namespace shell::polls
