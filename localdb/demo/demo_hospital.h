// The demo hospital a new data folder starts with: one provincial hospital,
// the station TOLM (id TLM) with its rooms, doctors, nurses and some fifty
// patients. Deterministic: the same day gives the same rows.
#pragma once

#include <QDateTime>

struct sqlite3;

namespace localdb {

// Seeds every database (schema already there) and marks STATION as seeded,
// all in one transaction. Dates are relative to `today`.
void seedDemoHospital(sqlite3* db, const QDateTime& today);
bool isDemoSeeded(sqlite3* db);

}  // namespace localdb
