// The admissions still in house with their patients' names and cash flags
// (PATIENT_DATA's tbInHouseStay): what keeps that copy of tbPatient joined
// with tbMaster and tbPatient2 true.
#pragma once

struct sqlite3;

namespace localdb {

// Creates the triggers that keep tbInHouseStay equal to the admissions not
// discharged joined with their patients and second rows, on every write to
// any of the three; fills it once for a data set that lacks them.
void applyInHouseStays(sqlite3* db);

}  // namespace localdb
