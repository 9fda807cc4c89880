// The charge slip of frmCharge: printed after a save, printed again for a
// posted line (Reprint), and the Revoke button beside it.
#include "charge_entry_layout.h"
#include "charge_slip_print.h"
#include "frm_charge.h"

#include "platform/db/atomically.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/flex_grid.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/settings.h"

#include <QLineEdit>

namespace {

const QString kDateFormat = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

}  // namespace

void frmCharge::cmdOption_Click(int index) {
    Trapped([&] {
        if (index == 0)
            Reprint_ChargeSlip();
        else if (index == 1)
            cancelPostedCharge();
    });
}

// The window's admission, as the chart's header was taken for it; the
// company is that admission's, whoever the chart or the patient list shows meanwhile.
charges::ChargeSlipPatient frmCharge::slipPatient() const {
    return charges::SlipPatientOf(*this, membership, charges::AdmissionAccountCompany(txtId->text()),
                                  admType);
}

void frmCharge::Print_ChargeSlip(const QString& slipNumber) {
    charges::ChargeSlipCopy copy;
    copy.slipNumber = slipNumber;
    copy.chargeDate = ui::Format(ServerDate, kDateFormat);
    copy.userID = ValidatedUserID;
    copy.userName = ValidatedUserName;
    charges::PrintChargeSlip(QStringLiteral("Print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper"),
                             QStringLiteral("Print ChargeSlip"),
                             charges::ChargeSlipParams(slipPatient(), copy));
}

void frmCharge::Reprint_ChargeSlip() {
    Load_HospitalSettings();
    if (!IsPrintChargeSlip) return;
    const int row = mshflexList->Row();
    if (row < 1 || row >= mshflexList->Rows()) return;
    charges::ChargeSlipCopy copy;
    copy.slipNumber = ui::Trim(mshflexList->TextMatrix(row, 6));
    copy.chargeDate = ui::Format(ui::Trim(mshflexList->TextMatrix(row, 7)), kDateFormat);
    copy.userID = CurrentUser->EmployeeCode;
    copy.userName = CurrentUser->EmployeeName;
    copy.reprint = true;
    db::executeAtomically(
        CurrentUser->sqlConnection(),
        hospital_query::Call(QStringLiteral("STATION..sp_RUV_ReprintChargeSlip"), {copy.slipNumber}));
    charges::PrintChargeSlip(QStringLiteral("Re-print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper"),
                             QStringLiteral("Reprint ChargeSlip"),
                             charges::ChargeSlipParams(slipPatient(), copy));
}
