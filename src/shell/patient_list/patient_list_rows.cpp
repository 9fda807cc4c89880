#include "shell/patient_list/patient_list_rows.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"

namespace patient_list {

namespace {
const QString kFormat = QStringLiteral(
    "  |<Hospital #|<ADM. Num.|< Patient Name                    |<Admission Date     |<Discharged Date    "
    "|<Billing Date       ");
constexpr int kWidths[] = {1, 960, 960, 3840, 2160, 2160, 2160, 1, 1};
}  // namespace

void LayOut(ui::FlexGrid& grid) {
    ui::FlexGridModel::Batch batch(grid.grid());
    grid.setRows(2);  // before Clear, which then blanks two rows, not the last list
    grid.Clear();
    grid.setFixedCols(0);
    grid.setFixedRows(1);
    grid.setFormatString(kFormat);  // headings of the first seven; the two last are hidden
    grid.setCols(9);
    for (int col = 0; col < 9; ++col) grid.setColWidth(col, kWidths[col]);
    grid.clearData();
}

bool IsCashBasis(const QString& flag) {
    // The flag is nearly always one digit; VB's number parsing costs more than the list's colouring.
    if (flag.size() == 1 && flag[0] >= QLatin1Char('0') && flag[0] <= QLatin1Char('9'))
        return flag[0] == QLatin1Char('1');
    return ui::IsNumeric(flag) && ui::Val(flag) == 1;
}

void ColourRows(ui::FlexGrid& grid) {
    ui::FlexGridModel::Batch batch(grid.grid());
    const QColor windowText = ui::vbColor(ui::vbWindowText);
    const QColor white(255, 255, 255);
    for (int row = 1; row < grid.Rows(); ++row) {
        QColor text = windowText;
        if (!grid.TextMatrix(row, kBillingDate).trimmed().isEmpty()) {
            text = kBilledText;
            grid.setTextMatrix(row, kCashBasis, QStringLiteral("0"));
        } else if (IsCashBasis(grid.TextMatrix(row, kCashBasis))) {
            text = kCashBasisText;
        }
        grid.setCellColors(row, 1, grid.Cols() - 1, row % 2 == 1 ? white : kEvenRowBack, text);
    }
}

QString CashBasisNote(const QString& note) {
    const QString trimmed = note.trimmed();
    return trimmed.left(trimmed.size() - 1);
}

QString RecordLabel(int row, int patients) {
    return QStringLiteral("%1  out of  %2").arg(row).arg(patients);
}

}  // namespace patient_list
