// The kinds of code the code search object lists: where each kind's codes
// live, the names its record reads them by, and how its window shows them.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace ui {
class FlexGrid;
}

namespace inhouse {

inline constexpr int kDoctorListing = 1;
inline constexpr int kDietListing = 6;
inline constexpr int kStationListing = 10;
inline constexpr int kCTExamListing = 14;
inline constexpr int kDosageListing = 16;
inline constexpr int kHSExamListing = 17;
inline constexpr int kLabExamListing = 18;
inline constexpr int kNuclearExamListing = 20;
inline constexpr int kOtherRevenueListing = 21;
inline constexpr int kPTExamListing = 23;
inline constexpr int kRTSExamListing = 25;
inline constexpr int kUltrasoundListing = 27;
inline constexpr int kXrayExamListing = 29;

struct CodeSearchKind {
    int kind;
    QString windowName;  // the search window's objectName
    QString title;
    // "SELECT <code> AS ResultCode, ... FROM <table> ": the columns named as the record's fields.
    QString select;
    QString codeColumn;     // matched whole, or by its beginning
    QString nameColumn;     // matched by its beginning
    QString activeRows;     // the condition every listed row meets ("" for none)
    QString sectionColumn;  // limited to the department given, where the kind has one
    QString orderBy;
    QString formatString;                             // the window's column headings
    QVector<int> widths;                              // twips, column 0 first
    void (*dressRows)(ui::FlexGrid& grid) = nullptr;  // how listed rows are shown, where not as read
};

// Null for a kind the object does not list.
const CodeSearchKind* codeSearchKind(int kind);
// The ICD 10 diagnosis codes the diagnosis-code object looks up.
const CodeSearchKind& diagnosisCodes();
// The hospital's rooms the patient object's room search lists.
const CodeSearchKind& roomCodes();

// The statements of a search: the one row whose code is the text, and the
// rows whose code or name begins with it (every row for an empty text).
// `section` limits a kind with a section column; "" lists every section.
QString exactCodeSql(const CodeSearchKind& kind, const QString& code, const QString& section);
QString beginningWithSql(const CodeSearchKind& kind, const QString& text, const QString& section);

}  // namespace inhouse
