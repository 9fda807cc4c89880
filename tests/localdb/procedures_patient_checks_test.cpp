/*
 * Checks procedures that answer one question about an admission: whether it has lasted a day, its
 * account class, its PhilHealth membership and whether its receivable is to be updated. Some
 * answer by the presence of a row and others by a field in it, so the tests compare a row count or
 * a value accordingly. Admission dates are set relative to the fixture's fixed clock, which keeps
 * the limits exact.
 */
#include "hospital/hospital_fixture.h"

using PatientCheckProcedureTest = HospitalTest;

TEST_F(PatientCheckProcedureTest, StayedOneDayCountsFullDaysOnTheServerClock) {
    // Exactly 24 hours before the server's time, which already counts as a full day.
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "A0001"}, {"AdmDate", kServerNow.addSecs(-24 * 3600)}});
    // One minute short of 24 hours, so no row comes back, though the calendar date may well have
    // changed.
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "A0002"}, {"AdmDate", kServerNow.addSecs(-24 * 3600 + 60)}});
    // Outpatients are kept in another table, and the procedure has to look there as well.
    hospital.insert("PATIENT_DATA..tbOutPatient",
                    {{"IDNum", "000001B"}, {"AdmDate", kServerNow.addDays(-2)}});
    EXPECT_EQ(connection().execute("STATION..CheckIfStayedOneDay 'A0001'").recordCount(), 1);
    EXPECT_EQ(connection().execute("STATION..CheckIfStayedOneDay 'A0002'").recordCount(), 0);
    EXPECT_EQ(connection().execute("STATION..CheckIfStayedOneDay '000001B'").recordCount(), 1);
}

TEST_F(PatientCheckProcedureTest, HMOAlwaysAnswersOneRow) {
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A0001"}, {"AccountClass", "P"}});
    EXPECT_EQ(connection().execute("RADIOLOGY..Radiology_CheckIfHMO 'A0001'")["Class"].toString(), "P");
    // An unknown number still gets a row, with an empty class, so a caller may read the field
    // without testing for the end first.
    db::Recordset unknown = connection().execute("RADIOLOGY..Radiology_CheckIfHMO 'NOSUCH'");
    ASSERT_EQ(unknown.recordCount(), 1);
    EXPECT_EQ(unknown["Class"].toString(), "");
}

TEST_F(PatientCheckProcedureTest, PhilHealthOfAnOutPatientIsThePatientsMembership) {
    // An admitted patient's membership is a flag under the admission number itself. An
    // outpatient's is reached through the hospital number: 000001B leads to H0001, marked Y in
    // tbMaster2, while 000002B leads to H0002, which has no row there.
    hospital.insert("PATIENT_DATA..tbPatient2", {{"IDNum", "A0001"}, {"PHICMember", true}});
    hospital.insert("PATIENT_DATA..tbOutPatient", {{"IDNum", "000001B"}, {"HospNum", "H0001"}});
    hospital.insert("PATIENT_DATA..tbOutPatient", {{"IDNum", "000002B"}, {"HospNum", "H0002"}});
    hospital.insert("PATIENT_DATA..tbMaster2", {{"Hospnum", "H0001"}, {"Philhealth", "Y"}});
    for (const auto& [id, rows] : {std::pair{"A0001", 1}, {"000001B", 1}, {"000002B", 0}, {"A0009", 0}})
        EXPECT_EQ(connection()
                      .execute(QStringLiteral("STATION..CheckIfValidPHICPatient '%1'").arg(id))
                      .recordCount(),
                  rows)
            << id;
}

TEST_F(PatientCheckProcedureTest, ReceivableUpdateFollowsTheBillingDate) {
    // A billing date that is set gives true and a missing one false; the field is read in both
    // cases, so a row has to come back for both.
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A0001"}, {"BillingDate", kServerNow}});
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A0002"}});
    EXPECT_TRUE(
        connection()
            .execute("PATIENT_DATA..sp_Check_Patient_For_ReceivableUpdate 'A0001'")["IsReceivableUpdate"]
            .toBool());
    EXPECT_FALSE(
        connection()
            .execute("PATIENT_DATA..sp_Check_Patient_For_ReceivableUpdate 'A0002'")["IsReceivableUpdate"]
            .toBool());
}
