// The notice buttons' blink cycles: twelve colours a cycle, one a 50 ms tick.
#pragma once

#include <QColor>
#include <array>


namespace shell::polls {

class NoticeButton;

using BlinkColours = std::array<QColor, 12>;

extern const BlinkColours kRoomTransferBlink;  // yellows
extern const BlinkColours kDischargeBlink;     // reds
extern const BlinkColours kClaimSlipBlink;     // greens

// The discharge-instruction button's other colour beside the button face.
inline const QColor kLightCyan{192, 255, 255};

// A step counter that lives as long as the main window: switching its
// blinker off and on again goes on from where it stopped.
class BlinkCycle {
public:
    explicit BlinkCycle(const BlinkColours& colours) : colours_(colours) {}
    QColor colourNow() const { return colours_[std::size_t(step_)]; }
    void advance() { step_ = step_ == 11 ? 0 : qint16(step_ + 1); }
    qint16 step() const { return step_; }

private:
    const BlinkColours& colours_;
    qint16 step_ = 0;
};

// The button face and light cyan swap; any other colour stays.
QColor NextInstructionColour(const QColor& current, const QColor& buttonFace);

// A notice button's background colour.
void SetBackColor(NoticeButton* button, const QColor& colour);
QColor BackColor(const NoticeButton* button);

}  // namespace shell::polls
