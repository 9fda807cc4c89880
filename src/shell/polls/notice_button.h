// A notice button of the main window: a picture button whose background
// takes the colours of its blink cycle.
#pragma once

#include <QColor>
#include <QHash>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include <memory>
#include <utility>

namespace ui {
class DisplayPictures;
}

namespace shell::polls {

class NoticeButton : public QToolButton {
    Q_OBJECT
public:
    explicit NoticeButton(QWidget* parent = nullptr);
    ~NoticeButton() override;

    // The background colour; an invalid colour leaves the style's own face.
    void setBackColor(const QColor& colour);
    QColor backColor() const { return colour_; }

    // On an X11 display the faces are kept by the display and copied into the
    // button's own window: a blink is then one small request.
    bool facesOnDisplay() const { return onDisplay_ != nullptr; }
    QPaintEngine* paintEngine() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QPalette& paletteFor(const QColor& colour);
    using FaceKey = std::pair<quint64, quint64>;  // colour and state, width and height
    FaceKey faceKey(const QStyleOptionToolButton& option) const;
    QPixmap drawFace(QStyleOptionToolButton option);
    void showFace();  // on the display's copy
    const QStyleOptionToolButton& lookNow();

    QColor colour_;
    // One palette a colour, made once and handed to the style as it is. A
    // palette made afresh at each blink tick is a new one to the style's
    // picture cache, which then kept a new picture of the button at every
    // tick: the program grew by a megabyte a minute while a notice blinked.
    QHash<QRgb, QPalette> palettes_;
    // The button's face as the style drew it, for each colour, state and size.
    QHash<FaceKey, QPixmap> faces_;
    std::unique_ptr<ui::DisplayPictures> onDisplay_;
    // The button's style options as they stand: whatever changes them (the
    // mouse, the focus, the window's activation, a resize, the style) comes
    // to the button as an event first. A blink changes none of them, and
    // making them afresh cost more than copying the face.
    QStyleOptionToolButton look_;
    bool lookStale_ = true;
};

}  // namespace shell::polls
