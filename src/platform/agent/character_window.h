// The character on screen: a frameless tool window that paints our genie
// frame by frame, and the speech balloon beside it. Neither is kept on top:
// the figure stands over the main window, never over a dialog.
#pragma once

#include "platform/agent/character_file.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <map>
#include <memory>

namespace ui {
class DisplayPictures;
}

namespace agent {

class CharacterWindow : public QWidget {
    Q_OBJECT
public:
    explicit CharacterWindow(const CharacterLook& look);
    ~CharacterWindow() override;

    // The animation painted now; "" stands still. Frames advance by themselves,
    // one every 80 ms; the figure wakes only for a frame that changes its pose.
    void setAnimation(const QString& animation);
    const QString& animation() const { return animation_; }
    int frame() const { return frame_; }
    // The frame the figure shows next, and showing it (what its timer does).
    int nextFrame() const { return nextFrame_; }
    void showNextFrame();
    // The frame whose outline the given one repeats (the same pose a whole turn on).
    static int cycledFrame(const QString& animation, int frame);
    // On an X11 display the poses are kept by the display and copied into
    // the figure's window (no paint engine then): a frame is one small request.
    QPaintEngine* paintEngine() const override;

Q_SIGNALS:
    void doubleClicked();
    // The nurse dragged the figure to another place.
    void movedByNurse();
    // A frame has been painted.
    void framePainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // What one frame shows, in whole screen pixels.
    struct Pose {
        int liftPx = 0;
        int armRaisePx = 0;
        bool eyesOpen = true;
        int sparkleFrame = -1;  // the announcing sparkle's turn; -1 for none
        auto operator<=>(const Pose&) const = default;
    };
    struct DrawnPose {
        QPixmap picture;
        QRegion outline;
    };

    Pose poseFor(const QString& animation, int frame) const;
    void scheduleNextFrame();
    void showPose(const Pose& pose, bool always);
    void showOnDisplay(const Pose& pose, const DrawnPose& drawn);
    void paintPose(QPainter& painter, const Pose& pose);
    void paintFigure(QPainter& painter, double lift, double armRaise, bool eyesOpen);

    CharacterLook look_;
    QString animation_;
    int frame_ = 0;
    int nextFrame_ = 1;
    // Frame n is due n frames after frame 0, on this clock.
    QElapsedTimer frameClock_;
    qint64 frameZeroMs_ = 0;
    Pose shown_;
    std::map<Pose, DrawnPose> poses_;
    QTimer frames_;
    QPoint dragOffset_;
    std::unique_ptr<ui::DisplayPictures> onDisplay_;
};

class BalloonWindow : public QWidget {
    Q_OBJECT
public:
    explicit BalloonWindow(const CharacterLook& look);
    // Shows the text above the character's top-left corner, wrapped.
    void say(const QString& text, const QPoint& characterTopLeft, int characterSize);
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CharacterLook look_;
    QString text_;
};

}  // namespace agent
