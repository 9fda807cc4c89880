// The station's nurses and users with their rights. Access codes are left
// empty: they are enciphered by the program's own cipher when set.
#include "demo_parts.h"

namespace localdb::demo {

namespace {
struct Employee {
    const char *id, *last, *first, *middle, *position, *rights;
};

// Rights by role: the numbers are those the program checks (see the rights list).
constexpr const char* kStaffNurse = "|1|2|3|9|10|11|12|16|19|";
constexpr const char* kHeadNurse = "|1|2|3|4|5|6|9|10|11|12|13|16|17|18|19|20|21|22|";
constexpr const char* kSupervisor = "|1|2|3|4|5|6|9|10|11|12|13|16|17|18|19|20|21|22|29|";

const Employee kEmployees[] = {
    {"N0101", "MACAPAGAL", "ROSALINDA", "SANTOS", "NURSING SUPERVISOR", kSupervisor},
    {"N0102", "BERNARDO", "LOURDES", "ARCE", "HEAD NURSE", kHeadNurse},
    {"N0103", "QUIJANO", "MICHAEL", "DE LEON", "STAFF NURSE", kStaffNurse},
    {"N0104", "PAREDES", "KATHLEEN", "MORALES", "STAFF NURSE", kStaffNurse},
    {"N0105", "ILAGAN", "JOMAR", "CRUZ", "STAFF NURSE", kStaffNurse},
    {"N0106", "SARMIENTO", "APRIL JOY", "TAN", "STAFF NURSE", kStaffNurse},
    {"N0107", "CORPUZ", "RONALDO", "VILLAR", "STAFF NURSE", kStaffNurse},
    {"N0108", "ESTRADA", "MARY GRACE", "LIM", "STAFF NURSE", kStaffNurse},
    {"N0109", "DUMALAGAN", "CHERRY", "OCAMPO", "NURSING ATTENDANT", "|10|"},
    {"N0110", "LAGUNDI", "VICENTE", "PAJARILLO", "WARD CLERK", "|3|10|18|21|"},
    // A nurse of another station: may not sign in at TOLM.
    {"N0201", "ALCANTARA", "SHIELA", "MAE", "STAFF NURSE", kStaffNurse},
};
}  // namespace

void seedStaff(sqlite3* db, const QDateTime& today) {
    Rows users, access, rights;
    for (const Employee& e : kEmployees) {
        const bool tolm = QString::fromLatin1(e.id).startsWith(QLatin1String("N01"));
        const QString station = tolm ? kStationID : QStringLiteral("SIC");
        const QString initial = QString(QChar::fromLatin1(e.first[0])) + QChar::fromLatin1(e.middle[0]) +
                                QChar::fromLatin1(e.last[0]);
        users.push_back({e.id, e.last, e.first, e.middle, initial, e.position, station, db::Value(), "A"});
        access.push_back({e.id, station});
        rights.push_back({e.id, e.rights, "N0101", today.addDays(-30)});
    }
    // The supervisor covers the sister station too.
    access.push_back({"N0101", "SIC"});

    insertRows(db, QStringLiteral("STATION.tbNurseUsers"),
               {QStringLiteral("EmployeeID"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                QStringLiteral("MiddleName"), QStringLiteral("Initial"), QStringLiteral("Position"),
                QStringLiteral("StationID"), QStringLiteral("EnciphCode"), QStringLiteral("Status")},
               users);
    insertRows(db, QStringLiteral("STATION.tbNurseUserStations"),
               {QStringLiteral("EmployeeID"), QStringLiteral("StationID")}, access);
    insertRows(db, QStringLiteral("STATION.tbNurseUserRights"),
               {QStringLiteral("EmployeeID"), QStringLiteral("EmployeeRights"), QStringLiteral("UpdatedBy"),
                QStringLiteral("UpdateDate")},
               rights);
}

}  // namespace localdb::demo
