/*
 * Holds the checks, message texts and parameter list behind the chart's discharge and charging
 * actions. The functions work only on the values passed in: they read no window and send no query,
 * so the caller fetches the server date, the cut-off and the header texts first. The refusal
 * messages share one closing phrase, and the statement's date fields share one time format.
 */
#include "chart_action_rules.h"

#include "platform/vb/vb.h"

namespace chart_rules {

namespace {

const QString kBillingStaff = QStringLiteral(" immediately for further instructions.");
// The leading blank is part of the format. The cut-off message uses it as it stands, while the
// statement of account trims it off so that its time fields start with the hour.
const QString kTimeOfDay = QStringLiteral(" hh:mm:ss AM/PM");

// The header's date text in another form; an empty date stays empty.
QString reformat(const QString& headerDate, const QString& format) {
    return ui::Format(headerDate, format);
}

}  // namespace

const QString kRemoteControlMessage = QStringLiteral(
    "Records indicate that the Patient has Remote Control Charges! \r\n"
    "Please credit first the remote control charge before sending Discharge Order.");
const QString kPendingRequestsMessage =
    QStringLiteral("You can`t send discharge order at this time.There are still pending requests.");
const QString kPatientsMedicineNotice =
    QStringLiteral("Records indicate that this Patient is under patients medicine.");
const QString kIncompleteRoomMessage = QStringLiteral(
    "Patient Has Incomplete Admission Records! Please Refer to the Admission Dept. To Check His/Her Record "
    "Especially the Room.");
const QString kNotCashBasisMessage = QStringLiteral(
    "The patient's account has not been placed under cash basis \r\n for ( TOLM Charges ). Please use the "
    "Post "
    "Charges Option to enter charges.");

bool ClearanceCutOffReached(const QDateTime& serverDate, const QDateTime& cutoffTime) {
    // Only the clock part of cutoffTime counts, whatever date it carries, and its milliseconds are
    // dropped. With a cut-off of 17:00:00, a server time of 16:59:59 is still allowed and 17:00:00
    // exactly is already refused, because the comparison includes equality.
    const QTime time = cutoffTime.time();
    const QDateTime cutOff(serverDate.date(), QTime(time.hour(), time.minute(), time.second()));
    return cutOff <= serverDate;
}

QString ClearanceCutOffMessage(const QDateTime& cutoffTime) {
    return QStringLiteral("Sending of Clearance/Discharge Order! is up to ") +
           ui::Format(cutoffTime, kTimeOfDay) +
           QStringLiteral(" only.\r\nPlease notify the Billing staff immediately for further instructions.");
}

bool IsRegistrationForCash(const QString& idNum) {
    // The id is tested as given, with no trimming or case change: "1234B" passes, "1234b" and
    // "1234B " do not. chart_header::isOutPatientId is the looser test and accepts all three.
    return idNum.endsWith(QLatin1Char('B'));
}

QString DepartmentClearedMessage(const QString& department, const QString& toMake) {
    // Each piece has its own %1 filled before the pieces are joined, so a percent sign inside
    // department cannot be taken for the place of toMake.
    return QStringLiteral("Patient is already cleared by (%1 Department). ").arg(department) +
           QStringLiteral("If you have %1 to make, notify the Billing staff").arg(toMake) + kBillingStaff;
}

QString AccountClosedMessage(const QString& toMake) {
    return QStringLiteral("The patient's account has already been closed . ") +
           QStringLiteral("If you have %1 to make, notify the Billing staff").arg(toMake) + kBillingStaff;
}

QString CashBasisMessage(const QString& charges) {
    return QStringLiteral("The patient's account has been placed under cash basis ") +
           QStringLiteral("for ( %1 Charges ) by the Billing Officer. ").arg(charges) +
           QStringLiteral(
               "Please advise the patient/watcher to see the Billing staff immediately for further "
               "instructions.");
}

QVector<db::Value> StatementOfAccountParams(const StatementValues& v) {
    const QString account = ui::Trim(v.accountNumber);
    // An account number equal to the hospital number means the patient pays personally, so the
    // company text is replaced. Both sides are trimmed first: "1001 " and "1001" match and give
    // PERSONAL.
    const QString company = account == ui::Trim(v.hospNum) ? QStringLiteral("PERSONAL") : ui::Trim(v.company);
    // The values are positional. Each header date is used twice, as a date in places 8 and 9 and
    // as a time in 12 and 13, and the two empty texts keep places 14 and 15 so that the employee
    // and doctor stay at 16 and 17.
    return {db::Value(v.idNum),
            db::Value(v.address1),
            db::Value(v.patient),
            db::Value(ui::Trim(v.completeAddress)),
            db::Value(account),
            db::Value(company),
            db::Value(v.hospNum),
            db::Value(reformat(v.dateAdmitted, QStringLiteral("mm/dd/yyyy"))),
            db::Value(reformat(v.dateDischarged, QStringLiteral("mm/dd/yyyy"))),
            db::Value(v.room),
            v.roomRate,
            db::Value(reformat(v.dateAdmitted, ui::Trim(kTimeOfDay))),
            db::Value(reformat(v.dateDischarged, ui::Trim(kTimeOfDay))),
            db::Value(QString()),
            db::Value(QString()),
            db::Value(v.employeeName),
            db::Value(v.attendingDoctor)};
}

}  // namespace chart_rules
