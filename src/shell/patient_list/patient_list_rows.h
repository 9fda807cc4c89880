// How the patient list lays out and colours its grid, apart from the window
// so the rules can be tested on a bare grid.
#pragma once

#include <QColor>
#include <QString>

namespace ui {
class FlexGrid;
}

namespace patient_list {

// Grid columns the list reads, by position in the station's list.
enum Column { kHospNum = 1, kIdNum = 2, kName = 3, kBillingDate = 6, kCashBasis = 7, kCashBasisNote = 8 };

inline const QColor kEvenRowBack{197, 226, 254};
inline const QColor kBilledText{0, 0, 255};
inline const QColor kCashBasisText{255, 0, 0};

// Cleared to a heading row and one blank row, 9 columns with their widths.
void LayOut(ui::FlexGrid& grid);
// Stripes the rows; billed patients blue (their cash-basis flag then reads
// "0"), cash-basis patients red, the rest in the window-text colour.
void ColourRows(ui::FlexGrid& grid);
// The flag column holds the number 1.
bool IsCashBasis(const QString& flag);
// The note as shown: trimmed, its last character (a separator) dropped.
QString CashBasisNote(const QString& note);
// "3  out of  40"
QString RecordLabel(int row, int patients);

}  // namespace patient_list
