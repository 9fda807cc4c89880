/*
 * Fills a SQLite hospital with generated rows and checks what those rows promise to the code that
 * reads them. The fixture applies the schema, runs the generator at its tiny size, and the tests
 * then count rows through SQL. Many checks count the rows that break a rule and expect none, often
 * beside a check that such rows exist at all, since an empty table would break no rule. One test
 * stands apart from the fixture: it opens a hospital in a folder on disk, generates into it,
 * closes it and opens it again.
 */
#include "raw_hospital_helpers.h"

#include "localdb/generate/generator.h"
#include "localdb/hospital.h"
#include "localdb/schema.h"
#include "platform/db/sqlite/sqlite_backend.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

// GoogleTest builds this fixture anew for each test, so each one generates its own hospital and no
// test sees rows another has changed. The schema has to come before the generator, which writes
// into its tables.
class GeneratedHospital : public ::testing::Test {
protected:
    void SetUp() override {
        localdb::applyHospitalSchema(hospital.db());
        localdb::generateHospital(hospital.db(), size);
    }
    // Kept as a member so that the expected counts are worked out from the very numbers the
    // generator was given.
    const localdb::GeneratorSize size = localdb::GeneratorSize::tiny();
    RawHospital hospital;
};

TEST_F(GeneratedHospital, HasTheRowsItWasAskedFor) {
    EXPECT_EQ(hospital.count("BUILD_FILE.tbCoStation"), size.stations);
    // Rooms are spread evenly: 3 stations of 4 rooms each would have to give 12 rows.
    EXPECT_EQ(hospital.count("BUILD_FILE.tbCoRoom"), size.stations * size.roomsPerStation);
    EXPECT_EQ(hospital.count("PATIENT_DATA.tbPatient"), size.admissions);
    EXPECT_EQ(hospital.count("PATIENT_DATA.tbPatient2"), size.admissions);
    EXPECT_EQ(hospital.count("STATION.tbNurseLogBook"), size.logBookRows);
    // The size sets a ceiling for the results, not an exact number, so the count is held between
    // one and that ceiling.
    EXPECT_GT(hospital.count("LABORATORY.tbLabResult"), 0);
    EXPECT_LE(hospital.count("LABORATORY.tbLabResult"), size.labResultRows);
    EXPECT_EQ(hospital.count("PATIENT_DATA.tbOutPatient"), size.outPatientVisits);
    // The number of notes a stay is fixed in the generator; 10 admissions must give 60 notes and,
    // below, 100 vital signs.
    EXPECT_EQ(hospital.count("STATION.tbNurseNotes"), size.admissions * 6) << "a few notes a stay";
    EXPECT_EQ(hospital.count("STATION.tbNurseVitalSigns"), size.admissions * 10);
    const qint64 inHouse = hospital.count("PATIENT_DATA.tbPatient", "DischDate IS NULL");
    // Without this, the comparison with the in-house copy below would also hold for two empty
    // tables.
    EXPECT_GT(inHouse, 0);
    // The patient list's copy of the stays in house, and the receivable
    // list's copy of the billed stays, are made as the stays are.
    const qint64 billed = hospital.count("PATIENT_DATA.tbPatient", "BillingDate IS NOT NULL");
    EXPECT_GT(billed, 0);
    EXPECT_EQ(hospital.count("PATIENT_DATA.tbBilledStay"), billed);
    EXPECT_EQ(hospital.count("PATIENT_DATA.tbInHouseStay"), inHouse);
}

