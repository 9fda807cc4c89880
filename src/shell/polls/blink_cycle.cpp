/*
 * Holds the three colour tables a BlinkCycle steps through, and the functions that swap, set and
 * read a NoticeButton's background. A BlinkCycle keeps a reference to its table, not a copy, which
 * works because these tables live as long as the program. The discharge-instruction button has no
 * table: its next colour is worked out from the one passed in as current.
 */
#include "shell/polls/blink_cycle.h"

#include "shell/polls/notice_button.h"

namespace shell::polls {

// Light to dark over steps 0 to 5, then the same six back. Steps 5 and 6 are equal, and so are 11
// and the 0 after it, so at 50 ms a step each extreme stays for 100 ms and a cycle takes 600 ms.
const BlinkColours kRoomTransferBlink{{{255, 255, 192},
                                       {255, 255, 128},
                                       {255, 255, 0},
                                       {192, 192, 0},
                                       {128, 128, 0},
                                       {64, 64, 0},
                                       {64, 64, 0},
                                       {128, 128, 0},
                                       {192, 192, 0},
                                       {255, 255, 0},
                                       {255, 255, 128},
                                       {255, 255, 192}}};

const BlinkColours kDischargeBlink{{{255, 192, 192},
                                    {255, 128, 128},
                                    {255, 0, 0},
                                    {192, 0, 0},
                                    {128, 0, 0},
                                    {64, 0, 0},
                                    {64, 0, 0},
                                    {128, 0, 0},
                                    {192, 0, 0},
                                    {255, 0, 0},
                                    {255, 128, 128},
                                    {255, 192, 192}}};

// Runs the other way from the yellows and reds: dark at both ends and lightest at steps 5 and 6.
const BlinkColours kClaimSlipBlink{{{0, 64, 0},
                                    {0, 128, 0},
                                    {0, 192, 0},
                                    {0, 255, 0},
                                    {128, 255, 128},
                                    {192, 255, 192},
                                    {192, 255, 192},
                                    {128, 255, 128},
                                    {0, 255, 0},
                                    {0, 192, 0},
                                    {0, 128, 0},
                                    {0, 64, 0}}};

// Fed its own last result, it alternates: button face, light cyan, button face.
QColor NextInstructionColour(const QColor& current, const QColor& buttonFace) {
    if (current == buttonFace) return kLightCyan;
    if (current == kLightCyan) return buttonFace;
    return current;
}

void SetBackColor(NoticeButton* button, const QColor& colour) {
    button->setBackColor(colour);
}

QColor BackColor(const NoticeButton* button) {
    return button->backColor();
}

}  // namespace shell::polls
