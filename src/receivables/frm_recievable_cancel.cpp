// The slip of frmRecievable on paper, after a posting and again for a posted
// charge (Re-print ChargeSlip), and the cancel of a posted late charge:
// verified, confirmed, validated with its reason, under the cancel right and,
// where the hospital asks for it, a supervisor's code; its reversal is posted
// whole or not at all.
#include "frm_recievable.h"
#include "frm_search_recievable.h"
#include "receivable_rules.h"

#include "charges/cancel_validation.h"
#include "charges/charge_slip_print.h"
#include "platform/db/atomically.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/patient_search.h"
#include "platform/inhouse/user_right_numbers.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/approval_scope.h"
#include "shared/charge_lookups.h"
#include "shared/dialogs/frm_supervisor_access_code.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/settings.h"
#include "shared/user_rights.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using charges::ChargeCancelQueries;
using charges::PostedCharge;
using namespace receivables;

namespace {

const QString kDateFormat = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");
const QString& kNothingLeft = charges::kNothingLeftToCancel;
std::optional<db::Decimal> verifiedAmount(const QString& idNum, const PostedCharge& line) {
    return charges::VerifiedChargeAmount(idNum, line);
}

bool inPatientOption() {
    return !ui::isLoaded<frmSearchRecievable>() ||
           ui::forms().get<frmSearchRecievable>()->optPatientType[0]->isChecked();
}

}  // namespace

charges::ChargeSlipPatient frmRecievable::slipPatient() const {
    return charges::SlipPatientOf(*this, ReceivableMembership, ReceivableCompany, ReceivableADMType);
}

// The first print of a slip is always on the hospital's pre-printed form.
void frmRecievable::printSlip(const QString& slipNumber) {
    charges::ChargeSlipCopy copy;
    copy.slipNumber = slipNumber;
    copy.chargeDate = ui::Format(ServerDate, kDateFormat);
    copy.userID = ValidatedUserID;
    copy.userName = ValidatedUserName;
    Load_Report(ProgramReportPath(charges::kPreprintedSlip), charges::ChargeSlipParams(slipPatient(), copy));
    Show_Report(false, QStringLiteral("Print ChargeSlip"), false, false);
}

void frmRecievable::cmdOption_Click(int index) {
    Trapped([&] {
        if (index == 0)
            Reprint_ChargeSlip();
        else if (index == 1)
            cancelPostedCharge();
    });
}

void frmRecievable::Reprint_ChargeSlip() {
    Load_HospitalSettings();
    if (!IsPrintChargeSlip) return;
    const int row = mshflexList->Row();
    if (!mshflexList->isEnabled() || row < 1 || row >= mshflexList->Rows()) return;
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
                             QStringLiteral("RE-Print ChargeSlip"),
                             charges::ChargeSlipParams(slipPatient(), copy));
}

void frmRecievable::mshflexList_DblClick() {
    Trapped([this] { cancelPostedCharge(); });
}

PostedCharge frmRecievable::postedChargeOf(int row) const {
    return charges::PostedChargeOf(*mshflexList, row);
}

void frmRecievable::cancelPostedCharge() {
    const int row = mshflexList->Row();
    // Only a listed charge of the patient shown: the list is reloaded with each patient.
    if (!mshflexList->isEnabled() || row < 1 || row >= mshflexList->Rows()) return;
    cmdOption[0]->setEnabled(false);
    cmdOption[1]->setEnabled(true);
    const PostedCharge line = postedChargeOf(row);
    const QString chargeDate = mshflexList->TextMatrix(row, 7);
    const QString idNum = txtId->text();
    const std::optional<db::Decimal> left = verifiedAmount(idNum, line);
    // A charge the account does not hold is never reversed against it.
    if (!left || *left <= db::Decimal()) {
        ui::MsgBox(kNothingLeft, ui::vbCritical, QStringLiteral("Message"));
        return;
    }
    if (ui::MsgBox(QStringLiteral("Are you sure you want to Cancel this Charge?"),
                   ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
        return;
    // The reason and the supervisor are this cancel's alone.
    const ApprovalScope approval;
    if (!validateCancel()) return;

    Get_ServerDate();
    LateCancelContext context;
    charges::CancelContext& cancel = context.cancel;
    cancel.hospNum = txtPno->text();
    cancel.idNum = idNum;
    cancel.room = txtRoom->text();
    cancel.stationID = CurrentStationID;
    cancel.userID = ValidatedUserID;
    cancel.supervisorID = SupervisorID;
    cancel.remarks = ValidationRemarks;
    cancel.serverDate = ServerDate;
    cancel.arCode = Get_ARCode(line.department, QStringLiteral("SU"), QStringLiteral("2"));
    const bool inPatient = inPatientOption();
    context.patientType = inPatient ? QStringLiteral("I") : QStringLiteral("O");
    context.room = inPatient ? PatientSearch->Admission.Room.text() : QStringLiteral("OPD/ER");
    context.chargeDate = chargeDate;
    if (line.fromStock())
        cancel.source = charges::StockCardSource(Get_InventoryType(line.location.trimmed()));
    bool nothingLeft = false;
    db::Connection& connection = CurrentUser->sqlConnection();
    db::atomically(connection, [&] {
        // Another station may have cancelled the charge since it was checked.
        const std::optional<db::Decimal> still = verifiedAmount(idNum, line);
        if (!still || *still <= db::Decimal()) {
            nothingLeft = true;
            return;
        }
        if (line.fromStock()) {
            connection.execute(ChargeCancelQueries::stockCardReversalCall(cancel, line));
            connection.execute(ChargeCancelQueries::billAdjustmentCall(cancel, line));
        } else {
            connection.execute(ReceivableQueries::updateChargingCall(context, line));
        }
    });
    charges::ListAfterCancel(nothingLeft, *choice_, [this] { Load_EntryList(); });
}

bool frmRecievable::validateCancel() {
    return charges::ValidateChargeCancel();
}
