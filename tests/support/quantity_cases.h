// The quantities a nurse may type or paste into a quantity box, run through
// every window that takes one: what the box holds once the keys were
// filtered, and what the window makes of the text, pasted and typed.
#pragma once

#include "ui_script_gtest.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <functional>
#include <optional>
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

// Every case of the grid table, pasted then typed: expect(box, outcome)
// checks what the box shows and what the window makes of it.
template <class StartLine, class Expect>
void RunGridCases(QLineEdit* box, StartLine startLine, Expect expect) {
    for (const Case& c : GridCases()) {
        SCOPED_TRACE(c.input);
        PasteThenType(box, c.input, startLine, [&](bool pasted) {
            pasted ? expect(QString::fromLatin1(c.input), c.pasted)
                   : expect(QString::fromLatin1(c.typedBox), c.afterTyping);
        });
    }
}

// ---- A quantity left in the box: Save clicked without Enter ----------------

// A window's line, its box and its Save button, as the table below drives them.
struct PendingEntryWindow {
    QLineEdit* box = nullptr;
    QAbstractButton* save = nullptr;
    int price = 0;                                          // the line's unit price
    std::function<void()> startLine;                        // a priced line of 1, the box on its quantity
    std::function<ui::Script::Entry(const char*)> refusal;  // the window's words for a refused outcome
    std::function<void(ui::Script&)> saveBoxes;             // what a save asks on the way
    std::function<int()> lines;                             // the lines written
    std::function<QString(const char*)> written;            // a column of the line written
    // The walk-in's line has no amount until its quantity is entered: the
    // save's words when nothing was entered.
    std::optional<ui::Script::Entry> blankSave;
};

// The box shows what the cell holds: the line stands as it was.
inline const char* const kAsTheCell = "=";

struct PendingCase {
    const char* input;
    bool pasted;
    const char* outcome;  // the quantity posted, or the refusal
};

// Over a line whose quantity cell holds 1.
inline const std::vector<PendingCase>& PendingCases() {
    static const std::vector<PendingCase> cases{
        {"5", false, "5"},           {"2.5", true, "2.5"},        {"1e3", false, "13"},
        {"1", false, kAsTheCell},    {"0", false, kNotAboveZero}, {"-2", true, kNotAboveZero},
        {"1/2", false, kNotANumber}, {"", false, kNotAboveZero},
    };
    return cases;
}

// The quantity is typed or pasted and the nurse clicks Save without Enter:
// the line posts what the box shows, or the box's refusal is told and
// nothing is written.
inline void ExpectSaveTakesWhatTheBoxShows(const PendingEntryWindow& window) {
    for (const PendingCase& c : PendingCases()) {
        SCOPED_TRACE(c.input);
        SCOPED_TRACE(c.pasted ? "pasted" : "typed");
        window.startLine();
        const QString input = QString::fromLatin1(c.input);
        c.pasted ? Paste(window.box, input) : Type(window.box, input);
        const bool unchanged = c.outcome == kAsTheCell;
        const bool refused = Refused(c.outcome) || (unchanged && window.blankSave);
        ui::Script boxes;
        if (refused)
            boxes.expect(unchanged ? *window.blankSave : window.refusal(c.outcome));
        else
            window.saveBoxes(boxes);
        QTest::mouseClick(window.save, Qt::LeftButton);
        EXPECT_TRUE(boxes.allShown());
        if (refused) {
            EXPECT_EQ(window.lines(), 0);
            continue;
        }
        ASSERT_EQ(window.lines(), 1);
        const double quantity = unchanged ? 1 : QString::fromLatin1(c.outcome).toDouble();
        EXPECT_EQ(window.written("Quantity").toDouble(), quantity);
        EXPECT_EQ(window.written("Amount").toDouble(), quantity * window.price);
    }
}

}  // namespace quantity_cases
