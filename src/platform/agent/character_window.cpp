#include "platform/agent/character_window.h"

#include "platform/ui/display_pictures.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>
#include <QtMath>
#include <utility>

namespace agent {

namespace {
constexpr int kFrameMs = 80;
constexpr double kPhaseStep = 0.35;  // radians a frame
// Frames a whole turn takes: idle bobs at half the pace, the wave twice.
constexpr int kAnnounceRise = 6;
constexpr int kAnnounceCycle = 18;
constexpr int kIdleCycle = 36;
constexpr int kWaveCycle = 9;
// Every movement and the idle blink (every 40 frames) come round together
// within this many frames: no pose stays longer unless the figure stands still.
constexpr int kStillestFrames = 360;
constexpr double kArmReach = 46;  // how far a raised hand goes up, in the figure's 128 units
constexpr Qt::WindowFlags kFloating = Qt::FramelessWindowHint | Qt::Tool;
constexpr int kBalloonWidth = 220;
constexpr int kBalloonPadding = 10;
constexpr int kBalloonTail = 14;
}  // namespace

CharacterWindow::CharacterWindow(const CharacterLook& look) : QWidget(nullptr, kFloating), look_(look) {
    setObjectName(QStringLiteral("agentCharacter"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(look_.size, look_.size);
    setToolTip(look_.name);
    if (ui::DisplayPictures::available(true)) {
        onDisplay_ = std::make_unique<ui::DisplayPictures>(this);
        onDisplay_->leaveExposuresToTheDisplay();
    }
    create();  // the native window, which carries the figure's shape
    showPose(poseFor(animation_, frame_), true);
    frames_.setSingleShot(true);
    frames_.setTimerType(Qt::PreciseTimer);
    connect(&frames_, &QTimer::timeout, this, &CharacterWindow::showNextFrame);
}

CharacterWindow::~CharacterWindow() = default;

QPaintEngine* CharacterWindow::paintEngine() const {
    return onDisplay_ ? nullptr : QWidget::paintEngine();
}

int CharacterWindow::cycledFrame(const QString& animation, int frame) {
    // Each movement comes round again after a whole turn of its phase; the
    // figure's outline (and so its mask) is then the same as a turn before.
    if (animation == QLatin1String("announce"))
        return frame < kAnnounceRise ? frame : kAnnounceRise + (frame - kAnnounceRise) % kAnnounceCycle;
    if (animation.startsWith(QLatin1String("idle"))) return frame % kIdleCycle;
    if (animation == QLatin1String("wave")) return frame % kWaveCycle;
    return 0;
}

CharacterWindow::Pose CharacterWindow::poseFor(const QString& animation, int frame) const {
    // Movements are kept to whole pixels on screen, so a frame that would
    // move the figure by less than a pixel is the pose already shown.
    const double pixels = look_.size / 128.0;
    const int cycled = cycledFrame(animation, frame);
    const double phase = cycled * kPhaseStep;
    Pose pose;
    if (animation == QLatin1String("announce")) {
        // Arms go up and stay up while a little sparkle turns.
        pose.armRaisePx = qRound(qMin(1.0, double(cycled) / kAnnounceRise) * kArmReach * pixels);
        pose.liftPx = qRound(3 * qSin(phase) * pixels);
        pose.sparkleFrame = cycled;
    } else if (animation.startsWith(QLatin1String("idle"))) {
        pose.liftPx = qRound(4 * qSin(phase / 2) * pixels);
        pose.eyesOpen = frame % 40 < 37;  // a blink now and then
    } else if (animation == QLatin1String("wave")) {
        pose.armRaisePx = qRound((0.5 + 0.5 * qSin(phase * 2)) * kArmReach * pixels);
    }
    return pose;
}

void CharacterWindow::setAnimation(const QString& animation) {
    animation_ = animation;
    frame_ = 0;
    frameClock_.start();
    frameZeroMs_ = 0;
    showPose(poseFor(animation_, frame_), false);
    if (animation_.isEmpty())
        frames_.stop();
    else
        scheduleNextFrame();
}

// A frame that would show the pose on screen already is not woken for: half
// the idle bob's frames move the figure by less than a pixel, and each wake-up
// of the window thread costs more than the copy of a pose. The next frame
// that changes something is due when the frames before it would have passed.
void CharacterWindow::scheduleNextFrame() {
    nextFrame_ = frame_ + 1;
    while (nextFrame_ - frame_ < kStillestFrames && poseFor(animation_, nextFrame_) == shown_) ++nextFrame_;
    const qint64 dueMs = frameZeroMs_ + qint64(nextFrame_) * kFrameMs;
    frames_.start(int(qMax<qint64>(0, dueMs - frameClock_.elapsed())));
}

void CharacterWindow::showNextFrame() {
    // A window thread held up does not make the figure hurry to catch up: its
    // frames go on from the one it shows now, as a repeating timer's would.
    const qint64 lateMs = frameClock_.elapsed() - (frameZeroMs_ + qint64(nextFrame_) * kFrameMs);
    if (lateMs > kFrameMs) frameZeroMs_ += lateMs;
    frame_ = nextFrame_;
    showPose(poseFor(animation_, frame_), false);
    scheduleNextFrame();
}

void CharacterWindow::showPose(const Pose& pose, bool always) {
    // A pose is drawn (antialiased, off screen) and its outline traced only
    // the first time it comes round; after that a frame is a copy of its
    // picture, and a frame that shows the pose already on screen sends nothing
    // to the display at all.
    if (!always && pose == shown_) return;
    shown_ = pose;
    auto found = poses_.find(pose);
    if (found == poses_.end()) {
        const qreal ratio = devicePixelRatioF();
        QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintPose(painter, pose);
        painter.end();
        const QImage outline = ratio == 1.0 ? image : image.scaled(size());
        DrawnPose drawn{QPixmap::fromImage(image), QRegion(QBitmap::fromImage(outline.createAlphaMask()))};
        found = poses_.emplace(pose, std::move(drawn)).first;
    }
    // Where the desktop cannot blend windows, the window keeps only the pixels
    // the figure paints: the shape is sent to the display only when it changes.
    // It is the native window's shape, not the widget's mask: a mask would
    // clip each painting to the outline's hundred-odd strips, which Qt then
    // shares out to drawing threads it may first have to start.
    QWindow* native = windowHandle();
    if (native->mask() != found->second.outline) native->setMask(found->second.outline);
    // A pose kept by the display is copied at once: no painting round. It is
    // copied while the figure is hidden too: the display paints the window
    // with it as it comes back.
    if (!onDisplay_)
        update();
    else
        showOnDisplay(found->first, found->second);
}

void CharacterWindow::showOnDisplay(const Pose& pose, const DrawnPose& drawn) {
    const ui::DisplayPictures::Key key{quint64(quint32(pose.liftPx)) << 32 | quint32(pose.armRaisePx),
                                       quint64(pose.eyesOpen) << 32 | quint32(pose.sparkleFrame)};
    onDisplay_->show(key, [&] { return drawn.picture.toImage(); });
}

void CharacterWindow::paintEvent(QPaintEvent*) {
    const auto drawn = poses_.find(shown_);
    if (drawn == poses_.end()) return;
    if (onDisplay_) {
        showOnDisplay(drawn->first, drawn->second);
    } else {
        QPainter painter(this);
        painter.drawPixmap(0, 0, drawn->second.picture);
    }
    Q_EMIT framePainted();
}

void CharacterWindow::paintPose(QPainter& painter, const Pose& pose) {
    painter.setRenderHint(QPainter::Antialiasing);
    const double pixels = look_.size / 128.0;
    paintFigure(painter, pose.liftPx / pixels, pose.armRaisePx / pixels / kArmReach, pose.eyesOpen);
    if (pose.sparkleFrame >= 0) {
        painter.setPen(QPen(look_.sash, 2));
        const QPointF star(width() * 0.82, height() * 0.16);
        const double phase = pose.sparkleFrame * kPhaseStep;
        for (int ray = 0; ray < 4; ++ray) {
            const double angle = phase + ray * M_PI / 4;
            const QPointF reach(qCos(angle) * 7, qSin(angle) * 7);
            painter.drawLine(star - reach, star + reach);
        }
    }
}

void CharacterWindow::paintFigure(QPainter& painter, double lift, double armRaise, bool eyesOpen) {
    const double s = look_.size / 128.0;
    painter.scale(s, s);
    painter.translate(0, -lift);
    const QColor body = look_.body;
    const QColor shade = body.darker(130);

    // The wisp the genie rises from.
    QPainterPath wisp;
    wisp.moveTo(64, 70);
    wisp.cubicTo(90, 88, 84, 108, 62, 118);
    wisp.cubicTo(76, 108, 58, 100, 52, 92);
    wisp.cubicTo(44, 84, 48, 74, 64, 70);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(wisp);

    // Torso and sash.
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(44, 46, 40, 34), 14, 14);
    painter.setBrush(look_.sash);
    painter.drawRect(QRectF(44, 64, 40, 6));

    // Arms: from folded (0) to raised (1).
    painter.setPen(QPen(body, 8, Qt::SolidLine, Qt::RoundCap));
    const double handY = 70 - armRaise * kArmReach;
    painter.drawLine(QPointF(48, 54), QPointF(30 - armRaise * 4, handY));
    painter.drawLine(QPointF(80, 54), QPointF(98 + armRaise * 4, handY));

    // Head, turban and jewel.
    painter.setPen(Qt::NoPen);
    painter.setBrush(body.lighter(115));
    painter.drawEllipse(QRectF(48, 20, 32, 30));
    painter.setBrush(QColor(245, 245, 245));
    painter.drawChord(QRectF(44, 10, 40, 26), 0, 180 * 16);
    painter.setBrush(look_.sash);
    painter.drawEllipse(QRectF(61, 14, 6, 6));

    // Face.
    painter.setBrush(QColor(30, 30, 60));
    if (eyesOpen) {
        painter.drawEllipse(QRectF(56, 31, 4, 5));
        painter.drawEllipse(QRectF(68, 31, 4, 5));
    } else {
        painter.drawRect(QRectF(56, 33, 4, 1.5));
        painter.drawRect(QRectF(68, 33, 4, 1.5));
    }
    painter.setPen(QPen(QColor(30, 30, 60), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(58, 36, 12, 7), 200 * 16, 140 * 16);
}

void CharacterWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT doubleClicked();
}

void CharacterWindow::mousePressEvent(QMouseEvent* event) {
    // The nurse may drag the genie out of the way.
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    event->accept();
}

void CharacterWindow::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        move(event->globalPosition().toPoint() - dragOffset_);
        Q_EMIT movedByNurse();
    }
    event->accept();
}

