// The character on screen: a frameless tool window that paints our genie
// frame by frame, and the speech balloon beside it. Neither is kept on top:
// the figure stands over the main window, never over a dialog.
#pragma once

#include "platform/agent/character_file.h"

#include <QString>
#include <QTimer>
#include <QWidget>

namespace agent {

class CharacterWindow : public QWidget {
    Q_OBJECT
public:
    explicit CharacterWindow(const CharacterLook& look);

    // The animation painted now; "" stands still. Frames advance by themselves.
    void setAnimation(const QString& animation);
    const QString& animation() const { return animation_; }
    int frame() const { return frame_; }

Q_SIGNALS:
    void doubleClicked();
    // The nurse dragged the figure to another place.
    void movedByNurse();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void paintFrame(QPainter& painter);
    void paintFigure(QPainter& painter, double lift, double armRaise, bool eyesOpen);
    // Where the desktop cannot blend windows, the window keeps only the pixels
    // the figure paints: the mask follows each frame.
    void refreshMask();

    CharacterLook look_;
    QString animation_;
    int frame_ = 0;
    QTimer frames_;
    QPoint dragOffset_;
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
