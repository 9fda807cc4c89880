// The hidden profile grid beside an order grid: the member exams of every
// laboratory profile in the order (columns 1 ExamID, 2 ExamName, 3 ProfileID,
// 4 ProfileName), so that a profile and its own members are never ordered
// together. A grid of two rows whose cell (1, 1) is "" is empty; one whose
// cell is not "" holds a lone row, which is blanked instead of removed.
#pragma once

#include <QString>

namespace ui {
class CheckList;
class FlexGrid;
}  // namespace ui

// Appends the exam's members when it is a profile; False (grid untouched) otherwise.
bool Load_ProfileList(const QString& examID, ui::FlexGrid& profileGrid);
// True (after naming the exam) when an exam of the order grid is a member in the profile grid.
bool Check_OrderInProfile(const ui::FlexGrid& profileGrid, const ui::FlexGrid& orderGrid, int column);
// Takes every member exam out of the order grid. For the chart's orders grid
// (column 2) the exam's line in the chart's laboratory list is put back
// unticked; pass that list, or nullptr for a grid without one.
void RemoveProfileExams(const ui::FlexGrid& profileGrid, ui::FlexGrid& orderGrid, int column,
                        ui::CheckList* lstListLaboratory);
// True (after naming the profile) when the exam is already ordered inside a profile.
bool Check_ExamInProfile(const QString& examID, const ui::FlexGrid& profileGrid);
// Drops the member rows of a profile taken out of the order.
void RemoveProfileRows(const QString& profileID, ui::FlexGrid& profileGrid);
