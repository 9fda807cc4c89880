// A hospital of benchmark size with the history a hospital keeps: hundreds
// of stations, tens of thousands of admissions each with its discharge
// notice, claim slips and room transfers, out-patient visits, and millions of
// log-book, laboratory and posted-charge rows (with the stock cards of the items); the same every time for
// the same size.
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
    int labResultRows = 2000000;  // at most: the measurements of the laboratory's processed requests
    int outPatientVisits = 320000;
    int chargeRows = 1000000;  // posted station charges; two in five are stock items with their stock card

    static GeneratorSize full() { return {}; }
    static GeneratorSize tiny() { return {3, 4, 5, 30, 200, 150, 240, 300}; }
    // The same hospital with `factor` times its patients and history (its stations and doctors stay).
    GeneratorSize times(int factor) const {
        GeneratorSize s = *this;
        s.admissions *= factor;
        s.logBookRows *= factor;
        s.labResultRows *= factor;
        s.outPatientVisits *= factor;
        s.chargeRows *= factor;
        return s;
    }
};

// Station 0 is the build's own station (TLM), so its patient list grows with
// the size; the rest are numbered. Dates count back from `lastDay`.
// Runs in one transaction on a hospital whose schema is there; rows that are
// already there (the demo hospital's station, rooms, patients) are kept.
void generateHospital(sqlite3* db, const GeneratorSize& size, const QDate& lastDay = QDate(2026, 12, 12));
void generateHospital(db::SqliteBackend& backend, const GeneratorSize& size);

// The pharmacy's items, the admissions' medicines from their processed
// pharmacy requests and the doses given; part of generateHospital, and run on
// its own over a hospital generated before it was.
void generateMedicationHistory(sqlite3* db);

// The discharge orders' contents, maintained rooms, diet orders and moves
// waiting for the station; part of generateHospital, and run on its own over
// a hospital generated before it was.
void generateDischargeHistory(sqlite3* db);

// The discharge codes, instructions sheets and hemodialysis requests of the
// admissions; part of generateHospital, and run on its own as the ones above.
void generateDischargeListHistory(sqlite3* db);

// The late charges posted on billed stays after their bills; part of
// generateHospital, and run on its own as the ones above.
void generateLateChargeHistory(sqlite3* db);

// The assessment lines of the cash-basis stays and the walk-ins, the
// cashier's answers on them; part of generateHospital, and run on its own as
// the ones above.
void generateAssessmentHistory(sqlite3* db);

}  // namespace localdb
