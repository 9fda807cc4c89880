// The notice buttons' blink cycles, one tick at a time.
#include "polls_helpers.h"

#include "shell/polls/blink_cycle.h"
#include "shell/polls/notice_button.h"

#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QTimer>

namespace {

using shell::polls::BackColor;
using shell::polls::NoticeButton;

// The button and its tick handler are pointers to members, so the cases can be listed before any
// window exists; each test applies them to its own window. The colours point to the table itself.
struct BlinkCase {
    const char* name;
    NoticeButton* mdiOrMenu::*button;
    void (mdiOrMenu::*tick)();
    const shell::polls::BlinkColours* colours;
};

// Joins the window of PollsTest with a case as parameter, so that one test body serves all three
// buttons.
class BlinkTest : public PollsTest, public ::testing::WithParamInterface<BlinkCase> {};

TEST_P(BlinkTest, ShownButtonTakesTheCyclesColoursAndStartsAgainAfterStepEleven) {
    const BlinkCase& c = GetParam();
    NoticeButton* button = (*window).*c.button;
    // Needed for the room transfer button, which keeps its colour while hidden.
    button->show();
    // The cycle has twelve steps, 0 to 11, and fourteen ticks go past its end: tick 11 shows step
    // 11, tick 12 shows step 0 again and tick 13 step 1. The first tick shows step 0, so the
    // colour is taken before the step moves on.
    for (int tick = 0; tick < 14; ++tick) {
        ((*window).*c.tick)();
        EXPECT_EQ(BackColor(button), (*c.colours)[std::size_t(tick % 12)]) << "tick " << tick;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, BlinkTest,
    ::testing::Values(BlinkCase{"RoomTransfer", &mdiOrMenu::cmdRoomTransferNotification,
                                &mdiOrMenu::tmrButton_Timer, &shell::polls::kRoomTransferBlink},
                      BlinkCase{"Discharge", &mdiOrMenu::cmdDischarge, &mdiOrMenu::tmrDischarge_Timer,
                                &shell::polls::kDischargeBlink},
                      BlinkCase{"ClaimSlip", &mdiOrMenu::cmdClaimSlip, &mdiOrMenu::tmrClaimSlip_Timer,
                                &shell::polls::kClaimSlipBlink}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PollsTest, HiddenRoomTransferButtonKeepsItsColourWhileTheCycleGoesOn) {
    const QColor designed = BackColor(window->cmdRoomTransferNotification);
    EXPECT_EQ(designed, QColor(64, 64, 0));
    // Three ticks use up steps 0, 1 and 2 without touching the hidden button. Once it is shown,
    // the next tick paints step 3 and not step 0, so the step is counted even while nothing is
    // painted.
    for (int tick = 0; tick < 3; ++tick) window->tmrButton_Timer();
    EXPECT_EQ(BackColor(window->cmdRoomTransferNotification), designed);
    window->cmdRoomTransferNotification->show();
    window->tmrButton_Timer();
    EXPECT_EQ(BackColor(window->cmdRoomTransferNotification), shell::polls::kRoomTransferBlink[3]);
}

TEST_F(PollsTest, HiddenDischargeButtonIsColouredAllTheSame) {
    // Unlike the room transfer button, this one is painted while hidden: two ticks leave it at
    // step 1.
    window->tmrDischarge_Timer();
    window->tmrDischarge_Timer();
    EXPECT_EQ(BackColor(window->cmdDischarge), shell::polls::kDischargeBlink[1]);
}

TEST_F(PollsTest, SwitchingABlinkerOffAndOnGoesOnFromItsStep) {
    window->tmrClaimSlip_Timer();
    // Starting and stopping the timer must not reset the step. The first tick showed step 0, so
    // the one after the restart shows step 1.
    window->tmrClaimSlip->start();
    window->tmrClaimSlip->stop();
    window->tmrClaimSlip_Timer();
    EXPECT_EQ(BackColor(window->cmdClaimSlip), shell::polls::kClaimSlipBlink[1]);
}

TEST_F(PollsTest, InstructionsButtonSwapsButtonFaceAndLightCyan) {
    NoticeButton* button = window->cmdDCRInstructionsMedicationSheet;
    // Read from the button instead of written as a fixed colour, because the second tick has to
    // bring back exactly this one.
    const QColor face = BackColor(button);
    window->tmrDCRInsMeds_Timer();
    EXPECT_EQ(BackColor(button), QColor(192, 255, 255));
    window->tmrDCRInsMeds_Timer();
    EXPECT_EQ(BackColor(button), face);
}

TEST(InstructionColour, AnyOtherColourStays) {
    const QColor face(240, 240, 240);
    // The next colour depends only on the present one: the face turns light cyan, light cyan turns
    // back to the face, and a colour that is neither, like the red below, is returned unchanged.
    EXPECT_EQ(shell::polls::NextInstructionColour(face, face), shell::polls::kLightCyan);
    EXPECT_EQ(shell::polls::NextInstructionColour(shell::polls::kLightCyan, face), face);
    EXPECT_EQ(shell::polls::NextInstructionColour(QColor(255, 0, 0), face), QColor(255, 0, 0));
}

TEST_F(PollsTest, NoticeButtonsCarryTheirToolTipsHiddenAtFirst) {
    EXPECT_EQ(window->cmdRoomTransferNotification->toolTip(),
              "There are pending notification of room transfer from other stations......");
    EXPECT_EQ(window->cmdDischarge->toolTip(), "There are available Patient(s) ready to be Discharge!");
    EXPECT_EQ(window->cmdClaimSlip->toolTip(), "There are available Bill Claim Slip(s) ready for printing!");
    EXPECT_EQ(window->cmdDCRInstructionsMedicationSheet->toolTip(),
              "Discharge Instructions and Medications Sheet Entry");
    // The designed colours, read before any tick has painted a button.
    EXPECT_EQ(BackColor(window->cmdDischarge), QColor(64, 0, 0));
    EXPECT_EQ(BackColor(window->cmdClaimSlip), QColor(64, 0, 0));
    // isHidden() reads the button's own state. A check on isVisible() could pass merely because
    // the window around the button is not shown.
    for (NoticeButton* button :
         {window->cmdDischarge, window->cmdClaimSlip, window->cmdDCRInstructionsMedicationSheet})
        EXPECT_TRUE(button->isHidden());
}

// Records the palette each tool button is drawn with.
class PaletteRecorder : public QProxyStyle {
public:
    // Adds one entry for each tool button drawn through the style and then hands on to the base,
    // so the real painting still takes place. A button painted from a stored picture adds none.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_ToolButton) drawnWith.push_back(option->palette);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    // Mutable because the drawing method it is filled from is const.
    mutable std::vector<QPalette> drawnWith;
};

TEST(NoticeButton, StyleDrawsEachFaceOnceWithOnePaletteAndLaterTicksCopyIt) {
    // Declared before the button so that it is destroyed after it: setStyle() does not take
    // ownership.
    PaletteRecorder style;
    NoticeButton button;
    button.setStyle(&style);
    button.resize(40, 34);
    const QColor red(255, 0, 0), darkRed(128, 0, 0);
    // Five paintings in two colours. grab() paints at once without a visible window, and the style
    // must be asked only for the first red and the first dark red; the three later ones are
    // copies.
    for (const QColor& colour : {red, darkRed, red, darkRed, red}) {
        button.setBackColor(colour);
        EXPECT_TRUE(button.testAttribute(Qt::WA_OpaquePaintEvent));
        button.grab();
    }
    ASSERT_EQ(style.drawnWith.size(), 2u);
    EXPECT_EQ(style.drawnWith[0].color(QPalette::Button), red);
    EXPECT_EQ(style.drawnWith[1].color(QPalette::Button), darkRed);

    // Another look (disabled, another size) is drawn afresh.
    button.setEnabled(false);
    button.grab();
    button.setEnabled(true);
    button.resize(44, 34);
    button.grab();
    ASSERT_EQ(style.drawnWith.size(), 4u);
    EXPECT_EQ(style.drawnWith[3].color(QPalette::Button), red);

    // Without a colour the button is the style's own and lets its toolbar show
    // through (on an X11 display its face is the window's background instead).
    button.setBackColor(QColor());
    // The expected value is asked from the button, since it depends on the display the test runs
    // on.
    EXPECT_EQ(button.testAttribute(Qt::WA_OpaquePaintEvent), button.facesOnDisplay());
}

}  // namespace
