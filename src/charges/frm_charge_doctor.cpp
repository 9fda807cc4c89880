// The doctor's fee line of frmCharge: the doctor is searched, and the line
// takes the doctor's rate for the patient's class or the fee the nurse picks
// from the doctor's list; the amount column's typed total.
#include "amount_rules.h"
#include "charge_line_entry.h"
#include "charge_rules.h"
#include "frm_charge.h"
#include "frm_doctors_fee.h"

#include "platform/inhouse/search_objects.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/charge_lookups.h"
#include "shared/globals.h"
#include "shared/settings.h"

#include <QLineEdit>

using charges::plainNumber;

bool frmCharge::lookUpDoctorFee(int row) {
    if (!charges::StartDoctorLine(entry(), row)) return false;
    const QString code = cell(row, kItem);
    if (!Check_DoctorHasRate(ui::Trim(code)) && IsShowAmount) {
        setCell(row, kUnitPrice, charges::DoctorClassRate(code, txtId->text(), txtRoom->text()));
    } else if (const auto fee = pickDoctorFee(row)) {
        setCell(row, kUnitPrice, *fee);
    } else {
        return false;
    }
    setCell(row, kAmount, cell(row, kUnitPrice));
    setCell(row, kListPrice, cell(row, kUnitPrice));
    return acceptPrice(row);
}

std::optional<QString> frmCharge::pickDoctorFee(int row) {
    return charges::PickDoctorFee(entry(), row);
}

// Reached with the box shown by F3 while the grid's current cell is an amount.
// Oxygen is priced by its readings: its amount is not typed over.
bool frmCharge::enterAmount(int row) {
    if (charges::isOxygenLine(cell(row, kDepartment))) return true;
    return charges::EnterTypedAmount(
        entry(), row, QStringLiteral("Total Amount should be greater than or equal to QTY * Unit Price."));
}
