// The procedures behind the nursing profile and the patient's doctors: each
// writes once, and what it writes is what the screens read back.
#include "hospital/hospital_fixture.h"

#include "platform/db/sqlite/procedures.h"

using ProfileProcedureTest = HospitalTest;
using DoctorProcedureTest = HospitalTest;

// The second save replaces the whole row rather than merging into it: M2, sent blank this time, is
// gone from AllergyID2. The doubled quote in the call is SQL's escape and is stored as a single
// one.
TEST_F(ProfileProcedureTest, AllergiesAreOneRowPerPatientChangedInPlace) {
    connection().execute("STATION..Nurse_Save_Allergy 'H1','F1','M2','','','','LATEX'");
    connection().execute("STATION..Nurse_Save_Allergy 'H1','O2','','','','','O''NEIL DUST'");
    EXPECT_EQ(hospital.count("PATIENT_DATA..tbMasterAllergies"), 1);
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbMasterAllergies", "AllergyID1").toString(), "O2");
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbMasterAllergies", "AllergyID2").toString(), "");
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbMasterAllergies", "Others").toString(), "O'NEIL DUST");
}

TEST_F(ProfileProcedureTest, TheProfileIsKeptPerAdmissionWithHistoriesInTheirColumns) {
    // The values go by position, so one blank too few would shift those after it into the wrong
    // columns. Of the eleven history values before the date, the first two go to PH1 and PH2, the
    // fifth to PSH1, and the eighth and ninth to FH1 and FH2. Only %1, the admission, changes
    // between calls.
    const QString call =
        "STATION..Nurse_Save_Profile 'H1','%1','BRIEF','SKIN','HEAD','THORAX','ABD','EXT','LYMPH',"
        "'GEN','RECT','NEURO','1','2','','','3','','','7','8','','','12/12/2026 09:30:00 AM','N0101',"
        "'FAMILY','OTHER PE'";
    connection().execute(call.arg("A1"));
    connection().execute(call.arg("A2"));
    // Works on a copy, since replace() changes the string in place. The third save finds A1's row
    // and overwrites it, so three saves leave two rows, both under hospital number H1.
    connection().execute(QString(call).replace("'BRIEF'", "'CHANGED'").arg("A1"));
    EXPECT_EQ(hospital.count("STATION..tbNurseProfile"), 2);
    const QString a1 = "IDNum = 'A1'";
    EXPECT_EQ(hospital.value("STATION..tbNurseProfile", "BriefHistory", a1).toString(), "CHANGED");
    EXPECT_EQ(hospital.value("STATION..tbNurseProfile", "PH2", a1).toString(), "2");
    EXPECT_EQ(hospital.value("STATION..tbNurseProfile", "PSH1", a1).toString(), "3");
    EXPECT_EQ(hospital.value("STATION..tbNurseProfile", "FH1", a1).toString(), "7");
    EXPECT_EQ(hospital.value("STATION..tbNurseProfile", "FH2", a1).toString(), "8");
    EXPECT_EQ(hospital.value("STATION..tbNurseProfile", "Others", a1).toString(), "FAMILY");
    EXPECT_EQ(hospital.value("STATION..tbNurseProfile", "PEOthers", a1).toString(), "OTHER PE");
    EXPECT_EQ(hospital.value("STATION..tbNurseProfile", "Transdate", a1).toDateTime(),
              QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
    // A date that can't be read fails the call before anything is kept: no row appears for A3 and
    // the count stays at 2.
    EXPECT_THROW(connection().execute(QString(call).replace("12/12/2026 09:30:00 AM", "yesterday").arg("A3")),
                 db::Error);
    EXPECT_EQ(hospital.count("STATION..tbNurseProfile"), 2);
}

// The same doctor sits in slots 3 and 15, so the name has to be looked up for each slot
// separately. A slot with nobody in it reads as blank text, for code and name alike, and does not
// drop the row.
TEST_F(DoctorProcedureTest, TheAdmissionsListedDoctorsComeWithTheirNames) {
    hospital.insert("BUILD_FILE..tbCoDoctor",
                    {{"DoctorID", "D3"}, {"LastName", "SY"}, {"FirstName", "CARL"}, {"MiddleName", "TAN"}});
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "A1"}, {"AttendingDr3", "D3"}, {"AttendingDr15", "D3"}});
    db::Recordset doctors = connection().execute("STATION..Nurse_LoadPxDoctors 'A1'");
    ASSERT_FALSE(doctors.eof());
    // 26 is what a code and a name for each of the slots 3 to 15 come to (13 x 2).
    EXPECT_EQ(doctors.fieldCount(), 26);
    EXPECT_EQ(doctors["ADr3Code"].toString(), "D3");
    EXPECT_EQ(doctors["ADr3Name"].toString(), "SY, CARL TAN");
    EXPECT_EQ(doctors["ADr4Code"].toString(), "");
    EXPECT_EQ(doctors["ADr4Name"].toString(), "");
    EXPECT_EQ(doctors["ADr15Name"].toString(), "SY, CARL TAN");
}

