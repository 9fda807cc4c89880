/*
 * Plain functions of their arguments: none reads a window, the database or the clock, so the
 * caller brings the settings, rates and times and acts on the answer.
 */
#include "discharge_menu_rules.h"

namespace discharge {

namespace {
QDateTime toSecond(const QDateTime& when) {
    // Rebuilding the time without milliseconds lets 10:00:00.900 pass a latest of 10:00:00.100, as
    // both read 10:00:00.
    return QDateTime(when.date(), QTime(when.time().hour(), when.time().minute(), when.time().second()));
}
}  // namespace

bool WithinToTheSecond(const QDateTime& earliest, const QDateTime& moment, const QDateTime& latest) {
    return toSecond(earliest) <= toSecond(moment) && toSecond(moment) <= toSecond(latest);
}

bool TransferNeedsBillingApproval(bool validateRoomTransfer, db::Decimal newRate, db::Decimal presentRate) {
    // Strictly dearer: a move at the same rate needs no approval.
    return validateRoomTransfer && newRate > presentRate;
}

bool PendingRequestsMatter(bool allowWithPendingRequest, const QString& newStation,
                           const QString& thisStation) {
    // Trimmed, so padding alone does not make two stations differ.
    return !allowWithPendingRequest && newStation.trimmed() != thisStation.trimmed();
}

db::Decimal TransferRate(db::Decimal roomRate, bool additionalBed) {
    return additionalBed ? roomRate / db::Decimal(2) : roomRate;
}

QString OptionCode(int index) {
    return QString::number(index + 1);
}

}  // namespace discharge
