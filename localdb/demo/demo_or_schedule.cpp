// The operating room's procedures and a week of its bookings from the demo's
// day on, so the chart's schedule tab shows a working theatre.
#include "demo_parts.h"

#include <tuple>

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
    // Priced for every room class, as the charge entry prices an OR line by the patient's.
    Rows procedures;
    for (const auto& [code, name, rateA] :
         {std::tuple{"OR001", "APPENDECTOMY", 25000},
          std::tuple{"OR002", "CHOLECYSTECTOMY, LAPAROSCOPIC", 65000},
          std::tuple{"OR003", "HERNIORRHAPHY, INGUINAL", 30000},
          std::tuple{"OR004", "CESAREAN SECTION", 45000},
          std::tuple{"OR005", "TOTAL ABDOMINAL HYSTERECTOMY", 70000},
          std::tuple{"OR006", "EXPLORATORY LAPAROTOMY", 55000},
          std::tuple{"OR007", "DILATATION AND CURETTAGE", 15000},
          std::tuple{"OR008", "EXCISION OF LIPOMA", 8000}, std::tuple{"OR009", "INCISION AND DRAINAGE", 5000},
          std::tuple{"OR010", "CIRCUMCISION", 4000},
          std::tuple{"OR011", "OPEN REDUCTION, INTERNAL FIXATION", 85000},
          std::tuple{"OR012", "TONSILLECTOMY", 20000}}) {
        std::vector<db::Value> row{code, "OR", name, "A"};
        appendClassRates(row, rateA);
        procedures.push_back(row);
    }
    insertRows(db, QStringLiteral("BUILD_FILE.tbCoOtherRevenue"),
               {QStringLiteral("OtherRevenueID"), QStringLiteral("RevenueID"), QStringLiteral("OtherRevenue"),
                QStringLiteral("Status"), QStringLiteral("RateA"), QStringLiteral("RateB"),
                QStringLiteral("RateC"), QStringLiteral("RateD"), QStringLiteral("RateE"),
                QStringLiteral("RateF"), QStringLiteral("RateG"), QStringLiteral("RateH")},
               procedures);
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
