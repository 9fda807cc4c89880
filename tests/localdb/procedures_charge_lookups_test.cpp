/*
 * Checks the lookups made before a charge: the rate class of a room or outpatient, a doctor's fee,
 * whether an exam was already posted today, the AR code and the formulary mark. Each test inserts
 * the rows that should answer next to rows that should not, then calls the procedure. Some lookups
 * fall back to a default class, while others answer with no row at all, and callers have to tell
 * the two apart.
 */
#include "hospital/hospital_fixture.h"

using ChargeLookupProcedureTest = HospitalTest;

TEST_F(ChargeLookupProcedureTest, RateClassesAreNeverNull) {
    // The room is stored without a class, and the lookup still has to answer A.
    hospital.insert("BUILD_FILE..tbCoRoom", {{"RoomID", "301"}});
    hospital.insert("PATIENT_DATA..tbOutPatient", {{"IDNum", "000001B"}, {"RateType", ""}});
    hospital.insert("PATIENT_DATA..tbOutPatient", {{"IDNum", "000002B"}, {"RateType", "C"}});
    EXPECT_EQ(
        connection().execute("STATION..sp_Nurse_Get_RoomClassification '301'")["RoomClassID"].toString(),
        "A");
    EXPECT_EQ(
        connection().execute("PATIENT_DATA..sp_Get_OPD_Classification '000001B'")["RateType"].toString(),
        "A");
    EXPECT_EQ(
        connection().execute("PATIENT_DATA..sp_Get_OPD_Classification '000002B'")["RateType"].toString(),
        "C");
    // The default applies only to a patient who has an outpatient row. A0001 has none, so the
    // result is empty and not class A.
    EXPECT_TRUE(connection().execute("PATIENT_DATA..sp_Get_OPD_Classification 'A0001'").eof());
}

TEST_F(ChargeLookupProcedureTest, DoctorsRateIsTheActiveFeeOfTheClass) {
    // Class A has an active fee of 1200. B has an amount but status 0, C is active but has no
    // amount, and D has no row; those three must give no rate.
    hospital.insert(
        "BUILD_FILE..tbCoDoctorBill",
        {{"DoctorID", "D001"}, {"RoomClassID", "A"}, {"Amount", db::Decimal(1200)}, {"Status", 1}});
    hospital.insert(
        "BUILD_FILE..tbCoDoctorBill",
        {{"DoctorID", "D001"}, {"RoomClassID", "B"}, {"Amount", db::Decimal(900)}, {"Status", 0}});
    hospital.insert("BUILD_FILE..tbCoDoctorBill",
                    {{"DoctorID", "D001"}, {"RoomClassID", "C"}, {"Status", 1}});
    EXPECT_EQ(connection().execute("STATION..sp_Nurse_Get_Doctors_Rate 'D001','A'")["Amount"].toDecimal(),
              db::Decimal(1200));
    for (const char* rateClass : {"B", "C", "D"})
        EXPECT_TRUE(connection()
                        .execute(QStringLiteral("STATION..sp_Nurse_Get_Doctors_Rate 'D001','%1'")
                                     .arg(QLatin1String(rateClass)))
                        .eof())
            << rateClass;
}

TEST_F(ChargeLookupProcedureTest, PostedTodayIsAProcessedRequestOrAChargeOfTheServersDay) {
    // Returns the number of rows found, so 0 means the exam may be taken as not yet posted today.
    const auto posted = [this](const char* item) {
        return connection()
            .execute(
                QStringLiteral("STATION..Nurse_CheckExam_Posted 'A0001','%1','LB'").arg(QLatin1String(item)))
            .recordCount();
    };
    // L001 and L002 differ only in the process date, a minute and a day before the server's time,
    // which isolates the test for the day.
    hospital.insert("STATION..tbNurseLogBook", {{"IdNum", "A0001"},
                                                {"ItemID", "L001"},
                                                {"RevenueID", "LB"},
                                                {"RecordStatus", "X"},
                                                {"ProcessDate", kServerNow.addSecs(-60)}});
    hospital.insert("STATION..tbNurseLogBook", {{"IdNum", "A0001"},
                                                {"ItemID", "L002"},
                                                {"RevenueID", "LB"},
                                                {"RecordStatus", "X"},
                                                {"ProcessDate", kServerNow.addDays(-1)}});
    // Requested today but with neither the processed status nor a process date, so the request
    // date alone must not count as posted.
    hospital.insert(
        "STATION..tbNurseLogBook",
        {{"IdNum", "A0001"}, {"ItemID", "L003"}, {"RevenueID", "LB"}, {"RequestDate", kServerNow}});
    // L004 has no log book row at all; the daily bill by itself is enough to make it posted.
    hospital.insert("BILLING..tbBillDailyBill", {{"IDNum", "A0001"},
                                                 {"ItemID", "L004"},
                                                 {"RevenueID", "LB"},
                                                 {"Quantity", 1},
                                                 {"TransDate", kServerNow}});
    EXPECT_EQ(posted("L001"), 1);
    EXPECT_EQ(posted("L002"), 0);  // yesterday
    EXPECT_EQ(posted("L003"), 0);  // still pending
    EXPECT_EQ(posted("L004"), 1);
}

TEST_F(ChargeLookupProcedureTest, ARCodeAndFormularyAnswerFromTheirTables) {
    hospital.insert("STATION..tbNurseARCodes",
                    {{"RevenueID", "SU"}, {"Unit", "ICU"}, {"Kind", "2"}, {"ARCode", "AR2"}});
    hospital.insert("INVENTORY..tbInvMaster", {{"ItemID", "PH0001"}, {"IsPNF", true}});
    // Revenue, unit and kind together pick the code: the same revenue and unit with kind 1 find
    // nothing.
    EXPECT_EQ(connection().execute("STATION..sp_Get_ARCodes 'SU','ICU','2'")["ARCode"].toString(), "AR2");
    EXPECT_TRUE(connection().execute("STATION..sp_Get_ARCodes 'SU','ICU','1'").eof());
    EXPECT_FALSE(connection().execute("Station..CheckIfPNF 'PH0001'").eof());
    // PH0002 has no row in the inventory master, and an unknown item answers like one outside the
    // formulary.
    EXPECT_TRUE(connection().execute("Station..CheckIfPNF 'PH0002'").eof());
}
