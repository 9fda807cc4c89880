// The billed stays in the receivable list's order (PATIENT_DATA's
// tbBilledStay): what keeps that copy of tbPatient joined with tbMaster true.
#pragma once

struct sqlite3;

namespace localdb {

// Creates the triggers that keep tbBilledStay equal to the billed stays
// joined with their patients, on every write to either table. A data set
// that lacks them (made before them, or with other ones) gets them and the
// table filled afresh once; one that has them is left as it is.
void applyBilledStays(sqlite3* db);

}  // namespace localdb
