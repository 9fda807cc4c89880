// Free text keeps no control character, and the words on either side of one
// stay apart: the words pasted are the words kept.
#include "platform/ui/free_text.h"

#include <gtest/gtest.h>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>

namespace {

const QString kNul(QChar(0));

struct Case {
    const char* what;
    QString input;
    QString oneLine;
    QString severalLines;
};

const Case kCases[] = {
    {"a NUL", "PT" + kNul + " RESTING", "PT RESTING", "PT RESTING"},
    {"a NUL inside a word", "fasting" + kNul + "end", "fastingend", "fastingend"},
    {"SOH, ESC and a Tab", "BP 120/80\x01\x1B[2J\tOK", "BP 120/80[2J OK", "BP 120/80[2J OK"},
    {"a Tab", "NPO\t4 HRS", "NPO 4 HRS", "NPO 4 HRS"},
    {"CR LF and LF", "IVF\r\nINFUSING\nWELL", "IVF INFUSING WELL", "IVF\nINFUSING\nWELL"},
    {"a CR alone", "A\rB", "A B", "A\nB"},
    {"two line breaks", "A\r\n\r\nB", "A  B", "A\n\nB"},
    {"a vertical tab and a form feed", "A\vB\fC", "A B C", "A B C"},
    {"DEL and a C1 control", "A\x7f" + QString(QChar(0x9b)) + "B", "AB", "AB"},
    {"a Unicode line separator", "A" + QString(QChar(0x2028)) + "B", "A B", "A\nB"},
    {"plain text", "PT RESTING, ÑIÑO 😀", "PT RESTING, ÑIÑO 😀", "PT RESTING, ÑIÑO 😀"},
};

}  // namespace

TEST(FreeText, KeepsTheWordsApartAndNoControlCharacter) {
    for (const Case& c : kCases) {
        EXPECT_EQ(ui::oneLineText(c.input), c.oneLine) << c.what;
        EXPECT_EQ(ui::severalLineText(c.input), c.severalLines) << c.what;
    }
}

// The same through the boxes, pasted or set by code (loaded from the
// database), with a column limit and without one.
TEST(FreeText, EveryBoxKeepsTheRule) {
    enum How { Paste, SetByCode };
    for (const Case& c : kCases)
        for (const How how : {Paste, SetByCode})
            for (const int limit : {0, 60}) {
                QLineEdit line;
                QPlainTextEdit several;
                QTextEdit rich;
                if (limit == 0) {
                    ui::freeText(&line);
                    ui::freeText(&several);
                } else {
                    ui::limitLength(&line, limit);
                    ui::limitLength(&several, limit);
                }
                ui::freeText(&rich);
                if (how == Paste) {
                    line.insert(c.input);
                    several.insertPlainText(c.input);
                    rich.insertPlainText(c.input);
                } else {
                    line.setText(c.input);
                    several.setPlainText(c.input);
                    rich.setPlainText(c.input);
                }
                const std::string where = std::string(c.what) +
                                          (how == Paste ? ", pasted" : ", set by code") +
                                          (limit == 0 ? ", no limit" : ", a limit");
                EXPECT_EQ(line.text(), c.oneLine) << where;
                EXPECT_EQ(several.toPlainText(), c.severalLines) << where;
                EXPECT_EQ(rich.toPlainText(), c.severalLines) << where;
            }
}

// Text already in the box when the rule comes is held to it; the caret stays
// after what was pasted, and the limit counts what is kept.
TEST(FreeText, HoldsWhatWasThereAndCountsWhatIsKept) {
    QLineEdit line(QStringLiteral("A\r\nB"));
    QPlainTextEdit several(QStringLiteral("A\tB\r\nC"));
    ui::freeText(&line);
    ui::freeText(&several);
    EXPECT_EQ(line.text(), "A B");
    EXPECT_EQ(several.toPlainText(), "A B\nC");

    QLineEdit limited;
    ui::limitLength(&limited, 5);
    limited.setText(QStringLiteral("AD"));
    limited.setCursorPosition(1);
    limited.insert("B" + kNul + "C\tEF");
    EXPECT_EQ(limited.text(), "ABC D");
    EXPECT_EQ(limited.cursorPosition(), 4);
}

// A window's boxes all take the rule at once; a line box's own maxLength
// stays its limit; a box with a validator of its own holds a number and is
// left to it; a locked rich box (a result shown) is left as laid out.
TEST(FreeText, AWindowsBoxesTakeTheRuleTogether) {
    QWidget window;
    auto* name = new QLineEdit(&window);
    auto* code = new QLineEdit(&window);
    code->setMaxLength(4);
    auto* quantity = new QLineEdit(&window);
    quantity->setValidator(new QDoubleValidator(quantity));
    auto* note = new QPlainTextEdit(&window);
    auto* result = new QTextEdit(&window);
    result->setReadOnly(true);
    ui::freeTextBoxes(&window);
    ui::freeTextBoxes(&window);  // twice is once

    name->insert(QStringLiteral("DELA\tCRUZ"));
    code->insert(QStringLiteral("AB\tCDEF"));
    note->insertPlainText(QStringLiteral("BP\x01 120\r\nOK"));
    result->setPlainText(QStringLiteral("HB\t120"));
    EXPECT_EQ(name->text(), "DELA CRUZ");
    EXPECT_EQ(code->text(), "AB C");
    EXPECT_EQ(note->toPlainText(), "BP 120\nOK");
    EXPECT_NE(dynamic_cast<const QDoubleValidator*>(quantity->validator()), nullptr);
    EXPECT_EQ(result->toPlainText(), "HB\t120");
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
