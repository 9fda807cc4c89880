// The decisions of the operating-room request, as plain functions over values:
// the starting hours offered, the texts the request is sent in, the time
// check against the server's clock and the calendar's month guard.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace chart::schedule {

// "1:00:00 AM" ... "11:00:00 PM": the 23 whole hours after midnight.
QStringList StartTimeList();
// The whole hour of the time in the list's form; midnight gives "12:00:00 AM",
// which the list does not offer.
QString HourInListForm(const QTime& time);
// The day as the schedule procedures take it: "mm/dd/yyyy " with its blank.
QString ScheduleDayText(const QDate& day);
// Arguments 1 and 3 of the request: the day's text and the start as typed.
QString ScheduledStartText(const QDate& day, const QString& startTime);

// The start the nurse asks for, or nothing when the typed time is not a time
// ("8:00:00 AM", "8:00 AM", "8 AM", "20:00" are).
std::optional<QDateTime> RequestedStart(const QDate& day, const QString& startTime);
// A start is taken only when it is later than the server's clock, both to the
// second: the server's current second is already too late.
bool StartIsLaterThanServer(const QDateTime& requested, const QDateTime& serverDate);

// Where a clicked day's month lies from the server's month (year and month).
enum class MonthFromServer { Earlier, Same, Later };
MonthFromServer CompareMonth(const QDate& clicked, const QDate& serverDay);

// Argument 2 of the request, from the name boxes.
QString RequestDetails(const QString& patient, const QString& procedure, const QString& surgeon,
                       const QString& anesthesiologist);
// A chosen doctor as the name boxes show one: "LAST ,FIRST".
QString DoctorNameInBox(const QString& lastName, const QString& firstName);

// The list's revoke: the status of column 8, blanks trimmed, compared as written.
enum class RevokeStatus { Allowed, AlreadyRevoked, AlreadyConfirmed };
RevokeStatus RevokeStatusOf(const QString& statusCell);

}  // namespace chart::schedule
