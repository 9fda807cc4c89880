/*
 * Checks the shared helpers for text and display: turning a null into a blank, padding and cutting
 * text to a column, setting a progress bar's range and adding formatted runs to a text box.
 * Padding and cutting are tested from tables of input and expected result. The others act on a
 * value or widget that the helper changes, so those tests read the changed object back after the
 * call.
 */
#include "shared/text_utilities.h"
#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>
#include <QProgressBar>
#include <QTextCursor>
#include <QTextEdit>

TEST(NullToSpace, ANullCountsAsFilledAndTheValueBecomesText) {
    db::Value null;
    // The helper rewrites its argument as well as returning the text, so each value is read again
    // after the call: the null now holds " ", and the number 12 is now of kind Text.
    EXPECT_EQ(NullToSpace(null), " ");
    EXPECT_EQ(null.toString(), " ");
    db::Value number(12);
    EXPECT_EQ(NullToSpace(number), "12");
    EXPECT_EQ(number.kind(), db::Kind::Text);
    EXPECT_EQ(number.toString(), "12");
    db::Value empty(QString(""));
    EXPECT_EQ(NullToSpace(empty), "");
}

// The trimmed length decides. "  AB " trims to two characters and is padded to five, while " ABCDE
// " already fills the width once trimmed and comes back with its outer blanks. Alignments other
// than 1 give an empty text.
TEST(PadTextRight, PadsTheTrimmedTextToTheWidthOrLeavesItAlone) {
    struct Case {
        const char* text;
        qint16 width, alignment;
        const char* result;
    } cases[] = {
        {"  AB ", 5, 1, "AB   "},
        {"ABCDE", 5, 1, "ABCDE"},
        {" ABCDE ", 5, 1, " ABCDE "},
        {"ABCDEFG", 5, 1, "ABCDEFG"},
        {"", 3, 1, "   "},
        {"AB", 5, 0, ""},
        {"AB", 5, 2, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PadTextRight(c.text, c.width, c.alignment), c.result) << c.text;
}

// Width counts UTF-16 units, but a cut may not split a character. "AB" with the clef at width 3
// would keep half a surrogate pair, so it stops at "AB".
TEST(CutToColumn, KeepsTheFirstCharactersThatFitAndNeverHalfACharacter) {
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");  // one character, two UTF-16 units
    const QString e = QStringLiteral("e") + QChar(0x0301);       // a letter and its combining accent
    struct Case {
        QString text;
        int width;
        QString cut;
    } cases[] = {
        {"ABCDE", 5, "ABCDE"}, {"ABCDEF", 5, "ABCDE"},  {"", 5, ""},
        {"ABC", 0, ""},        {"AB" + clef, 3, "AB"},  {"A" + clef + "B", 3, "A" + clef},
        {"AB" + e, 3, "AB"},   {"AB" + e, 4, "AB" + e},
    };
    for (const Case& c : cases) EXPECT_EQ(CutToColumn(c.text, c.width), c.cut) << c.text.toStdString();
}

TEST(SetProgressRange, CountsFromFirstToLastAndLastZeroKeepsTheRange) {
    QProgressBar bar;
    bar.setRange(5, 9);
    SetProgressRange(bar, 1, 0);
    EXPECT_EQ(bar.minimum(), 5);
    EXPECT_EQ(bar.maximum(), 9);
    // 1 to 25 is 25 steps, hence a bar from 0 to 25.
    SetProgressRange(bar, 1, 25);
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 25);
    // The span here is 65535, more than a signed 16-bit number holds.
    EXPECT_THROW(SetProgressRange(bar, -32768, 32767), ui::VbError);
}

TEST(AppendClinicalText, EachRunKeepsItsOwnFormatAtTheEnd) {
    QTextEdit box;
    AppendClinicalText(box, "A", 12, "Arial", Qt::red, true);
    AppendClinicalText(box, "B", 10, "Courier New", Qt::blue, false);
    EXPECT_EQ(box.toPlainText(), "AB");
    EXPECT_EQ(box.textCursor().position(), 2);
    QTextCursor cursor(box.document());
    cursor.setPosition(1);  // the format of the character before
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_EQ(cursor.charFormat().fontPointSize(), 12);
    cursor.setPosition(2);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(cursor.charFormat().fontFamilies().toStringList().value(0), "Courier New");
}

TEST(AppendClinicalText, PrependPutsTheTextBeforeTheSelection) {
    QTextEdit box;
    box.setPlainText("XY");
    QTextCursor cursor = box.textCursor();
    // Selects the "X". The new text must go in front of it and not replace it, as inserting at a
    // selection would.
    cursor.setPosition(0);
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    AppendClinicalText(box, "A", 10, "Arial", Qt::black, false, true);
    EXPECT_EQ(box.toPlainText(), "AXY");
}
