// Stations, rooms and doctors of the demo hospital.
#include "demo_parts.h"

namespace localdb::demo {

namespace {
// Turns whole pesos into a decimal value, so that rates are stored as money while plain counts
// such as the beds stay integers.
db::Value peso(int amount) {
    return db::Decimal(amount);
}

// The id is one letter, and the code computes with it: rooms find their class at letter minus 'A',
// and doctors' fees depend on its distance from 'D'. The table below must therefore run from A
// without gaps and in order.
struct RoomClass {
    const char* id;
    const char* description;
    int rate;
};
// The laboratory's, x-ray's and ultrasound's price tables price classes A to E
// only, so every bed of the hospital is in one of them: an order from any bed
// goes out priced. The big wards and the ICU beds keep their own room rates.
constexpr RoomClass kRoomClasses[] = {
    {"A", "SUITE", 4500},        {"B", "PRIVATE DELUXE", 3200}, {"C", "PRIVATE", 2500},
    {"D", "SEMI-PRIVATE", 1800}, {"E", "WARD", 1100},
};

// The rooms below refer to kStationID, SIC and ICU by these ids; OBW and PED get no rooms.
void seedStations(sqlite3* db) {
    insertRows(db, QStringLiteral("BUILD_FILE.tbCoStation"),
               {QStringLiteral("StationID"), QStringLiteral("Station"), QStringLiteral("StationCode"),
                QStringLiteral("Status")},
               {{kStationID, "TOLM - 3RD FLOOR WEST WING", kStationCode, "A"},
                {"SIC", "ST. IGNATIUS - 2ND FLOOR", "SIC", "A"},
                {"ICU", "INTENSIVE CARE UNIT", "ICU", "A"},
                {"OBW", "OB-GYNE WARD", "OBW", "A"},
                {"PED", "PEDIATRIC WARD", "PED", "A"}});
}

// Writes the classes, then the rooms. Each room row carries its own RoomRate beside its class id,
// so a room can cost something other than its class's rate.
void seedRooms(sqlite3* db) {
    Rows classes;
    for (const RoomClass& c : kRoomClasses) classes.push_back({c.id, c.description, peso(c.rate)});
    insertRows(db, QStringLiteral("BUILD_FILE.tbCoRoomClass"),
               {QStringLiteral("RoomClassID"), QStringLiteral("Description"), QStringLiteral("RoomRate")},
               classes);

    // TOLM: rooms 301-324 over classes A to E, the last eight six-bed wards (the
    // last four the charity's, at its own rate); two ICU beds, priced as suites;
    // a few rooms of other stations for transfers.
    Rows rooms;
    // One letter for each room: position i is room 301 + i. The string and the loop's 24 must
    // change together.
    const char* tolmClasses = "AABBCCCDDDDEEEEEEEEEEEEE";
    for (int i = 0; i < 24; ++i) {
        // The letter minus 'A' is the index of the class: 'D' gives 3, SEMI-PRIVATE.
        const RoomClass& c = kRoomClasses[tolmClasses[i] - 'A'];
        const bool bigWard = i >= 16;
        // Room 312 (i = 11) is an ordinary class E ward with 4 beds at 1100. Room 317 (i = 16) is
        // a big ward with 6 beds at 850, and room 321 (i = 20) has 6 beds at 500. The rate looks
        // only at the position, so every letter from 16 on must stay E.
        const int beds = c.id[0] == 'E' ? (bigWard ? 6 : 4) : (c.id[0] == 'D' ? 2 : 1);
        const int rate = bigWard ? (i >= 20 ? 500 : 850) : c.rate;
        rooms.push_back({QString::number(301 + i), kStationID, c.id, peso(rate),
                         QStringLiteral("ROOM %1").arg(301 + i), beds, "A"});
    }
    // Class A decides what orders from these beds cost; the room itself costs 6500, not the 4500
    // of the class.
    rooms.push_back({"ICU-1", "ICU", "A", peso(6500), "ICU BED 1", 1, "A"});
    rooms.push_back({"ICU-2", "ICU", "A", peso(6500), "ICU BED 2", 1, "A"});
    // The pattern repeats every four rooms: 201 is C with 1 bed, 202 D with 2, 203 E with 3, and
    // 204 E with 4 beds at 850 instead of 1100. Rooms 205 to 208 follow the same way.
    const char* sicClasses = "CDEECDEE";
    for (int i = 0; i < 8; ++i) {
        const RoomClass& c = kRoomClasses[sicClasses[i] - 'A'];
        const int rate = i % 4 == 3 ? 850 : c.rate;
        rooms.push_back({QString::number(201 + i), "SIC", c.id, peso(rate),
                         QStringLiteral("ROOM %1").arg(201 + i), 1 + i % 4, "A"});
    }
    insertRows(db, QStringLiteral("BUILD_FILE.tbCoRoom"),
               {QStringLiteral("RoomID"), QStringLiteral("StationID"), QStringLiteral("RoomClassID"),
                QStringLiteral("RoomRate"), QStringLiteral("Description"), QStringLiteral("Beds"),
                QStringLiteral("Status")},
               rooms);
}

// One list feeds two tables: each doctor gets a row in tbCoDoctor, and each one with a fee also
// gets one bill row for each room class.
void seedDoctors(sqlite3* db) {
    struct Doctor {
        const char *id, *last, *first, *middle, *specialization, *s2;
        int fee;
    };
    // A fee of 0 marks a resident. A doctor without an S2 number has an empty text there, not a
    // null.
    const Doctor doctors[] = {
        {"D001", "ROMUALDEZ", "FERDINAND", "TAN", "INTERNAL MEDICINE", "S2-04512", 1500},
        {"D002", "VELOSO", "MARIA TERESA", "CO", "PEDIATRICS", "S2-03381", 1200},
        {"D003", "ABELLANOSA", "RICARDO", "LIM", "GENERAL SURGERY", "S2-02277", 2500},
        {"D004", "PETILLA", "CARMELITA", "UY", "OBSTETRICS AND GYNECOLOGY", "", 2000},
        {"D005", "GO", "BENJAMIN", "SY", "CARDIOLOGY", "S2-05120", 2000},
        {"D006", "MONTEJO", "ELENA", "CRUZ", "NEPHROLOGY", "S2-04190", 1800},
        {"D007", "KIERULF", "ALBERTO", "REYES", "PULMONOLOGY", "", 1800},
        {"D008", "DACULAN", "JOSEFINA", "PEÑA", "FAMILY MEDICINE", "", 800},
        {"D009", "TIU", "RAYMOND", "ANG", "ANESTHESIOLOGY", "S2-01954", 3000},
        {"D010", "ESCALONA", "MARK JOSEPH", "BAUTISTA", "RESIDENT PHYSICIAN", "", 0},
    };
    Rows rows, bills;
    for (const Doctor& d : doctors) {
        // The phone number comes from the digits of the id, so it is the same on each run. D001
        // gives 1 * 104729, padded to seven digits as 0104729, hence 09170104729; D010 gives
        // 09171047290. The id must be one letter followed by digits.
        rows.push_back({d.id, d.last, d.first, d.middle, d.specialization, d.s2,
                        QStringLiteral("0917%1").arg(QString(d.id).mid(1).toInt() * 104729 % 10000000, 7, 10,
                                                     QLatin1Char('0')),
                        d.fee == 0, "A"});
        // Residents keep the doctor row just added, flagged as Resident, but get no fee rows.
        if (d.fee == 0) continue;
        // The fee is for class D; each class dearer adds 10%, each cheaper takes 10% off.
        for (const RoomClass& c : kRoomClasses)
            bills.push_back(
                {d.id, c.id,
                 db::Decimal(d.fee) * db::Decimal::fromUnits(db::Decimal::kOne + 1000 * ('D' - c.id[0])), 1,
                 QStringLiteral("PROFESSIONAL FEE, ROOM CLASS ") + QString::fromLatin1(c.id)});
    }
    insertRows(db, QStringLiteral("BUILD_FILE.tbCoDoctor"),
               {QStringLiteral("DoctorID"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                QStringLiteral("MiddleName"), QStringLiteral("Specialization"), QStringLiteral("S2Number"),
                QStringLiteral("CellPhone"), QStringLiteral("Resident"), QStringLiteral("Status")},
               rows);
    // Nine doctors with a fee times five classes make 45 rows. D001's 1500 becomes 1950 for class
    // A, three steps above D, and 1350 for class E, one step below.
    insertRows(db, QStringLiteral("BUILD_FILE.tbCoDoctorBill"),
               {QStringLiteral("DoctorID"), QStringLiteral("RoomClassID"), QStringLiteral("Amount"),
                QStringLiteral("Status"), QStringLiteral("Description")},
               bills);
}

// Diets are known by short text codes, and unlike stations, rooms and doctors they have no status.
void seedDiets(sqlite3* db) {
    insertRows(db, QStringLiteral("BUILD_FILE.tbCoDiet"), {QStringLiteral("DietID"), QStringLiteral("Diet")},
               {{"DAT", "DIET AS TOLERATED"},
                {"SOFT", "SOFT DIET"},
                {"CLR", "CLEAR LIQUIDS"},
                {"NPO", "NOTHING BY MOUTH"},
                {"LSLF", "LOW SALT, LOW FAT DIET"},
                {"DM1800", "DIABETIC DIET 1800 KCAL"},
                {"RENAL", "RENAL DIET"},
                {"OF", "OSTEORIZED FEEDING"}});
}
}  // namespace

// The four steps only insert and read nothing back; shared station ids and room class letters tie
// their rows together.
void seedWard(sqlite3* db) {
    seedStations(db);
    seedRooms(db);
    seedDoctors(db);
    seedDiets(db);
}

}  // namespace localdb::demo
