/*
 * Builds the statements sent to the SCHEDULE database and turns its answers into plain values. The
 * methods that return a QString only make text and need no connection, so a caller can run that
 * text in its own way, as the page does with a save. The methods that take a connection run such a
 * text and read the rows by column name. They catch no failed query, so it reaches the caller.
 */
#include "schedule_queries.h"

#include "schedule_rules.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/db/sql_text.h"

namespace chart::schedule {

namespace {

// A procedure call as the server takes it: the name, a blank and the values quoted in order.
QString call(const QString& procedure, const QStringList& values) {
    // The procedure gets its values by position, without names. An empty value still takes its
    // place in the list, so the ones after it do not shift.
    QStringList quoted;
    for (const QString& value : values) quoted << db::quote(value);
    return procedure + QLatin1Char(' ') + quoted.join(QLatin1Char(','));
}

// A stored time of day: a datetime column, or a text such as "07:00".
QTime timeOf(const db::Value& value) {
    // Null gives an invalid QTime, as does a text that fits none of the formats below; callers get
    // no error for either.
    if (value.isNull()) return {};
    try {
        return value.toDateTime().time();
    } catch (const db::Error&) {
        // Not a date and time: the operating room keeps its day's start as a time of day.
    }
    // A format must fit the whole text: "7:30 PM" fails the two 24-hour forms and is read by the
    // third as 19:30.
    for (const char* format : {"H:mm", "H:mm:ss", "h:mm AP", "h:mm:ss AP"}) {
        const QTime time = QTime::fromString(value.toString().trimmed(), QString::fromLatin1(format));
        if (time.isValid()) return time;
    }
    return {};
}

}  // namespace

QString ScheduleQueries::roomList() {
    return QStringLiteral("SCHEDULE..sp_List_ORRooms ");
}

QString ScheduleQueries::daySettings() {
    return QStringLiteral("Select * from SCHEDULE..tbORApplication");
}

QString ScheduleQueries::dayBookings(const QDate& day) {
    return call(QStringLiteral("SCHEDULE..sp_Get_ORSCHEDULE"), {ScheduleDayText(day)});
}

QString ScheduleQueries::transactionDate() {
    return QStringLiteral("SCHEDULE..sp_Get_TransactionDate");
}

QString ScheduleQueries::saveRequest(const OrRequest& r) {
    // Ten fields fill eleven arguments, since the start is sent twice. The order here must stay
    // that of the procedure.
    return call(QStringLiteral("SCHEDULE..sp_Save_RequestORSchedule"),
                {r.scheduledStart, r.details, r.scheduledStart, r.idNum, r.requestedBy, r.procedureCode,
                 r.surgeonCode, r.anesthesiologistCode, r.hospNum, r.stationID, r.remarks});
}

QString ScheduleQueries::requestList(const QString& stationID) {
    return call(QStringLiteral("SCHEDULE..sp_ListORSchedule_Request"), {stationID});
}

QString ScheduleQueries::revokeRequest(const QString& firstKey, const QString& secondKey,
                                       const QString& employee) {
    return call(QStringLiteral("SCHEDULE..sp_Revoke_ORSchedule_Request"), {firstKey, secondKey, employee});
}

QStringList ScheduleQueries::rooms(db::Connection& connection) {
    QStringList names;
    // The column is "Room Name" with a blank, while the bookings call theirs "RoomName". No rows
    // give an empty list.
    for (db::Recordset rows = connection.execute(roomList()); !rows.eof(); rows.moveNext())
        names << rows[QStringLiteral("Room Name")].toString();
    return names;
}

std::optional<OrDaySettings> ScheduleQueries::settings(db::Connection& connection) {
    db::Recordset row = connection.execute(daySettings());
    // Only the first row is used; without one the caller keeps the settings it has.
    if (row.eof()) return std::nullopt;
    return OrDaySettings{timeOf(row[QStringLiteral("StartTime")]),
                         int(row[QStringLiteral("DayLength")].toInt()),
                         int(row[QStringLiteral("ScheduleIncrement")].toInt())};
}

QVector<OrBooking> ScheduleQueries::bookings(db::Connection& connection, const QDate& day) {
    QVector<OrBooking> booked;
    for (db::Recordset rows = connection.execute(dayBookings(day)); !rows.eof(); rows.moveNext())
        booked.append({rows[QStringLiteral("RoomName")].toString(), timeOf(rows[QStringLiteral("StartTime")]),
                       int(rows[QStringLiteral("Length")].toInt()),
                       rows[QStringLiteral("Description")].toString(),
                       rows[QStringLiteral("CategoryName")].toString()});
    return booked;
}

QDateTime ScheduleQueries::serverClock(db::Connection& connection) {
    db::Recordset row = connection.execute(transactionDate());
    // Throws instead of returning an invalid date, so a save stops before it compares the start,
    // and ServerDate keeps its earlier value.
    if (row.eof()) throw db::Error(QStringLiteral("The scheduling database did not tell its date."));
    return row[QStringLiteral("Tdate")].toDateTime();
}

}  // namespace chart::schedule
