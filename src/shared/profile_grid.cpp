#include "profile_grid.h"

#include "hospital_query.h"
#include "platform/ui/check_list.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"

namespace {

enum ProfileColumn { kExamID = 1, kExamName = 2, kProfileID = 3, kProfileName = 4 };
// The chart's orders grid keeps the laboratory list line that produced a row.
constexpr int kChartCodeColumn = 2;
constexpr int kListText = 10;
constexpr int kListIndex = 11;

bool isEmpty(const ui::FlexGrid& grid) {
    return grid.Rows() == 2 && grid.TextMatrix(1, 1).isEmpty();
}

bool holdsLoneRow(const ui::FlexGrid& grid) {
    return grid.Rows() == 2 && !grid.TextMatrix(1, 1).isEmpty();
}

void blankRow1(ui::FlexGrid& grid, int lastColumn) {
    for (int col = 1; col <= qMin(lastColumn, grid.Cols() - 1); ++col) grid.setTextMatrix(1, col, QString());
}

QString cell(const ui::FlexGrid& grid, int row, int col) {
    return ui::Trim(grid.TextMatrix(row, col));
}

void tellIncluded(const QString& opening, const ui::FlexGrid& profileGrid, int row, const QString& middle) {
    ui::MsgBox(opening + cell(profileGrid, row, kExamName) + middle + cell(profileGrid, row, kProfileName) +
                   QLatin1Char(')'),
               ui::vbExclamation, QStringLiteral("Message"));
}

// The stored index goes stale once an earlier line was taken out and added
// back at the list's end, so the line is found by its text when the index
// points elsewhere.
int listLineOf(const ui::CheckList& list, int storedIndex, const QString& text) {
    if (storedIndex >= 0 && storedIndex < list.ListCount() && list.List(storedIndex) == text)
        return storedIndex;
    for (int line = 0; line < list.ListCount(); ++line)
        if (list.List(line) == text) return line;
    if (storedIndex < 0 || storedIndex >= list.ListCount())
        throw ui::VbError(381, QStringLiteral("Invalid property array index"));
    return storedIndex;
}

void untickListLine(ui::CheckList& list, const ui::FlexGrid& orderGrid, int row) {
    const QString text = orderGrid.TextMatrix(row, kListText);
    list.RemoveItem(listLineOf(list, ui::CInt(orderGrid.TextMatrix(row, kListIndex)), text));
    list.AddItem(text);  // the sorted list puts it back in its place, unticked
    list.Refresh();
}

// Removes the first order row that is a member; False when none is left.
bool removeOneMember(const ui::FlexGrid& profileGrid, ui::FlexGrid& orderGrid, int column,
                     ui::CheckList* lstListLaboratory) {
    for (int row = 1; row < orderGrid.Rows(); ++row) {
        for (int member = 1; member < profileGrid.Rows(); ++member) {
            if (isEmpty(orderGrid)) continue;
            if (cell(profileGrid, member, kExamID) != cell(orderGrid, row, column)) continue;
            if (column == kChartCodeColumn && lstListLaboratory != nullptr &&
                !orderGrid.TextMatrix(row, kListIndex).isEmpty())
                untickListLine(*lstListLaboratory, orderGrid, row);
            if (holdsLoneRow(orderGrid)) {
                blankRow1(orderGrid, orderGrid.Cols() > 12 ? 15 : 11);
                continue;
            }
            orderGrid.RemoveItem(row);
            return true;
        }
    }
    return false;
}

// Removes the first member row of the profile; False when none is left.
bool removeOneProfileRow(const QString& profileID, ui::FlexGrid& profileGrid) {
    for (int row = 1; row < profileGrid.Rows(); ++row) {
        if (isEmpty(profileGrid)) continue;
        if (cell(profileGrid, row, kProfileID) != ui::Trim(profileID)) continue;
        if (holdsLoneRow(profileGrid)) {
            blankRow1(profileGrid, kProfileName);
            continue;
        }
        profileGrid.RemoveItem(row);
        return true;
    }
    return false;
}

}  // namespace

bool Load_ProfileList(const QString& examID, ui::FlexGrid& profileGrid) {
    db::Recordset members = hospital_query::Ask(
        hospital_query::Call(QStringLiteral("STATION..sp_Nurse_Get_ProfileList"), {ui::Trim(examID)}));
    const bool isProfile = !members.eof();
    for (; !members.eof(); members.moveNext()) {
        int row = 1;
        if (profileGrid.Rows() < 2 || !profileGrid.TextMatrix(1, 1).isEmpty()) {
            profileGrid.setRows(profileGrid.Rows() + 1);
            row = profileGrid.Rows() - 1;
        }
        profileGrid.setTextMatrix(row, kExamID, members[QStringLiteral("ExamID")].toString());
        profileGrid.setTextMatrix(row, kExamName, members[QStringLiteral("ExamName")].toString());
        profileGrid.setTextMatrix(row, kProfileID, members[QStringLiteral("ProfileID")].toString());
        profileGrid.setTextMatrix(row, kProfileName, members[QStringLiteral("ProfileName")].toString());
    }
    return isProfile;
}

bool Check_OrderInProfile(const ui::FlexGrid& profileGrid, const ui::FlexGrid& orderGrid, int column) {
    for (int row = 1; row < orderGrid.Rows(); ++row) {
        for (int member = 1; member < profileGrid.Rows(); ++member) {
            if (cell(profileGrid, member, kExamID) != cell(orderGrid, row, column)) continue;
            tellIncluded(QStringLiteral("The Exam "), profileGrid, member,
                         QStringLiteral(" in the ORDER LIST is included in this Profile("));
            return true;
        }
    }
    return false;
}

void RemoveProfileExams(const ui::FlexGrid& profileGrid, ui::FlexGrid& orderGrid, int column,
                        ui::CheckList* lstListLaboratory) {
    // Each removal shifts the rows below it, so the scan starts again from the top.
    while (removeOneMember(profileGrid, orderGrid, column, lstListLaboratory)) {
    }
}

bool Check_ExamInProfile(const QString& examID, const ui::FlexGrid& profileGrid) {
    for (int member = 1; member < profileGrid.Rows(); ++member) {
        // The id is compared as the caller has it: trailing blanks do not match.
        if (examID != cell(profileGrid, member, kExamID)) continue;
        tellIncluded(QStringLiteral("This Exam "), profileGrid, member,
                     QStringLiteral(" is included in this Profile("));
        return true;
    }
    return false;
}

void RemoveProfileRows(const QString& profileID, ui::FlexGrid& profileGrid) {
    while (removeOneProfileRow(profileID, profileGrid)) {
    }
}
