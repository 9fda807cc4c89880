// The statements of the operating-room schedule tab and of its request list,
// and what their answers mean, free of widgets.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>
#include <optional>

namespace db {
class Connection;
}

namespace chart::schedule {

// One request as the save sends it, in the procedure's argument order.
struct OrRequest {
    QString scheduledStart;  // arguments 1 and 3: "mm/dd/yyyy " and the start as shown
    QString details;
    QString idNum;
    QString requestedBy;
    QString procedureCode;
    QString surgeonCode;
    QString anesthesiologistCode;
    QString hospNum;
    QString stationID;
    QString remarks;
};

// One booking of a room, as the scheduler is given it.
struct OrBooking {
    QString room;
    QTime start;
    int lengthMinutes = 0;
    QString text;
    QString category;
};

// The day settings of the operating rooms.
struct OrDaySettings {
    QTime start;
    int lengthHours = 0;
    int incrementMinutes = 0;
};

struct ScheduleQueries {
    static QString roomList();
    static QString daySettings();
    static QString dayBookings(const QDate& day);
    static QString transactionDate();
    static QString saveRequest(const OrRequest& request);
    static QString requestList(const QString& stationID);
    static QString revokeRequest(const QString& firstKey, const QString& secondKey, const QString& employee);

    // The rooms' names, in the order the operating room lists them.
    static QStringList rooms(db::Connection& connection);
    // Nothing when the operating room has not set its day up.
    static std::optional<OrDaySettings> settings(db::Connection& connection);
    static QVector<OrBooking> bookings(db::Connection& connection, const QDate& day);
    // The server's clock as the scheduling database reads it.
    static QDateTime serverClock(db::Connection& connection);
};

}  // namespace chart::schedule
