// A table of the embedded hospital that keeps a join of other tables ready
// for a list to read in place of the join, and the triggers that keep it true.
#pragma once

#include <QString>

#include <vector>

struct sqlite3;

namespace localdb {

struct KeptCopyTrigger {
    const char* label;
    QString timing;  // "AFTER UPDATE OF a, b ON t"
    QString when;    // empty: always
    QString body;
};

struct KeptCopy {
    QString database;  // canonical, e.g. "PATIENT_DATA"
    QString prefix;    // of its triggers' names, e.g. "BilledStay_"
    std::vector<KeptCopyTrigger> triggers;
    QString fill;  // empties the copy and fills it from the tables
};

// Creates the copy's triggers. A data set that lacks them (made before them,
// or with other ones) gets them and the copy filled afresh once; one that has
// them is left as it is.
void applyKeptCopy(sqlite3* db, const KeptCopy& copy);

}  // namespace localdb
