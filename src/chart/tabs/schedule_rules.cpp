/*
 * Builds the texts of an operating-room request and answers its yes-or-no questions, working only
 * from the values passed in. A typed start goes through RequestedStart, and the resulting moment
 * can then be held against the server's clock by StartIsLaterThanServer. The request itself
 * carries the start as typed, behind the day's text.
 */
#include "schedule_rules.h"

#include <QLocale>

namespace chart::schedule {

namespace {

QString amPm(int hour) {
    return hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
}

}  // namespace

QStringList StartTimeList() {
    QStringList hours;
    for (int hour = 1; hour < 24; ++hour) hours << HourInListForm(QTime(hour, 0));
    return hours;
}

QString HourInListForm(const QTime& time) {
    const int hour = time.hour();
    // Hours 0 and 12 both leave remainder 0 and are shown as 12, while 13 becomes 1. Minutes are
    // dropped: 14:35 gives "2:00:00 PM".
    const int onClock = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:00:00 %2").arg(onClock).arg(amPm(hour));
}

QString ScheduleDayText(const QDate& day) {
    return day.toString(QStringLiteral("MM/dd/yyyy "));
}

QString ScheduledStartText(const QDate& day, const QString& startTime) {
    return ScheduleDayText(day) + startTime;
}

std::optional<QDateTime> RequestedStart(const QDate& day, const QString& startTime) {
    const QString typed = startTime.simplified().toUpper();
    // The first format that fits wins. "20:00" has no AM or PM, so it falls through to "H:mm". The
    // C locale keeps those two marks independent of the user's language.
    for (const char* format : {"h:mm:ss AP", "h:mm AP", "h AP", "hAP", "H:mm:ss", "H:mm"}) {
        const QTime time = QLocale::c().toTime(typed, QString::fromLatin1(format));
        if (time.isValid()) return QDateTime(day, time);
    }
    return std::nullopt;
}

bool StartIsLaterThanServer(const QDateTime& requested, const QDateTime& serverDate) {
    // A server time of 08:00:00.400 counts as 08:00:00, so a start at 08:00:00 is refused and
    // 08:00:01 is taken.
    const QDateTime server = serverDate.addMSecs(-serverDate.time().msec());
    return requested > server;
}

MonthFromServer CompareMonth(const QDate& clicked, const QDate& serverDay) {
    // Months on one running scale, so years compare correctly: December 2023 is 24288 and January
    // 2024 is 24289.
    const int clickedMonth = clicked.year() * 12 + clicked.month();
    const int serverMonth = serverDay.year() * 12 + serverDay.month();
    if (clickedMonth < serverMonth) return MonthFromServer::Earlier;
    if (clickedMonth > serverMonth) return MonthFromServer::Later;
    return MonthFromServer::Same;
}

QString RequestDetails(const QString& patient, const QString& procedure, const QString& surgeon,
                       const QString& anesthesiologist) {
    return QStringLiteral("Patient Name :") + patient + QStringLiteral(" ") + QStringLiteral("Procedure :") +
           procedure + QStringLiteral(" ") + QStringLiteral("Surgeon:") + surgeon + QStringLiteral(" ") +
           QStringLiteral("Anesthesiologist :") + anesthesiologist + QStringLiteral(" ");
}

QString DoctorNameInBox(const QString& lastName, const QString& firstName) {
    return lastName.trimmed() + QStringLiteral(" ,") + firstName.trimmed();
}

RevokeStatus RevokeStatusOf(const QString& statusCell) {
    const QString status = statusCell.trimmed();
    if (status == QLatin1String("Revoked")) return RevokeStatus::AlreadyRevoked;
    if (status == QLatin1String("Confirmed")) return RevokeStatus::AlreadyConfirmed;
    return RevokeStatus::Allowed;
}

}  // namespace chart::schedule
