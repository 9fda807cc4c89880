// The operating room's procedures and a week of its bookings from the demo's
// day on, so the chart's schedule tab shows a working theatre.
#include "demo_parts.h"

namespace localdb::demo {

namespace {

struct Booking {
    int day;  // from the demo's day
    const char* room;
    int hour, minute, length;  // length in minutes
    const char *description, *category;
};

const Booking kBookings[] = {
    {0, "OR 1", 7, 30, 120, "CHOLECYSTECTOMY, LAPAROSCOPIC - DR. ABELLANOSA / DR. TIU", "ELECTIVE"},
    {0, "OR 1", 10, 0, 90, "HERNIORRHAPHY, INGUINAL - DR. ABELLANOSA / DR. TIU", "ELECTIVE"},
    {0, "OR 2", 8, 0, 60, "CESAREAN SECTION - DR. PETILLA / DR. TIU", "EMERGENCY"},
    {0, "OR 2", 13, 0, 150, "TOTAL ABDOMINAL HYSTERECTOMY - DR. PETILLA / DR. TIU", "ELECTIVE"},
    {0, "OR 3 (MINOR)", 9, 0, 30, "EXCISION OF LIPOMA, BACK - DR. ABELLANOSA", "MINOR"},
    {0, "OR 3 (MINOR)", 14, 30, 45, "INCISION AND DRAINAGE, ABSCESS - DR. ABELLANOSA", "MINOR"},
    {0, "DELIVERY ROOM", 11, 0, 60, "NORMAL SPONTANEOUS DELIVERY - DR. PETILLA", nullptr},
    {1, "OR 1", 8, 0, 180, "EXPLORATORY LAPAROTOMY - DR. ABELLANOSA / DR. TIU", "ELECTIVE"},
    {1, "OR 2", 9, 30, 60, "DILATATION AND CURETTAGE - DR. PETILLA / DR. TIU", "ELECTIVE"},
    {2, "OR 1", 7, 0, 120, "APPENDECTOMY - DR. ABELLANOSA / DR. TIU", "EMERGENCY"},
    {3, "OR 3 (MINOR)", 10, 0, 30, "CIRCUMCISION - DR. ABELLANOSA", "MINOR"},
};

}  // namespace

void seedOperatingRoom(sqlite3* db, const QDateTime& today) {
    insertRows(db, QStringLiteral("BUILD_FILE.tbCoOtherRevenue"),
               {QStringLiteral("OtherRevenueID"), QStringLiteral("RevenueID"), QStringLiteral("OtherRevenue"),
                QStringLiteral("Status"), QStringLiteral("RateA")},
               {{"OR001", "OR", "APPENDECTOMY", "A", 25000},
                {"OR002", "OR", "CHOLECYSTECTOMY, LAPAROSCOPIC", "A", 65000},
                {"OR003", "OR", "HERNIORRHAPHY, INGUINAL", "A", 30000},
                {"OR004", "OR", "CESAREAN SECTION", "A", 45000},
                {"OR005", "OR", "TOTAL ABDOMINAL HYSTERECTOMY", "A", 70000},
                {"OR006", "OR", "EXPLORATORY LAPAROTOMY", "A", 55000},
                {"OR007", "OR", "DILATATION AND CURETTAGE", "A", 15000},
                {"OR008", "OR", "EXCISION OF LIPOMA", "A", 8000},
                {"OR009", "OR", "INCISION AND DRAINAGE", "A", 5000},
                {"OR010", "OR", "CIRCUMCISION", "A", 4000},
                {"OR011", "OR", "OPEN REDUCTION, INTERNAL FIXATION", "A", 85000},
                {"OR012", "OR", "TONSILLECTOMY", "A", 20000}});
    Rows bookings;
    for (const Booking& b : kBookings) {
        const QDateTime start(today.date().addDays(b.day), QTime(b.hour, b.minute));
        bookings.push_back({b.room, start, b.length, b.description,
                            b.category ? db::Value(QString::fromLatin1(b.category)) : db::Value()});
    }
    insertRows(db, QStringLiteral("SCHEDULE.tbORSchedule"),
               {QStringLiteral("RoomName"), QStringLiteral("StartTime"), QStringLiteral("Length"),
                QStringLiteral("Description"), QStringLiteral("CategoryName")},
               bookings);
}

}  // namespace localdb::demo
