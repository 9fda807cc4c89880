// The assessment counter, and a transcription note on the first patient with
// one item of each status, so the status list shows what it can and cannot revoke.
#include "demo_parts.h"

#include "platform/db/decimal.h"

namespace localdb::demo {

// The counter row goes in first, so it is there even when no patient is found and the function
// returns early.
void seedTranscriptionNotes(sqlite3* db, const QDateTime& today) {
    insertRows(db, QStringLiteral("BILLING.tbAssessmentNum"), {QStringLiteral("AssessmentNum")}, {{1001}});
    // The patient is read back from the database, so admissions must be seeded before this runs;
    // with none, no note is written.
    const auto patients = admittedPatients(db, 1);
    if (patients.empty()) return;
    const Admitted& patient = patients.front();
    const db::Value written = today.addSecs(-3 * 3600);
    Rows items;
    // Fills the 17 cells in the order of the column list below; a column added there needs its
    // cell here at the same place. The three items share patient, time and AS1000, one below the
    // counter's 1001, and differ in code, name, price, dosage and status.
    const auto item = [&](const char* code, const char* name, int price, const char* dosage,
                          const char* status) {
        items.push_back({patient.hospNum, patient.idNum, "I", code, db::Decimal(price), "1", dosage, "PH",
                         written, "N0101", "", name, kStationID, "0", "AS1000", "", status});
    };
    item("PH0001", "PARACETAMOL 500MG TAB", 5, "TID", "PENDING");
    item("PH0002", "CEFUROXIME 750MG VIAL", 380, "BID", "ORDERED");
    item("PH0004", "TRAMADOL 50MG CAP", 18, "PRN", "REVOKED");
    insertRows(db, QStringLiteral("STATION.tbNurseTranscriptionNotes"),
               {QStringLiteral("HospNum"), QStringLiteral("IDNum"), QStringLiteral("PatientType"),
                QStringLiteral("ItemID"), QStringLiteral("Amount"), QStringLiteral("Quantity"),
                QStringLiteral("Dosage"), QStringLiteral("RevenueID"), QStringLiteral("TransDate"),
                QStringLiteral("UserID"), QStringLiteral("Remarks"), QStringLiteral("Description"),
                QStringLiteral("StationID"), QStringLiteral("IsGeneric"), QStringLiteral("AssessNum"),
                QStringLiteral("RoomID"), QStringLiteral("Status")},
               items);
}

}  // namespace localdb::demo
