// The quantities a nurse may type or paste into a quantity box, run through
// every window that takes one: what the box holds once the keys were
// filtered, and what the window makes of the text, pasted and typed.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <vector>

namespace quantity_cases {

// What a window does with a quantity: refuse it with its own words when its
// leading number is not above zero (or nothing is typed), refuse it as no
// number the columns hold, or take it (the number it posts).
inline const char* const kNotANumber = "!number";
inline const char* const kNotAboveZero = "!zero";

struct Case {
    const char* input;
    const char* pasted;       // the outcome of the input pasted whole
    const char* typedBox;     // what a quantity box holds after typing it: digits, point and slash pass
    const char* afterTyping;  // the outcome of that text
};

// Through the charge windows' grids (late charges, the assessments): the
// amount at a unit price of a few hundred is within money for each number taken.
inline const std::vector<Case>& GridCases() {
    static const std::vector<Case> cases{
        {"1e3", kNotANumber, "13", "13"},
        {"1/2", kNotANumber, "1/2", kNotANumber},
        {"3/0", kNotANumber, "3/0", kNotANumber},
        {"1..5", kNotANumber, "1..5", kNotANumber},
        {"1,000", kNotANumber, "1000", "1000"},
        {"2abc", kNotANumber, "2", "2"},
        {"-2", kNotAboveZero, "2", "2"},
        {"0x10", kNotAboveZero, "010", "10"},
        {" 2 ", "2", "2", "2"},
        {"2.5", "2.5", "2.5", "2.5"},
        {"0", kNotAboveZero, "0", kNotAboveZero},
        {"99999999999", kNotANumber, "99999999999", kNotANumber},
        {"9999999999.99", "9999999999.99", "9999999999.99", "9999999999.99"},
        {"1.234", kNotANumber, "1.234", kNotANumber},
        {"", kNotAboveZero, "", kNotAboveZero},
    };
    return cases;
}

inline bool Refused(const char* outcome) {
    return outcome[0] == '!';
}

// The whole box replaced by the clipboard's text, as Ctrl+V over a selection does.
inline void Paste(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->selectAll();
    box->paste();
}

// The box emptied with Backspace, then the text typed key by key.
inline void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// The input pasted on a fresh line, then typed on another: startLine() puts
// the box on a line's quantity, enter(pasted) enters the box and checks it.
template <class StartLine, class Enter>
void PasteThenType(QLineEdit* box, const char* input, StartLine startLine, Enter enter) {
    {
        SCOPED_TRACE("pasted");
        startLine();
        Paste(box, QString::fromLatin1(input));
        enter(true);
    }
    {
        SCOPED_TRACE("typed");
        startLine();
        Type(box, QString::fromLatin1(input));
        enter(false);
    }
}

}  // namespace quantity_cases
