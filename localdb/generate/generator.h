// A hospital of benchmark size: hundreds of stations, tens of thousands of
// admissions and millions of log-book and laboratory rows, the same every
// time for the same size.
#pragma once

#include <QDate>

struct sqlite3;

namespace db {
class SqliteBackend;
}

namespace localdb {

struct GeneratorSize {
    int stations = 300;
    int roomsPerStation = 20;
    int doctors = 400;
    int admissions = 40000;
    int logBookRows = 2000000;
    int labResultRows = 2000000;

    static GeneratorSize full() { return {}; }
    static GeneratorSize tiny() { return {3, 4, 5, 30, 200, 150}; }
};

// Station 0 is the build's own station (TLM), so its patient list grows with
// the size; the rest are numbered. Dates count back from `lastDay`.
// Runs in one transaction on a hospital whose schema is there.
void generateHospital(sqlite3* db, const GeneratorSize& size, const QDate& lastDay = QDate(2026, 12, 12));
void generateHospital(db::SqliteBackend& backend, const GeneratorSize& size);

}  // namespace localdb
