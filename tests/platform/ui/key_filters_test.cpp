/*
 * Sends made-up key presses to line edits and checks what three keyboard filters let through:
 * letters turned to capitals, digits with an optional point, and text without apostrophes. Most
 * tests install a filter and then type through one shared helper, which hands the events straight
 * to the widget, so no window has to be shown or focused. Text put in by setText does not pass
 * through key events, which lets a test prepare a box first.
 */
#include "platform/ui/key_filters.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Letters get their real key code ('c' is Key_A + 2, Key_C), other characters get 0 and are known
// by the event's text alone. sendEvent returns after delivery, so the box can be read at once.
void type(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : 0,
                        Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

TEST(UpperCaseKeys, TypedLettersBecomeCapitals) {
    QLineEdit edit;
    ui::upperCaseKeys(&edit);
    type(&edit, "ab1c-d");
    EXPECT_EQ(edit.text(), "AB1C-D");
    edit.setText("code");  // only keys are filtered, as KeyPress was
    EXPECT_EQ(edit.text(), "code");
}

struct DigitsCase {
    const char* name;
    bool point;
    const char* typed;
    const char* expected;
};

class DigitsOnly : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(DigitsOnly, KeepsOnlyWhatIsAllowed) {
    QLineEdit edit;
    ui::digitsOnlyKeys(&edit, GetParam().point);
    type(&edit, GetParam().typed);
    EXPECT_EQ(edit.text(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, DigitsOnly,
                         ::testing::Values(DigitsCase{"Integer", false, "1a2.3", "123"},
                                           DigitsCase{"OnePoint", true, "1.2.3", "1.23"},
                                           DigitsCase{"NoSigns", true, "-5 ", "5"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DigitsOnly, BackspaceStillEdits) {
    QLineEdit edit;
    ui::digitsOnlyKeys(&edit);
    edit.setText("12");
    edit.end(false);
    // Backspace carries the text "\b", which is no digit, yet it must get through.
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QApplication::sendEvent(&edit, &backspace);
    EXPECT_EQ(edit.text(), "1");
}

// The box already holds a point, but the selection covers it, so the typed one replaces it and
// there is still just one.
TEST(DigitsOnly, APointInsideTheSelectionMayBeRetyped) {
    QLineEdit edit;
    ui::digitsOnlyKeys(&edit, true);
    edit.setText("1.5");
    edit.selectAll();
    type(&edit, ".");
    EXPECT_EQ(edit.text(), ".");
}

TEST(DropApostropheKeys, CoversChildrenAddedLaterButNotOtherWindows) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* early = new QLineEdit;
    layout->addWidget(early);
    ui::dropApostropheKeys(&window);
    auto* late = new QLineEdit;
    layout->addWidget(late);
    // With no parent this box is a window of its own, outside the filtered one.
    QLineEdit elsewhere;

    for (QLineEdit* edit : {early, late, &elsewhere}) type(edit, "O'Neil");
    EXPECT_EQ(early->text(), "ONeil");
    EXPECT_EQ(late->text(), "ONeil");
    EXPECT_EQ(elsewhere.text(), "O'Neil");
}

}  // namespace