BalloonWindow::BalloonWindow(const CharacterLook& look) : QWidget(nullptr, kFloating), look_(look) {
    setObjectName(QStringLiteral("agentBalloon"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void BalloonWindow::say(const QString& text, const QPoint& characterTopLeft, int characterSize) {
    text_ = text.trimmed();
    const QFontMetrics metrics(font());
    const QRect textArea =
        metrics.boundingRect(QRect(0, 0, kBalloonWidth - 2 * kBalloonPadding, 1000), Qt::TextWordWrap, text_);
    const int height = textArea.height() + 2 * kBalloonPadding + kBalloonTail + 6;
    resize(kBalloonWidth, height);
    move(characterTopLeft.x() + characterSize / 2 - kBalloonWidth / 2, characterTopLeft.y() - height + 8);
    setMask(
        QRegion(QRect(0, 0, kBalloonWidth, height - kBalloonTail), QRegion::Rectangle)
            .united(QRegion(QRect(kBalloonWidth / 2 - 9, height - kBalloonTail - 1, 18, kBalloonTail + 1))));
    update();
}

void BalloonWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bubble(1, 1, width() - 2, height() - kBalloonTail - 2);
    QPainterPath path;
    path.addRoundedRect(bubble, 10, 10);
    QPainterPath tail;
    const double middle = width() / 2.0;
    tail.moveTo(middle - 8, bubble.bottom() - 1);
    tail.lineTo(middle, height() - 1);
    tail.lineTo(middle + 8, bubble.bottom() - 1);
    tail.closeSubpath();
    path = path.united(tail);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(look_.balloon);
    painter.drawPath(path);
    painter.setPen(Qt::black);
    painter.drawText(bubble.adjusted(kBalloonPadding, kBalloonPadding, -kBalloonPadding, -kBalloonPadding),
                     Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text_);
}

}  // namespace agent