// The procedure must tell a doctor sent blank from one not sent at all: the first empties the
// slot, the second leaves it alone. AttendingDr2 and AttendingDr9 are filled beforehand so that
// both outcomes can be seen.
TEST_F(DoctorProcedureTest, TheUpdateTakesSeventeenDoctorsAndAnOlderCallerKeepsTheLastSeven) {
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "A1"}, {"AttendingDr2", "D9"}, {"AttendingDr9", "D7"}});
    // information_schema describes the current database only, so the count below depends on this
    // switch.
    connection().execute("USE STATION");
    // 18 is the admission and seventeen doctors.
    EXPECT_EQ(connection()
                  .execute("select COUNT(1) as ParamCount from information_schema.parameters "
                           "where specific_name='sp_Nurse_Update_Patient_Doctors'")["ParamCount"]
                  .toInt(),
              18);
    // Eleven values: the admission and ten doctors. The sixth and seventh doctors are the
    // admitting and the referring one, so the attending slots go on from the eighth: the tenth
    // value, D8, lands in AttendingDr8. AttendingDr9 to AttendingDr15 are the seven not sent.
    connection().execute(
        " STATION..sp_Nurse_Update_Patient_Doctors 'A1','D1','','D3','','','D6','D7','','','D8'");
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatient", "AttendingDr1").toString(), "D1");
    EXPECT_TRUE(hospital.value("PATIENT_DATA..tbPatient", "AttendingDr2").isNull()) << "'' clears the slot";
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatient", "AdmittingDr").toString(), "D6");
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatient", "ReferringDr").toString(), "D7");
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatient", "AttendingDr8").toString(), "D8");
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatient", "AttendingDr9").toString(), "D7") << "not sent: kept";

    // With the full list the blank in AttendingDr9's place is now sent, so D7, kept by the shorter
    // call, is cleared. The seventeenth doctor is AttendingDr15.
    connection().execute(
        " STATION..sp_Nurse_Update_Patient_Doctors 'A1','D1','','','','','','','','','','','',"
        "'','','','','D15'");
    EXPECT_TRUE(hospital.value("PATIENT_DATA..tbPatient", "AttendingDr9").isNull());
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatient", "AttendingDr15").toString(), "D15");
}

TEST_F(DoctorProcedureTest, TheStationLogTakesTheServersTimeAndHost) {
    // The commas stand inside one quoted value and must not be split into further parameters. Time
    // and host are not among the four values passed; the host depends on the machine running the
    // test, so it is only checked for not being empty.
    connection().execute(" STATION..sp_Save_Station_Logs 'A1','D1,,,,,,,,,,,,,,,, - DOCTORS','N0102','TLM'");
    EXPECT_EQ(hospital.value("STATION..tbStationLogs", "Remarks").toString(), "D1,,,,,,,,,,,,,,,, - DOCTORS");
    EXPECT_EQ(hospital.value("STATION..tbStationLogs", "Transdate").toDateTime(), kServerNow);
    EXPECT_FALSE(hospital.value("STATION..tbStationLogs", "Hostname").toString().isEmpty());
    EXPECT_EQ(hospital.value("STATION..tbStationLogs", "StationID").toString(), "TLM");
}
