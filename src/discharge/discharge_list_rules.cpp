/*
 * Decides, from values alone, what a discharge save may accept and what it writes. The stay and
 * date checks answer yes or no, the reason check names the kind of failure, and ReasonsToWrite
 * turns a disposition code into the texts for the two reason rows. No state is kept between calls.
 */
#include "discharge/discharge_list_rules.h"

namespace discharge {

namespace {
// Rewritten through the station's date text, so two values compare to the second.
QDateTime toSecond(const QDateTime& when) {
    return when.isValid()
               ? QDateTime(when.date(), QTime(when.time().hour(), when.time().minute(), when.time().second()))
               : when;
}
}  // namespace

bool IsStayAsked(bool phicOneDay, bool overrideGranted, const StayExemptions& options) {
    if (!phicOneDay || overrideGranted) return false;
    return !(options.died || options.transferred || options.absconded || options.dama);
}

bool IsDischargeDateWithinStay(const QDateTime& admitted, const QDateTime& discharge,
                               const QDateTime& server) {
    // Without the cut to seconds, a discharge at 10:00:00.900 would fail against a server time of
    // 10:00:00.200; cut, the two are equal and pass.
    const QDateTime from = toSecond(admitted), when = toSecond(discharge), until = toSecond(server);
    if (!when.isValid()) return false;
    // A missing admission or server time drops its own bound, whereas a missing discharge date
    // always fails.
    if (from.isValid() && from > when) return false;
    return !until.isValid() || when <= until;
}

ReasonLength CheckReasonLength(const QString& reason) {
    const qsizetype length = reason.trimmed().size();
    if (length == 0) return ReasonLength::Empty;
    // "Too far" has seven characters and is too short; eight are enough.
    return length < 8 ? ReasonLength::TooShort : ReasonLength::Fine;
}

QString FinalDiagnosisText(const QString& box) {
    QString text = box;
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text.trimmed();
}

ReasonWrites ReasonsToWrite(const QString& disposition, const QString& reason, const QString& transferTo) {
    bool numeric = false;
    // Text that is not a whole number leaves the flag false and so clears both reasons, as an
    // unlisted code does.
    const int code = disposition.trimmed().toInt(&numeric);
    ReasonWrites writes;
    if (numeric && code == 5) {
        writes.hamaReason = reason;
    } else if (numeric && code == 2) {
        writes.transferReason = reason;
        writes.transferredTo = transferTo;
        // With code 2 the emptied DAMA/HAMA row goes first and the transfer row last; otherwise
        // the default order stands.
        writes.transferFirst = false;
    }
    return writes;
}

QString DischargeLogRemark(const QString& result, const QString& finalDiagnosis, bool diagnosisStored,
                           const QString& disposition, const QString& reason, const QString& transferTo) {
    return QStringLiteral("Discharged patient; Saved Result: ") + result +
           (diagnosisStored ? QStringLiteral(";Saved Final Diagnosis: ")
                            : QStringLiteral(";Final Diagnosis Not Saved (no patient history record): ")) +
           finalDiagnosis + QStringLiteral(";Saved Disposition: ") + disposition +
           QStringLiteral(";Saved Reason: ") + reason + QStringLiteral(";Saved TransferTo: ") + transferTo;
}

}  // namespace discharge