// The history the polls and lists must not wade through: every discharge
// has its notice, most slips are printed, transfers are answered.
TEST_F(GeneratedHospital, DischargesCarryTheirNoticesSlipsAndTransfers) {
    const QString discharged = "DischDate IS NOT NULL";
    // The left side counts only notices whose stay is discharged, the right side the discharged
    // stays themselves: 8 discharges call for 8 such notices.
    EXPECT_EQ(hospital.count("STATION.tbNurseDischargeNotice n",
                             "EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient p WHERE p.IDNum = n.IDNum AND "
                             "p.DischDate IS NOT NULL)"),
              hospital.count("PATIENT_DATA.tbPatient", discharged));
    EXPECT_EQ(hospital.count("STATION.tbNurseDischargeNotice", "RecordStatus NOT IN ('P', 'F', 'C')"), 0);
    // More than half must be printed. The division drops the remainder, so 7 discharges give 3 and
    // at least 4 printed notices are needed.
    EXPECT_GT(hospital.count("STATION.tbNurseDischargeNotice", "RecordStatus = 'P'"),
              hospital.count("PATIENT_DATA.tbPatient", discharged) / 2);
    EXPECT_GT(hospital.count("BILLING.tbBillClaimSlip", "status = 'P'"), 0);
    EXPECT_GT(hospital.count("PATIENT_DATA.tbRoom_Transfer_Communication", "RecordStatus IN ('C', 'R')"), 0);
    // Multiplying before dividing matters in whole numbers, as 9 / 10 alone would be 0. With 25
    // visits the bound is 22, so 23 or more must be discharged.
    EXPECT_GT(hospital.count("PATIENT_DATA.tbOutPatient", "DischDate IS NOT NULL"),
              size.outPatientVisits * 9 / 10);
    // Each table carries the alias n, so that one orphan condition serves all three; the table is
    // streamed into the message to tell which one failed.
    for (const char* table : {"STATION.tbNurseDischargeNotice n", "BILLING.tbBillClaimSlip n",
                              "PATIENT_DATA.tbRoom_Transfer_Communication n"})
        EXPECT_EQ(hospital.count(table,
                                 "NOT EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient p WHERE p.IDNum = "
                                 "n.IDNum)"),
                  0)
            << table;
}

// Late charges stand on billed stays, under "SU", dated after the bill.
TEST_F(GeneratedHospital, BilledStaysCarryLateChargesPostedAfterTheirBills) {
    EXPECT_GT(hospital.count("BILLING.tbBillDailyBill", "StationID = 'SU'"), 0);
    // A stay without a BillingDate makes the date comparison unknown, so EXISTS finds nothing and
    // a late charge on an unbilled stay is counted as a breach too.
    EXPECT_EQ(hospital.count("BILLING.tbBillDailyBill b",
                             "StationID = 'SU' AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient p "
                             "WHERE p.IDNum = b.IDNum AND b.TransDate > p.BillingDate)"),
              0);
}

// The rows are written as the admission desk, the ward and the departments
// write them: each admission with its history, each request with whose it
// is and what was asked, each result with the slip it was charged on.
TEST_F(GeneratedHospital, RowsCarryWhatTheirWritersWrite) {
    // A history with an empty or NULL complaint counts as no history, because neither passes the
    // test for a text other than ''.
    EXPECT_EQ(hospital.count("PATIENT_DATA.tbPatient p",
                             "NOT EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatientHistory "
                             "h WHERE h.IDNum = p.IDNum AND h.ChiefComplaint <> '')"),
              0);
    EXPECT_EQ(hospital.count("STATION.tbNurseLogBook l",
                             "l.Description IS NULL OR l.Description = '' OR NOT EXISTS (SELECT 1 FROM "
                             "PATIENT_DATA.tbPatient p WHERE p.IDNum = l.IdNum AND p.HospNum = l.HospNum)"),
              0);
    // A result must lead back to one processed request on three points at once: the request
    // number, the stay, and the slip number, which the request keeps as its ReferenceNum.
    EXPECT_EQ(
        hospital.count("LABORATORY.tbLabResult r",
                       "r.HospNum IS NULL OR r.SectionCode IS NULL OR r.NormalValues IS NULL OR NOT EXISTS "
                       "(SELECT 1 FROM "
                       "STATION.tbNurseLogBook l WHERE l.RequestNum = r.RequestNum AND l.IdNum = r.IDNum "
                       "AND l.RecordStatus = 'X' AND l.ReferenceNum = r.ChargeSlip)"),
        0);
}

// A ward's requests are answered within days: those still waiting are of
// patients in house and of the last days; a processed one says when.
TEST_F(GeneratedHospital, PendingRequestsAreRecentAndOfPatientsInHouse) {
    // A request waits when its status is NULL or empty; coalesce folds both into one test.
    const QString pending = "coalesce(l.RecordStatus, '') = ''";
    EXPECT_GT(hospital.count("STATION.tbNurseLogBook l", pending), 0);
    // The cut-off is a fixed day, so it has to move together with the days the generator writes.
    EXPECT_EQ(hospital.count(
                  "STATION.tbNurseLogBook l",
                  pending + " AND (l.RequestDate < '2026-12-10' OR EXISTS (SELECT 1 FROM "
                            "PATIENT_DATA.tbPatient p WHERE p.IDNum = l.IdNum AND p.DischDate IS NOT NULL))"),
              0);
    // The NULL test is needed beside the comparison: a NULL ProcessDate compared with RequestDate
    // is unknown and would not be counted.
    EXPECT_EQ(
        hospital.count("STATION.tbNurseLogBook l",
                       "l.RecordStatus = 'X' AND (l.ProcessDate IS NULL OR l.ProcessDate < l.RequestDate)"),
        0);
}

