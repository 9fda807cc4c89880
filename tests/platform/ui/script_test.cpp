/*
 * Checks the script that answers message boxes and modal dialogs in place of a user. A test lists
 * the windows it expects; ui::MsgBox and ui::showModal then take their answers from the innermost
 * living script, in order, and each window shown is recorded. A window that does not match, or
 * that no script expects, is reported to a failure handler, and the call still returns instead of
 * waiting. Tests of such failures swap in a handler that collects the messages. The last group
 * goes past the script and presses keys in the real box.
 */
#include "platform/ui/modal.h"
#include "tests/support/ui_script_gtest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace {

// Collects script failures instead of failing the test, for the tests that
// check a failure is reported.
class CapturedFailures {
public:
    // The handler is shared by the whole program and holds a pointer to this object, so the
    // destructor has to replace it before the object is gone. The tests declare this ahead of
    // their Script, which makes it outlive the script.
    CapturedFailures() {
        ui::setScriptFailureHandler([this](const QString& message) { messages.push_back(message); });
    }
    ~CapturedFailures() { ui::testing::installGtestFailureHandler(); }
    std::vector<QString> messages;
};

TEST(Script, AnswersBoxesInOrderAndRecordsThem) {
    // The second entry names no answer, so its box returns the default, vbOK.
    ui::Script boxes{{"Save the notes?", ui::vbYesNo + ui::vbQuestion, "Notes", ui::vbNo},
                     {"Saved.", ui::vbInformation, "Notification"}};
    EXPECT_EQ(ui::MsgBox("Save the notes?", ui::vbYesNo + ui::vbQuestion, "Notes"), ui::vbNo);
    EXPECT_FALSE(boxes.allShown());
    EXPECT_EQ(ui::MsgBox("Saved.", ui::vbInformation, "Notification"), ui::vbOK);
    EXPECT_TRUE(boxes.allShown());
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].prompt, "Save the notes?");
    EXPECT_EQ(boxes.shown()[0].style, ui::vbYesNo + ui::vbQuestion);
    EXPECT_EQ(boxes.shown()[0].title, "Notes");
    EXPECT_EQ(boxes.shown()[0].answer, ui::vbNo);
}

// The second button of a Yes/No box is No, so an entry without an answer gives vbNo here, not
// vbYes.
TEST(Script, UnscriptedAnswerIsTheDefaultButton) {
    ui::Script boxes{{"Delete?", ui::vbYesNo + ui::vbDefaultButton2, "Delete"}};
    EXPECT_EQ(ui::MsgBox("Delete?", ui::vbYesNo + ui::vbDefaultButton2, "Delete"), ui::vbNo);
}

// Neither the entry nor the call gives a title, and they match; the record holds the title as the
// user would see it.
TEST(Script, EmptyTitleShowsTheApplicationName) {
    ui::Script boxes{{"Done.", ui::vbOKOnly}};
    ui::MsgBox("Done.");
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(boxes.shown().at(0).title, QApplication::applicationName());
}

// The entry is what the script waits for; prompt, style and title are what the test then raises.
struct MismatchCase {
    const char* name;
    ui::Script::Entry expected;
    QString prompt;
    int style;
    QString title;
};

class ScriptMismatch : public ::testing::TestWithParam<MismatchCase> {};

TEST_P(ScriptMismatch, FailsAndAnswersTheDefault) {
    const MismatchCase& c = GetParam();
    CapturedFailures failures;
    ui::Script boxes{c.expected};
    // The default comes from the style of the box raised, not from the entry. For AnswerNotAButton
    // the scripted vbOK is no button of a Yes/No box, so vbYes comes back.
    EXPECT_EQ(ui::MsgBox(c.prompt, c.style, c.title), ui::msgbox::defaultAnswer(c.style));
    EXPECT_EQ(failures.messages.size(), 1u);
}

