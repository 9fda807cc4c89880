// The station's nurses and users with their rights. Access codes are stored
// enciphered by the program's cipher (the login and the validation dialogs
// compare enciphered forms); the plain codes are the demo logins of the README.
#include "demo_parts.h"

namespace localdb::demo {

namespace {
struct Employee {
    const char *id, *last, *first, *middle, *position, *rights, *enciphCode;
};

// Rights by role: the numbers are those the program checks (see the rights list).
constexpr const char* kStaffNurse = "|1|2|3|9|10|11|12|16|19|";
constexpr const char* kHeadNurse = "|1|2|3|4|5|6|9|10|11|12|13|16|17|18|19|20|21|22|";
constexpr const char* kSupervisor = "|1|2|3|4|5|6|9|10|11|12|13|16|17|18|19|20|21|22|29|";

const Employee kEmployees[] = {
    // Access codes in the order of the rows: SUPERVISOR, HEADNURSE, NURSE103 to NURSE108,
    // AIDE109, CLERK110, NURSE201, ITADMIN.
    {"N0101", "MACAPAGAL", "ROSALINDA", "SANTOS", "NURSING SUPERVISOR", kSupervisor,
     "3CDF799CACA941CD6EF312"},
    {"N0102", "BERNARDO", "LOURDES", "ARCE", "HEAD NURSE", kHeadNurse, "3CD456C24ACF64F1 A 1"},
    {"N0103", "QUIJANO", "MICHAEL", "DE LEON", "STAFF NURSE", kStaffNurse, "3CDA7C9BA3BFB1A696"},
    {"N0104", "PAREDES", "KATHLEEN", "MORALES", "STAFF NURSE", kStaffNurse, "3CDA7C9BA3BFB1A695"},
    {"N0105", "ILAGAN", "JOMAR", "CRUZ", "STAFF NURSE", kStaffNurse, "3CDA7C9BA3BFB1A694"},
    {"N0106", "SARMIENTO", "APRIL JOY", "TAN", "STAFF NURSE", kStaffNurse, "3CDA7C9BA3BFB1A693"},
    {"N0107", "CORPUZ", "RONALDO", "VILLAR", "STAFF NURSE", kStaffNurse, "3CDA7C9BA3BFB1A692"},
    {"N0108", "ESTRADA", "MARY GRACE", "LIM", "STAFF NURSE", kStaffNurse, "3CDA7C9BA3BFB1A691"},
    {"N0109", "DUMALAGAN", "CHERRY", "OCAMPO", "NURSING ATTENDANT", "|10|", "3C2D3A2B3D392826"},
    {"N0110", "LAGUNDI", "VICENTE", "PAJARILLO", "WARD CLERK", "|3|10|18|21|", "3C2F372936D6493D22"},
    // A nurse of another station: may not sign in at TOLM.
    {"N0201", "ALCANTARA", "SHIELA", "MAE", "STAFF NURSE", kStaffNurse, "3CDA7C9BA3BFB0A797"},
    // The hospital's IT staff keep the station's users and rights.
    {"N0111", "VILLANUEVA", "ARNEL", "GO", "IT SPECIALIST", kSupervisor, "3CD566F27A9098A1"},
};
}  // namespace

void seedStaff(sqlite3* db, const QDateTime& today) {
    Rows users, access, rights;
    for (const Employee& e : kEmployees) {
        const bool tolm = QString::fromLatin1(e.id).startsWith(QLatin1String("N01"));
        const QString station = tolm ? kStationID : QStringLiteral("SIC");
        const QString initial = QString(QChar::fromLatin1(e.first[0])) + QChar::fromLatin1(e.middle[0]) +
                                QChar::fromLatin1(e.last[0]);
        users.push_back({e.id, e.last, e.first, e.middle, initial, e.position, station, e.enciphCode, "A"});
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
