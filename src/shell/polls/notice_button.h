// A notice button of the main window: a picture button whose background
// takes the colours of its blink cycle.
#pragma once

#include <QColor>
#include <QHash>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QToolButton>

#include <utility>

namespace shell::polls {

class NoticeButton : public QToolButton {
    Q_OBJECT
public:
    explicit NoticeButton(QWidget* parent = nullptr);

    // The background colour; an invalid colour leaves the style's own face.
    void setBackColor(const QColor& colour);
    QColor backColor() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QPalette& paletteFor(const QColor& colour);

    QColor colour_;
    // One palette a colour, made once and handed to the style as it is. A
    // palette made afresh at each blink tick is a new one to the style's
    // picture cache, which then kept a new picture of the button at every
    // tick: the program grew by a megabyte a minute while a notice blinked.
    QHash<QRgb, QPalette> palettes_;
    // The button's face as the style drew it, for each colour, state and size.
    using FaceKey = std::pair<quint64, quint64>;  // colour and state, width and height
    QHash<FaceKey, QPixmap> faces_;
};

}  // namespace shell::polls