// The box cases each differ from their entry in one respect, and "Saved" against "Saved." shows
// that the text must match to the last character.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ScriptMismatch,
    ::testing::Values(
        MismatchCase{"Text", {"Saved", ui::vbInformation, "T", ui::vbOK}, "Saved.", ui::vbInformation, "T"},
        MismatchCase{"Icon", {"Saved.", ui::vbExclamation, "T", ui::vbOK}, "Saved.", ui::vbInformation, "T"},
        MismatchCase{"Buttons", {"Go?", ui::vbYesNo, "T", ui::vbYes}, "Go?", ui::vbYesNoCancel, "T"},
        MismatchCase{
            "Title", {"Saved.", ui::vbInformation, "Notice", ui::vbOK}, "Saved.", ui::vbInformation, "T"},
        MismatchCase{"AnswerNotAButton", {"Go?", ui::vbYesNo, "T", ui::vbOK}, "Go?", ui::vbYesNo, "T"},
        MismatchCase{"DialogExpected", ui::Script::dialog("frmX", [](QDialog&) { return 1; }), "Go?",
                     ui::vbOKOnly, "T"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Script, UnexpectedBoxFails) {
    CapturedFailures failures;
    ui::Script boxes;
    EXPECT_EQ(ui::MsgBox("Surprise", ui::vbOKCancel), ui::vbOK);
    EXPECT_EQ(failures.messages.size(), 1u);
    // The box is recorded even though no entry expected it.
    EXPECT_EQ(boxes.shown().size(), 1u);
}

// With no script alive a real box would hold up the test run for ever, so the call reports a
// failure and returns the first button, Yes.
TEST(Script, BoxWithNoScriptFailsInsteadOfWaiting) {
    CapturedFailures failures;
    EXPECT_EQ(ui::MsgBox("Nobody answers", ui::vbYesNo), ui::vbYes);
    EXPECT_EQ(failures.messages.size(), 1u);
}

// The inner script answers until its block ends, then the outer one takes over with its own entry
// still unused.
TEST(Script, InnerScriptAnswersWhileAlive) {
    ui::Script outer{{"Outer", ui::vbOKOnly}};
    {
        ui::Script inner{{"Inner", ui::vbOKOnly}};
        ui::MsgBox("Inner");
        EXPECT_TRUE(inner.allShown());
    }
    ui::MsgBox("Outer");
    EXPECT_TRUE(outer.allShown());
}

class frmPick : public QDialog {
public:
    frmPick() {
        // The script finds the dialog by this name. Without Q_OBJECT the meta-object calls the
        // class QDialog.
        setObjectName("frmPick");
        txtCode = new QLineEdit(this);
    }
    QLineEdit* txtCode;
};

// The dialog's entry is used up before its action runs, so the box raised inside the action meets
// the second entry. The record keeps that order too: the dialog is at index 0, although the box
// was answered before the dialog had its result.
TEST(Script, DialogActionSetsControlsAndGivesTheResult) {
    ui::Script boxes{ui::Script::dialog("frmPick",
                                        [](QDialog& d) {
                                            static_cast<frmPick&>(d).txtCode->setText("A01");
                                            ui::MsgBox("Picked.");  // a box the dialog raises comes after it
                                            return int(QDialog::Accepted);
                                        }),
                     {"Picked.", ui::vbOKOnly}};
    frmPick pick;
    EXPECT_EQ(ui::showModal(pick), QDialog::Accepted);
    EXPECT_EQ(pick.txtCode->text(), "A01");
    EXPECT_TRUE(boxes.allShown());
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].kind, ui::ShownWindow::Kind::Dialog);
    EXPECT_EQ(boxes.shown()[0].answer, QDialog::Accepted);
}

TEST(Script, DialogMatchesByClassNameToo) {
    ui::Script boxes{ui::Script::dialog("QDialog", [](QDialog&) { return int(QDialog::Rejected); })};
    // It has no object name, so the class name is all the script can match.
    QDialog plain;
    EXPECT_EQ(ui::showModal(plain), QDialog::Rejected);
    EXPECT_TRUE(boxes.allShown());
}

// The scripted action would return Accepted; Rejected shows that its result is not used for a
// dialog of another name.
TEST(Script, WrongDialogFailsAndIsRejected) {
    CapturedFailures failures;
    ui::Script boxes{ui::Script::dialog("frmOther", [](QDialog&) { return int(QDialog::Accepted); })};
    frmPick pick;
    EXPECT_EQ(ui::showModal(pick), QDialog::Rejected);
    EXPECT_EQ(failures.messages.size(), 1u);
}

// The real box: keys pressed while its own event loop runs.
struct RealBoxCase {
    const char* name;
    int style;
    int key;
    int answer;
};

class RealBox : public ::testing::TestWithParam<RealBoxCase> {};

TEST_P(RealBox, KeysGiveVbAnswers) {
    const RealBoxCase& c = GetParam();
    bool timerFired = false;
    // showBox blocks in its own event loop, so the key press is queued beforehand and runs once
    // that loop turns. A failed ASSERT in here leaves just the lambda.
    QTimer::singleShot(0, [&] {
        timerFired = true;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isModal());
        // The key goes to the focused button if there is one, otherwise to the box itself.
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    });
    EXPECT_EQ(ui::msgbox::showBox("Continue?", c.style, "Test"), c.answer);
    // Shows that an event loop really ran, so the answer did not come from a call that returned at
    // once.
    EXPECT_TRUE(timerFired);
}

// Enter takes the default button: with vbDefaultButton3 on Yes, No, Cancel that is Cancel. Escape
// gives Cancel where the box has one, and No on a plain Yes/No box.
INSTANTIATE_TEST_SUITE_P(
    Keys, RealBox,
    ::testing::Values(
        RealBoxCase{"EnterOk", ui::vbOKOnly, Qt::Key_Return, ui::vbOK},
        RealBoxCase{"EnterDefault2", ui::vbYesNo + ui::vbDefaultButton2, Qt::Key_Return, ui::vbNo},
        RealBoxCase{"EnterDefault3", ui::vbYesNoCancel + ui::vbDefaultButton3, Qt::Key_Return, ui::vbCancel},
        RealBoxCase{"EscapeCancel", ui::vbYesNoCancel, Qt::Key_Escape, ui::vbCancel},
        RealBoxCase{"EscapeNo", ui::vbYesNo, Qt::Key_Escape, ui::vbNo},
        RealBoxCase{"EscapeRetryCancel", ui::vbRetryCancel, Qt::Key_Escape, ui::vbCancel}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
