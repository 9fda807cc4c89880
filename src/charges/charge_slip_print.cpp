/*
 * Turns a patient and one copy of a charge slip into the report's parameter list, finds the
 * company name to print, and sends the slip to the viewer. The caller builds the parameters first
 * and passes them to PrintChargeSlip, which adds only the choice of template.
 */
#include "charge_slip_print.h"

#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/msgbox.h"
#include "shared/globals.h"

namespace charges {

ReportParamArray ChargeSlipParams(const ChargeSlipPatient& p, const ChargeSlipCopy& copy) {
    const QString userLine =
        QStringLiteral("(") + copy.userID.trimmed() + QStringLiteral(") ") + copy.userName;
    // The template reads these by position, so the repeated date and user name must stay: dropping
    // one shifts all later values by a field.
    return {db::Value(copy.slipNumber),
            db::Value(p.name),
            db::Value(p.hospNum),
            db::Value(p.age.trimmed() + QStringLiteral(" / ") + p.sex.trimmed()),
            db::Value(p.membership),
            db::Value(p.company),
            db::Value(p.room),
            db::Value(p.idNum),
            db::Value(copy.chargeDate),
            db::Value(copy.chargeDate),
            db::Value(p.doctor),
            db::Value(p.admType),
            db::Value(copy.userName),
            db::Value(userLine),
            db::Value(copy.userName),
            db::Value(copy.reprint ? QStringLiteral("REPRINTED COPY") : QStringLiteral("ORIGINAL COPY"))};
}

QString AdmissionAccountCompany(const QString& idNum) {
    // An object of its own: the patient list's current admission stays as it is.
    inhouse::clsAdmission admission;
    // An admission that cannot be opened gives an empty company, not "PERSONAL".
    if (!admission.Open(CurrentUser->sqlConnection(), idNum)) return QString();
    return admission.Account.AccountNumber.trimmed() == admission.HospitalNumber.trimmed()
               ? QStringLiteral("PERSONAL")
               : admission.Account.Company;
}

void PrintChargeSlip(const QString& question, const QString& caption, const ReportParamArray& params) {
    // The second button is the default, so pressing Enter at once picks blank paper.
    const int paper = ui::MsgBox(question, ui::vbYesNo + ui::vbInformation + ui::vbDefaultButton2,
                                 QStringLiteral("Message"));
    Load_Report(ProgramReportPath(paper == ui::vbYes ? kPreprintedSlip : kBlankPaperSlip), params);
    Show_Report(false, caption, false, false);
}

}  // namespace charges
