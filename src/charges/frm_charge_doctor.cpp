// The doctor's fee line of frmCharge: the doctor is searched, and the line
// takes the doctor's rate for the patient's class or the fee the nurse picks
// from the doctor's list; the amount column's typed total.
#include "amount_rules.h"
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
    if (!CodeSearch->SearchListing(entry().box().text, 1, inhouse::WhenNothingBegins::OpenWindow))
        return false;
    const inhouse::CodeSearchDoctor doctor = CodeSearch->DoctorRecord;
    entry().setBoxText(doctor.ResultCode);
    setCell(row, kItem, doctor.ResultCode);
    setCell(row, kDescription, ui::Trim(doctor.Lastname) + QStringLiteral(" ,") + ui::Trim(doctor.FirstName));
    setCell(row, kQuantity, QStringLiteral("1"));
    if (!Check_DoctorHasRate(ui::Trim(doctor.ResultCode)) && IsShowAmount) {
        const QString idNum = ui::Trim(txtId->text());
        const QString rateClass =
            idNum.endsWith(QLatin1Char('B')) ? Get_OPDRateType(idNum) : Get_RoomClass(txtRoom->text());
        setCell(row, kUnitPrice, plainNumber(Get_DoctorRate(doctor.ResultCode, rateClass)));
    } else if (const auto fee = pickDoctorFee(row)) {
        setCell(row, kUnitPrice, *fee);
    } else {
        return false;
    }
    setCell(row, kAmount, cell(row, kUnitPrice));
    setCell(row, kListPrice, cell(row, kUnitPrice));
    return acceptPrice(row);
}

// The fee the nurse picks from the doctor's list; nullopt (the line cleared)
// when the doctor has none or she leaves the list with Escape.
std::optional<QString> frmCharge::pickDoctorFee(int row) {
    frmDoctorsFee::DoctorCode = entry().box().text;
    frmDoctorsFee::DoctorName = cell(row, kDescription);
    if (!frmDoctorsFee::SearchRecord()) {
        ui::MsgBox(QStringLiteral("No Record(s) found in the Doctor's Fee table! \r\nPlease contact EDP for "
                                  "further assistance."),
                   ui::vbCritical, QStringLiteral("Message"));
        clearLine(row);
        return std::nullopt;
    }
    ui::showModal(*ui::forms().get<frmDoctorsFee>());
    if (!frmDoctorsFee::FeePicked) {
        clearLine(row);
        return std::nullopt;
    }
    return frmDoctorsFee::SelectedDoctorFeeText();
}

// Reached with the box shown by F3 while the grid's current cell is an amount.
// Oxygen is priced by its readings: its amount is not typed over.
bool frmCharge::enterAmount(int row) {
    if (charges::isOxygenLine(cell(row, kDepartment))) return true;
    const auto outcome =
        charges::typedAmount(entry().box().text, cell(row, kQuantity), cell(row, kUnitPrice));
    if (const auto* refused = std::get_if<charges::AmountRefusal>(&outcome)) {
        ui::MsgBox(refused->refusal.message, refused->refusal.style, refused->refusal.title);
        if (refused->amount) {
            entry().setBoxText(*refused->amount);
            setCell(row, kAmount, *refused->amount);
        }
        return false;
    }
    const auto& accepted = std::get<charges::TypedAmount>(outcome);
    setCell(row, kAmount, accepted.amount);
    if (accepted.unitPrice) setCell(row, kUnitPrice, *accepted.unitPrice);
    return true;
}
