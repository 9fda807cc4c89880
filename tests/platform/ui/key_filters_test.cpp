#include "platform/ui/key_filters.h"
#include "platform/ui/free_text.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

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
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QApplication::sendEvent(&edit, &backspace);
    EXPECT_EQ(edit.text(), "1");
}

TEST(DigitsOnly, APointInsideTheSelectionMayBeRetyped) {
    QLineEdit edit;
    ui::digitsOnlyKeys(&edit, true);
    edit.setText("1.5");
    edit.selectAll();
    type(&edit, ".");
    EXPECT_EQ(edit.text(), ".");
}

// Typed past the limit, pasted over it or set by code, a several-line box
// keeps at most its limit; a new limit replaces the old one.
TEST(LimitLength, ASeveralLineBoxHoldsNoMoreThanItsColumn) {
    QPlainTextEdit box;
    ui::limitLength(&box, 5);
    QTest::keyClicks(&box, "abcdefg");
    EXPECT_EQ(box.toPlainText(), "abcde");
    box.clear();
    QTest::keyClicks(&box, "ab");
    box.insertPlainText(QStringLiteral("123456"));  // a paste at the caret
    EXPECT_EQ(box.toPlainText(), "ab123");
    box.setPlainText(QStringLiteral("0123456789"));
    EXPECT_EQ(box.toPlainText(), "01234");
    ui::limitLength(&box, 3);
    EXPECT_EQ(box.toPlainText(), "012");
    ui::limitLength(&box, 8);
    box.setPlainText(QStringLiteral("0123456789"));
    EXPECT_EQ(box.toPlainText(), "01234567");
}

// A limited box cuts only between whole characters, a line box and a
// several-line box alike: an emoji goes in with both its halves or not at all,
// a letter with its accent (e and a combining acute) likewise, whether it is
// pasted, typed or set by code. What was in the box before stays.
TEST(LimitLength, CutsOnlyBetweenWholeCharacters) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x81");  // the same first unit
    const QString acute = QString(QChar(0x0301));
    const QString e = QStringLiteral("e") + acute;
    enum How { Paste, Type, SetByCode, ReplaceSelection };
    struct Case {
        const char* what;
        QString held;
        How how;
        QString input;
        QString result;
    } cases[] = {
        {"an emoji one unit over", "ABCD", Paste, emoji, "ABCD"},
        {"an emoji that fits", "ABC", Paste, emoji, "ABC" + emoji},
        {"an accented letter one unit over", "ABCD", Paste, e, "ABCD"},
        {"an accented letter that fits", "ABC", Paste, e, "ABC" + e},
        {"a paste kept to its last whole character", "", Paste, "AB" + emoji + "C" + e, "AB" + emoji + "C"},
        {"an emoji typed one unit over", "ABCD", Type, emoji, "ABCD"},
        {"an accent typed onto the last letter of a full box", "ABCDe", Type, acute, "ABCDe"},
        {"an accented letter typed that fits", "ABC", Type, e, "ABC" + e},
        {"set by code, an emoji at the limit", "", SetByCode, "ABCD" + emoji, "ABCD"},
        {"set by code, an accented letter at the limit", "", SetByCode, "ABCD" + e, "ABCD"},
        {"an emoji over an emoji", "AB" + emoji + "C", ReplaceSelection, smile + "D", "AB" + smile + "C"},
    };
    for (const Case& c : cases) {
        QLineEdit line;
        QPlainTextEdit several;
        ui::limitLength(&line, 5);
        ui::limitLength(&several, 5);
        line.setText(c.held);
        several.setPlainText(c.held);
        several.moveCursor(QTextCursor::End);
        switch (c.how) {
            case Paste:
                line.insert(c.input);
                several.insertPlainText(c.input);
                break;
            case Type:
                for (QWidget* box : {static_cast<QWidget*>(&line), static_cast<QWidget*>(&several)}) {
                    // A character typed comes as one key, its text whole (as an input method gives it).
                    for (qsizetype i = 0; i < c.input.size();) {
                        const qsizetype size = c.input.at(i).isHighSurrogate() ? 2 : 1;
                        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, c.input.mid(i, size));
                        QApplication::sendEvent(box, &press);
                        i += size;
                    }
                }
                break;
            case SetByCode:
                line.setText(c.input);
                several.setPlainText(c.input);
                break;
            case ReplaceSelection: {
                line.setSelection(2, 2);
                line.insert(c.input);
                QTextCursor cursor = several.textCursor();
                cursor.setPosition(2);
                cursor.setPosition(4, QTextCursor::KeepAnchor);
                several.setTextCursor(cursor);
                several.insertPlainText(c.input);
                break;
            }
        }
        EXPECT_EQ(line.text(), c.result) << "line box: " << c.what;
        EXPECT_EQ(several.toPlainText(), c.result) << "several-line box: " << c.what;
    }
}

TEST(DropApostropheKeys, CoversChildrenAddedLaterButNotOtherWindows) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* early = new QLineEdit;
    layout->addWidget(early);
    ui::dropApostropheKeys(&window);
    auto* late = new QLineEdit;
    layout->addWidget(late);
    QLineEdit elsewhere;

    for (QLineEdit* edit : {early, late, &elsewhere}) type(edit, "O'Neil");
    EXPECT_EQ(early->text(), "ONeil");
    EXPECT_EQ(late->text(), "ONeil");
    EXPECT_EQ(elsewhere.text(), "O'Neil");
}

}  // namespace