// The cashier's history of the assessments: slips of cash-basis stays at the
// station of their room and walk-ins', nearly all taken, none waiting for days.
TEST_F(GeneratedHospital, KeepsAssessmentHistoryAsItKeepsCharges) {
    EXPECT_GT(hospital.count("BILLING.tbCashAssessment", "RecordStatus = 'P' AND IDNum LIKE 'G%'"), 0);
    EXPECT_GT(hospital.count("BILLING.tbCashAssessment", "RecordStatus = 'P' AND IDNum = 'CASH'"), 0);
    // The station is reached through the stay's room, not through a station written on the stay.
    // Walk-in slips stand under 'CASH' and are left out by the 'G%' filter.
    EXPECT_EQ(hospital.count("BILLING.tbCashAssessment a",
                             "a.IDNum LIKE 'G%' AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient p JOIN "
                             "BUILD_FILE.tbCoRoom r ON r.RoomID = p.RoomID WHERE p.IDNum = a.IDNum AND "
                             "r.StationID = a.StationID)"),
              0);
    EXPECT_EQ(hospital.count("BILLING.tbCashAssessment", "RecordStatus IS NULL AND TransDate < '2026-12-11'"),
              0);
}

// Builds a second hospital by the same two steps and compares full dumps. Anything in the
// generator that differs from run to run, such as an unseeded random number, would break this.
TEST_F(GeneratedHospital, SameSizeSameRows) {
    RawHospital again;
    localdb::applyHospitalSchema(again.db());
    localdb::generateHospital(again.db(), size);
    EXPECT_EQ(again.dump(), hospital.dump());
}

TEST(GeneratedDataFolder, OpensAgainWithTheDemoStationAndItsLogins) {
    QTemporaryDir folder;
    // These queries go through the connection, which takes the T-SQL form with two dots, while the
    // fixture's counts name a table with one.
    const QString users = "SELECT count(*) FROM STATION..tbNurseUsers";
    qint64 demoUsers = 0;
    {
        // The block ends the first hospital's life before the folder is opened again, so the later
        // reads come from what was left on disk.
        auto seeded = localdb::openHospital(folder.path());
        // Counted before generating, so the comparison after reopening shows that neither step
        // added or lost a login.
        demoUsers = seeded->execute(users)[0].toInt();
        // The cast checks nothing at run time; it holds only while openHospital runs on a
        // SqliteBackend.
        localdb::generateHospital(static_cast<db::SqliteBackend&>(seeded->backend()),
                                  localdb::GeneratorSize::tiny());
    }
    auto reopened = localdb::openHospital(folder.path());
    EXPECT_GT(demoUsers, 0);
    EXPECT_EQ(reopened->execute(users)[0].toInt(), demoUsers);
    // Exactly one row: the station must be neither lost nor added again by the generator or by the
    // second opening.
    EXPECT_EQ(
        reopened->execute("SELECT count(*) FROM BUILD_FILE..tbCoStation WHERE StationID = 'TLM'")[0].toInt(),
        1);
    EXPECT_GT(reopened
                  ->execute("SELECT count(*) FROM PATIENT_DATA..tbPatient WHERE IDNum LIKE 'G%' AND "
                            "StationID = 'TLM'")[0]
                  .toInt(),
              0);
}

// Each check counts rows whose parent is absent, so a failure tells how many orphans there are,
// not merely that one exists.
TEST_F(GeneratedHospital, RowsReferToAdmissionsAndRoomsThatExist) {
    EXPECT_EQ(hospital.count("STATION.tbNurseLogBook l",
                             "NOT EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient p WHERE p.IDNum = l.IdNum)"),
              0);
    EXPECT_EQ(hospital.count("LABORATORY.tbLabResult l",
                             "NOT EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient p WHERE p.IDNum = l.IDNum)"),
              0);
    EXPECT_EQ(hospital.count("PATIENT_DATA.tbPatient p",
                             "NOT EXISTS (SELECT 1 FROM BUILD_FILE.tbCoRoom r WHERE r.RoomID = p.RoomID)"),
              0);
    EXPECT_EQ(
        hospital.count("PATIENT_DATA.tbPatient p",
                       "NOT EXISTS (SELECT 1 FROM PATIENT_DATA.tbMaster m WHERE m.HospNum = p.HospNum)"),
        0);
}

}  // namespace
