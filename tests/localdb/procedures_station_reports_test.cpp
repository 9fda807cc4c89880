/*
 * Exercises the two procedures that fill report work tables, the discharge list and the census by
 * station. Each test inserts patients, runs the call and then reads the work table, since the
 * result is left there and not taken from a recordset. The later tests cover repeated runs, a
 * fault injected at each statement of a call, and a rollback by the caller. Throughout, a run must
 * replace the rows of its own report and leave no half-done state behind.
 */
#include "hospital/hospital_fixture.h"

using StationReportProcedureTest = HospitalTest;

TEST_F(StationReportProcedureTest, DischargeListKeepsOnlyThatDaysDischargesOfTheStation) {
    // The admissions sit on the edges of 15 March: midnight at its start and 23:59 count, midnight
    // of the 16th does not. A4 has a fitting time but lies in another station, so A1 and A2
    // remain.
    const struct {
        const char* id;
        const char* station;
        const char* discharged;
    } admissions[] = {{"A1", "TLM", "2024-03-15T00:00:00"},
                      {"A2", "TLM", "2024-03-15T23:59:00"},
                      {"A3", "TLM", "2024-03-16T00:00:00"},
                      {"A4", "ICU", "2024-03-15T10:00:00"}};
    for (const auto& a : admissions)
        hospital.insert("PATIENT_DATA..tbPatient",
                        {{"IDNum", a.id}, {"StationID", a.station}, {"DischDate", a.discharged}});
    connection().execute("STATION..Nurse_dischargeList 'TLM','03/15/2024'");
    connection().execute("STATION..Nurse_dischargeList 'TLM','03/15/2024'");  // refilled, not doubled
    EXPECT_EQ(hospital.count("STATION..tbNurseDischargeReport"), 2);
    EXPECT_EQ(hospital.count("STATION..tbNurseDischargeReport", "IDNum IN ('A1', 'A2')"), 2);
}

TEST_F(StationReportProcedureTest, CensusCountsWhoWasInOnThatDay) {
    // For 15 March the first patient has come in and has no discharge date, the second left on the
    // 14th, and the third arrives on the 16th. Only the first belongs in the census.
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "IN"}, {"StationID", "TLM"}, {"AdmDate", "2024-03-10T08:00:00"}});
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "LEFT"},
                                                {"StationID", "TLM"},
                                                {"AdmDate", "2024-03-01T08:00:00"},
                                                {"DischDate", "2024-03-14T08:00:00"}});
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "LATER"}, {"StationID", "TLM"}, {"AdmDate", "2024-03-16T08:00:00"}});
    connection().execute("PATIENT_DATA..sp_Adm_CensusByStation '2024/03/15','TLM'");
    EXPECT_EQ(hospital.count("PATIENT_DATA..tbCensusByStation"), 1);
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbCensusByStation", "IDNum").toString(), "IN");
}

TEST_F(StationReportProcedureTest, ADateInTheWrongFormIsRefused) {
    // The census takes year/month/day. This month-first text is the form the discharge list
    // accepts, so the two calls can't share one date string.
    EXPECT_THROW(connection().execute("PATIENT_DATA..sp_Adm_CensusByStation '03/15/2024','TLM'"), db::Error);
}

TEST_F(StationReportProcedureTest, CensusReplacesThatDaysRowsOfTheStation) {
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "IN"}, {"StationID", "TLM"}, {"AdmDate", "2024-03-10T08:00:00"}});
    // Each of these two rows differs from the report in one part of its key, the first in the date
    // and the second in the station. They catch a DELETE that clears by station alone or by date
    // alone.
    hospital.insert("PATIENT_DATA..tbCensusByStation",
                    {{"CensusDate", "2024-03-14T00:00:00"}, {"StationID", "TLM"}, {"IDNum", "DAY BEFORE"}});
    hospital.insert("PATIENT_DATA..tbCensusByStation",
                    {{"CensusDate", "2024-03-15T00:00:00"}, {"StationID", "ICU"}, {"IDNum", "OTHER WARD"}});
    for (int run = 0; run < 3; ++run)
        connection().execute("PATIENT_DATA..sp_Adm_CensusByStation '2024/03/15','TLM'");
    EXPECT_EQ(hospital.count("PATIENT_DATA..tbCensusByStation", "IDNum = 'IN'"), 1);
    // Two untouched rows plus one for the patient, however often the call ran.
    EXPECT_EQ(hospital.count("PATIENT_DATA..tbCensusByStation"), 3);
}

