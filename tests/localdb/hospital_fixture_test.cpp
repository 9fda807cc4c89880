/*
 * Checks the hospital test fixture itself, so that other tests can lean on it: it starts empty,
 * reads back what was inserted, keeps dates and amounts, holds the clock still and leaves its own
 * work out of the statement log.
 */
#include "hospital/hospital_fixture.h"

#include "platform/db/error.h"

namespace {

using HospitalFixture = HospitalTest;

TEST_F(HospitalFixture, StartsEmptyWithTheWholeSchema) {
    EXPECT_EQ(hospital.count("PATIENT_DATA..tbPatient2"), 0);
    EXPECT_EQ(hospital.count("BUILD_FILE..tbCoStation"), 0);
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook"), 0);
}

TEST_F(HospitalFixture, InsertedRowsReadBackThroughTSql) {
    hospital.insert("PATIENT_DATA..tbPatient2", {{"IDNum", "A0001"}, {"HospNum", "H001"}, {"OkeySU", false}});
    // The row was stored as 'A0001', so finding it by 'a0001' shows that text is compared without
    // regard to case.
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatient2", "HospNum", "IDNum = 'a0001'"), db::Value("H001"));
    // The isnull default is 1, so 0 comes back only if false was stored as a value and not as
    // NULL.
    EXPECT_EQ(hospital.value("Patient_data..tbpatient2", "isnull(OkeySU, 1)", "IDNum = 'A0001'").toInt(), 0);
    EXPECT_EQ(hospital.count("PATIENT_DATA..tbPatient2", "HospNum = 'H001'"), 1);
    EXPECT_TRUE(hospital.value("PATIENT_DATA..tbPatient2", "HospNum", "IDNum = 'NONE'").isNull());
}

TEST_F(HospitalFixture, DatesAndMoneyKeepTheirKinds) {
    hospital.insert("STATION..tbNurseLogBook", {{"RequestNum", "R1"},
                                                {"RequestDate", "12/1/2026 3:04:05 PM"},
                                                {"Amount", db::Decimal::fromUnits(3505000)}});
    EXPECT_EQ(hospital.value("STATION..tbNurseLogBook", "RequestDate").toDateTime(),
              QDateTime(QDate(2026, 12, 1), QTime(15, 4, 5)));
    EXPECT_EQ(hospital.value("STATION..tbNurseLogBook", "Amount").toDecimal(),
              db::Decimal::fromUnits(3505000));
}

TEST_F(HospitalFixture, ServerClockIsFixed) {
    EXPECT_EQ(connection().execute("select GETDATE() AS Tdate")["Tdate"].toDateTime(), kServerNow);
}

TEST_F(HospitalFixture, FixtureWorkStaysOutOfTheStatementLog) {
    // Cleared first, so that whatever was logged earlier cannot be taken for the fixture's work
    // below.
    connection().clearStatementLog();
    hospital.insert("STATION..tbNurseNotes", {{"IDNum", "A1"}});
    hospital.value("STATION..tbNurseNotes", "TransNum");
    hospital.count("STATION..tbNurseNotes");
    EXPECT_TRUE(connection().statementLog().isEmpty());
}

TEST_F(HospitalFixture, UnknownColumnsFailLoudly) {
    EXPECT_THROW(hospital.insert("PATIENT_DATA..tbPatient2", {{"NoSuchColumn", 1}}), db::Error);
}

}  // namespace
