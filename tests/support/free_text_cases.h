// What a nurse pastes into free text with control characters in it (from a
// mail, a spreadsheet, another program), and what is stored of it: the same
// words, a Tab or a line break between them kept apart by a blank in a
// one-line box or cell, a several-line box keeping its line breaks.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <vector>

struct FreeTextCase {
    const char* what;
    QString pasted;
    QString oneLine;       // stored from a one-line box or a grid cell
    QString severalLines;  // stored from a several-line box
};

// Short enough for the narrowest column they are tried on (30).
inline const std::vector<FreeTextCase>& FreeTextCases() {
    static const std::vector<FreeTextCase> cases{
        {"a NUL", "AFTER" + QString(QChar(0)) + " MEALS", "AFTER MEALS", "AFTER MEALS"},
        {"SOH, ESC and a Tab", "BP 120/80\x01\x1B[2J\tOK", "BP 120/80[2J OK", "BP 120/80[2J OK"},
        {"a Tab", "NPO\t4 HRS", "NPO 4 HRS", "NPO 4 HRS"},
        {"CR LF and LF", "IVF\r\nINFUSING\nWELL", "IVF INFUSING WELL", "IVF\nINFUSING\nWELL"},
        {"LF", "WATCH\nVS", "WATCH VS", "WATCH\nVS"},
    };
    return cases;
}

// The text pasted over what the box holds, as Ctrl+V does.
inline void PasteOver(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->selectAll();
    box->paste();
}

inline void PasteOver(QPlainTextEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->selectAll();
    box->paste();
}