// A report's work table is emptied and refilled: a failure at any statement
// of the call leaves the earlier rows, the call after it refills once.
TEST_F(StationReportProcedureTest, AFailureAtAnyStatementLeavesTheEarlierReportRows) {
    const struct {
        const char* call;
        const char* table;
        const char* stale;  // a row the earlier run left, with its columns
        const char* staleDate;
    } reports[] = {
        {"STATION..Nurse_dischargeList 'TLM','03/15/2024'", "STATION..tbNurseDischargeReport", "ReportDate",
         "2024-03-15T00:00:00"},
        {"PATIENT_DATA..sp_Adm_CensusByStation '2024/03/15','TLM'", "PATIENT_DATA..tbCensusByStation",
         "CensusDate", "2024-03-15T00:00:00"},
    };
    // This patient fits both reports: discharged on the 15th for the list, and still counted by
    // the census of that day because the discharge falls at 10:00 on it.
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "NEW"},
                                                {"StationID", "TLM"},
                                                {"AdmDate", "2024-03-10T08:00:00"},
                                                {"DischDate", "2024-03-15T10:00:00"}});
    for (const auto& report : reports) {
        // The old row carries the same date and station as the call, so a successful run has to
        // remove it.
        hospital.insert(report.table,
                        {{report.stale, report.staleDate}, {"StationID", "TLM"}, {"IDNum", "OLD"}});
        int failures = 0;
        // k is the statement that will fail. With three statements in a call, k = 1, 2 and 3 throw
        // out of it and k = 4 lets it finish; the bound of 10 merely stops the loop if the call
        // never succeeds.
        for (int k = 1; k < 10; ++k) {
            connection().failStatement(k, db::Error(QStringLiteral("Connection lost")));
            try {
                // Using up the fault here also keeps it from striking the count queries below or
                // the next report.
                connection().execute(report.call);
                // The call ran fewer than k statements: the planned fault is still due.
                EXPECT_THROW(connection().execute("select 1"), db::Error);
                break;
            } catch (const db::Error&) {
                ++failures;
                // At k = 3 the DELETE has already run, so finding the old row again means that it
                // was undone together with the failed INSERT.
                EXPECT_EQ(hospital.count(report.table, "IDNum = 'OLD'"), 1) << report.call << " k=" << k;
                EXPECT_EQ(hospital.count(report.table), 1) << report.call << " k=" << k;
            }
        }
        EXPECT_EQ(failures, 3) << report.call;  // the call, its DELETE and its INSERT
        // The last pass succeeded: one row in total, and it is the new one, so the old row is gone
        // and the failed passes added nothing.
        EXPECT_EQ(hospital.count(report.table), 1) << report.call;
        EXPECT_EQ(hospital.count(report.table, "IDNum = 'NEW'"), 1) << report.call;
    }
}

// Inside the caller's transaction the procedure's writes go with it.
TEST_F(StationReportProcedureTest, ReportRowsFollowTheCallersTransaction) {
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "IN"}, {"StationID", "TLM"}, {"AdmDate", "2024-03-10T08:00:00"}});
    // The procedure must join this open transaction. If it committed on its own, the census row
    // would outlive the rollback and the count would be 1.
    connection().BeginTrans();
    connection().execute("PATIENT_DATA..sp_Adm_CensusByStation '2024/03/15','TLM'");
    connection().RollbackTrans();
    EXPECT_EQ(hospital.count("PATIENT_DATA..tbCensusByStation"), 0);
}
