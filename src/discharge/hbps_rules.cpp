#include "hbps_rules.h"

#include "platform/vb/vb.h"

namespace discharge {

NoticeButtons ButtonsForNotice(const std::optional<QString>& status) {
    if (!status) return {false, true, false};
    if (*status == QLatin1String("P")) return {false, false, false};
    if (*status == QLatin1String("F")) return {false, true, true};
    if (*status == QLatin1String("R")) return {true, false, false};
    return {true, true, true};
}

bool ShowsNoticeDate(const QString& trimmedStatus) {
    return trimmedStatus == QLatin1String("P") || trimmedStatus == QLatin1String("F");
}

namespace {
QDateTime toSecond(const QDateTime& when) {
    QDateTime whole = when;
    whole.setTime(QTime(when.time().hour(), when.time().minute(), when.time().second()));
    return whole;
}
}  // namespace

OrderDateCheck CheckOrderDate(bool noticeFound, const QDateTime& ordered, const QDateTime& keptOrder,
                              const QDateTime& serverNow) {
    if (noticeFound)
        return toSecond(ordered) < toSecond(keptOrder) ? OrderDateCheck::EarlierThanKeptOrder
                                                       : OrderDateCheck::Accepted;
    return toSecond(ordered) > toSecond(serverNow) ? OrderDateCheck::Accepted
                                                   : OrderDateCheck::NotAfterServerTime;
}

QString NoticeDateTime(const QDateTime& when) {
    return ui::Format(when, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
}

QDateTime JoinDateAndTime(const QDate& day, const QTime& time) {
    return QDateTime(day, QTime(time.hour(), time.minute(), time.second()));
}

QString EarlierOrderMessage(const QDateTime& keptOrder, const QString& orderedText) {
    return QStringLiteral("You can't change Order Date/Time from ") + NoticeDateTime(keptOrder) +
           QStringLiteral(" to ") + orderedText + QStringLiteral(". ") + QStringLiteral("\n\r\n\r") +
           QStringLiteral(
               "Note : If you want to change the Order Date/Time, just revoke/cancel the previous "
               "clearance/discharge order entered! ") +
           QStringLiteral("\n\r") +
           QStringLiteral(
               "       You can't revoke/cancel clearance/discharge order once it is printed at the "
               "Billing Dept..");
}

QString OrderNotAfterServerMessage(const QDateTime& serverNow) {
    return QStringLiteral("Order Date/Time should not be <= to Server Date/Time: ") +
           NoticeDateTime(serverNow);
}

}  // namespace discharge
