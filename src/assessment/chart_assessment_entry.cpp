// The line entry's steps the cash assessment and the clinical departments'
// window share: a stock item of the department's location, a doctor priced
// as the station's charges price one, a service of the department, the PSI
// readings of an oxygen line, and a unit price or total typed over a line.
#include "assessment_rules.h"
#include "chart_assessment_form.h"

#include "charges/amount_rules.h"
#include "charges/frm_doctors_fee.h"
#include "charges/frm_psi_reading.h"
#include "charges/oxygen_rules.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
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

namespace assessment {

using charges::leadingNumber;
using charges::plainNumber;

void ChartAssessmentForm::discardLine(int row) {
    clearLine(row, cols_ - 1);
}

bool ChartAssessmentForm::lookUpDoctor(int row) {
    if (!CodeSearch->SearchListing(entry().box().text, 1)) return false;
    const inhouse::CodeSearchDoctor doctor = CodeSearch->DoctorRecord;
    entry().setBoxText(doctor.ResultCode);
    setCell(row, kItem, doctor.ResultCode);
    setCell(row, kDescription, ui::Trim(doctor.Lastname) + QStringLiteral(" ,") + ui::Trim(doctor.FirstName));
    setCell(row, kQuantity, QStringLiteral("1"));
    if (!Check_DoctorHasRate(ui::Trim(doctor.ResultCode)) && IsShowAmount) {
        const QString idNum = ui::Trim(txtId->text());
        const QString doctorClass =
            idNum.endsWith(QLatin1Char('B')) ? Get_OPDRateType(idNum) : Get_RoomClass(txtRoom->text());
        setCell(row, kUnitPrice, plainNumber(Get_DoctorRate(doctor.ResultCode, doctorClass)));
    } else {
        frmDoctorsFee::DoctorCode = entry().box().text;
        frmDoctorsFee::DoctorName = cell(row, kDescription);
        if (!frmDoctorsFee::SearchRecord()) {
            ui::MsgBox(
                QStringLiteral("No Record(s) found in the Doctor's Fee table. \r\nPlease contact EDP for "
                               "further assistance."),
                ui::vbCritical, QStringLiteral("Message"));
            discardLine(row);
            return false;
        }
        ui::showModal(*ui::forms().get<frmDoctorsFee>());
        // A list left without a pick charges no fee, not the one picked for an earlier line.
        if (!frmDoctorsFee::FeePicked) {
            discardLine(row);
            return false;
        }
        setCell(row, kUnitPrice, frmDoctorsFee::SelectedDoctorFeeText());
    }
    setCell(row, kAmount, cell(row, kUnitPrice));
    return true;
}

std::optional<db::Decimal> ChartAssessmentForm::takePsiReadings(int row, int computationType,
                                                                bool emptyQuantityWithoutReading) {
    ConsumedPSI = 0;
    setCell(row, kPsiFlag, QStringLiteral("1"));
    mshflexEntry->clearCells(row, kInitialPsi, kTank);
    frmPSIReading::Code = cell(row, kItem);
    frmPSIReading::Description = cell(row, kDescription);
    frmPSIReading::Grid = mshflexEntry;
    frmPSIReading::SelectedRow = qint16(row);
    ui::showModal(*ui::forms().get<frmPSIReading>());
    const charges::PsiLinePrice price = charges::psiLinePrice(
        computationType, ConsumedPSI,
        cell(row, kUnitPrice).trimmed().isEmpty() ? QStringLiteral("0") : cell(row, kUnitPrice));
    setCell(row, kAmount, price.amount);
    if (!price.readings) {
        // No reading was saved: one unit, and the line records no readings.
        setCell(row, kPsiFlag, QStringLiteral("0"));
        mshflexEntry->clearCells(row, kInitialPsi, kTank);
        setCell(row, kQuantity, emptyQuantityWithoutReading ? QString() : price.quantity);
        return std::nullopt;
    }
    setCell(row, kQuantity, price.quantity);
    return leadingNumber(price.amount);
}

bool ChartAssessmentForm::enterUnitPrice(int row) {
    // Oxygen is priced by its readings or its quantity; its price is never typed over.
    if (charges::isOxygenLine(cell(row, kDepartment))) return true;
    const QString typed = entry().box().text;
    if (leadingNumber(typed) <= 0) {
        tell(lineWords().priceNotAboveZero);
        return false;
    }
    // Enter on the price as it stands keeps the amount, and with it the
    // surcharge the nurse answered for the line.
    const bool samePrice = leadingNumber(typed) == leadingNumber(cell(row, kUnitPrice));
    setCell(row, kUnitPrice, typed);
    if (samePrice) return true;
    setCell(row, kAmount,
            plainNumber(charges::lineAmount(leadingNumber(typed), leadingNumber(cell(row, kQuantity)))));
    // Another price is another charge: its surcharge is asked again.
    if (!cell(row, kQuantity).isEmpty()) askStatAgain(row);
    return true;
}

bool ChartAssessmentForm::enterAmount(int row) {
    if (charges::isOxygenLine(cell(row, kDepartment))) return true;
    const QString typed = entry().box().text;
    if (leadingNumber(typed) <= 0) {
        ui::MsgBox(QStringLiteral("Amount should be greater than Zero."));
        return false;
    }
    // An empty price cell reads as 0: the total then sets the price.
    const QString price =
        cell(row, kUnitPrice).trimmed().isEmpty() ? QStringLiteral("0") : cell(row, kUnitPrice);
    const auto outcome = charges::typedAmount(typed, cell(row, kQuantity), price);
    if (const auto* refused = std::get_if<charges::AmountRefusal>(&outcome)) {
        tell(lineWords().totalBelowLeast);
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

}  // namespace assessment
