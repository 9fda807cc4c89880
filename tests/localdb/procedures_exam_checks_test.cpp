/*
 * Checks the procedures that answer questions about laboratory exams and requests: which requests
 * are still pending, what a profile contains, whether a request was revoked or processed, which
 * departments have cleared a patient and which specimens an exam takes. One further test covers
 * the update of a patient's other information. Tables are filled through the fixture and the
 * procedures called by SQL text. For several lookups an empty result is itself the answer no, so
 * the tests check for no row as carefully as for values.
 */
#include "hospital/hospital_fixture.h"

using ExamCheckProcedureTest = HospitalTest;

// Processed, revoked and the reversal of a charge cancelled at the station
// wait on no department; any other status does. The exam check and the
// discharge's list read it alike.
TEST_F(ExamCheckProcedureTest, OnlyRequestsStillWaitingOnADepartmentArePending) {
    // One request for each status, with a Null for a request nobody has handled. Item and request
    // number are the same text, so the results of both procedures can be compared by one name.
    for (const auto& [item, status] : {std::pair{"L001", db::Value()},
                                       {"L002", db::Value("P")},
                                       {"L003", db::Value("R")},
                                       {"L004", db::Value("X")},
                                       {"L005", db::Value("C")}})
        hospital.insert("STATION..tbNurseLogBook", {{"IdNum", "A0001"},
                                                    {"RequestNum", item},
                                                    {"ItemID", item},
                                                    {"RevenueID", "LB"},
                                                    {"RecordStatus", status},
                                                    {"RequestDate", kServerNow}});
    // Only the Null and P rows still wait. R, X and C are the three finished statuses.
    for (const auto& [item, pending] :
         {std::pair{"L001", true}, {"L002", true}, {"L003", false}, {"L004", false}, {"L005", false}}) {
        db::Recordset row = connection().execute(
            QStringLiteral("STATION..Nurse_CheckExamStatus 'A0001','%1','LB'").arg(QLatin1String(item)));
        EXPECT_EQ(!row.eof(), pending) << item;
        // The date is read only when there is a row, since three of the five items correctly
        // return none.
        if (!row.eof()) EXPECT_EQ(row["Requestdate"].toDateTime(), kServerNow) << item;
    }
    QStringList listed;
    for (db::Recordset rows = connection().execute("STATION..List_PendingRequest 'A0001'"); !rows.eof();
         rows.moveNext())
        listed << rows["RequestNum"].toString();
    // Sorted here because the test is about which requests are listed, not about their order.
    listed.sort();
    EXPECT_EQ(listed, QStringList({"L001", "L002"}));
}

TEST_F(ExamCheckProcedureTest, ProfileListNamesMembersAndProfileInMemberOrder) {
    hospital.insert("BUILD_FILE..tbCoLabExam", {{"LabexamID", "L008"}, {"Description", "LIPID PROFILE"}});
    hospital.insert("BUILD_FILE..tbCoLabExam",
                    {{"LabexamID", "L003"}, {"Description", "FASTING BLOOD SUGAR"}});
    // L004 is inserted before L003 and has no exam row. The result must therefore be sorted by
    // member, and a member without a description must still be listed.
    hospital.insert("BUILD_FILE..tbCoLabProfile", {{"ProfileID", "L008"}, {"ExamID", "L004"}});
    hospital.insert("BUILD_FILE..tbCoLabProfile", {{"ProfileID", "L008"}, {"ExamID", "L003"}});
    db::Recordset members = connection().execute("STATION..sp_Nurse_Get_ProfileList 'L008'");
    ASSERT_EQ(members.recordCount(), 2);
    EXPECT_EQ(members["ExamID"].toString(), "L003");
    EXPECT_EQ(members["ExamName"].toString(), "FASTING BLOOD SUGAR");
    EXPECT_EQ(members["ProfileID"].toString(), "L008");
    EXPECT_EQ(members["ProfileName"].toString(), "LIPID PROFILE");
    members.moveNext();
    EXPECT_TRUE(members["ExamName"].isNull());  // a member missing from the exam file
    // L003 is a member of a profile but not a profile itself, so asking for its members gives
    // nothing.
    EXPECT_TRUE(connection().execute("STATION..sp_Nurse_Get_ProfileList 'L003'").eof());
}

TEST_F(ExamCheckProcedureTest, RequestCheckCarriesTheRevokeAndProcessColumns) {
    hospital.insert("STATION..tbNurseLogBook", {{"RequestNum", "R1"},
                                                {"StationID", "TLM"},
                                                {"RecordStatus", "R"},
                                                {"RevokeBy", "N0102"},
                                                {"RevokeDate", kServerNow}});
    db::Recordset row = connection().execute("STATION..sp_Nurse_Check_Request 'R1'");
    ASSERT_FALSE(row.eof());
    // The kind is checked as well as the presence, because a caller that reads the column as a
    // date needs a real date and not its text.
    EXPECT_EQ(row["RevokeDate"].kind(), db::Kind::DateTime);
    EXPECT_EQ(row["RevokeBy"].toString(), "N0102");
    // The request was revoked and never processed, so the column is there but Null.
    EXPECT_TRUE(row["ProcessDate"].isNull());
}

TEST_F(ExamCheckProcedureTest, OtherInfoUpdatesTheAdmissionsTransplantAndDialysis) {
    hospital.insert("PATIENT_DATA..tbPatient2", {{"IDNum", "A0001"}});
    // A second admission that the call does not name; its dialysis value must still be Null
    // afterwards, which shows the update is limited to one patient.
    hospital.insert("PATIENT_DATA..tbPatient2", {{"IDNum", "A0002"}});
    connection().execute("STATION..sp_Nurse_Update_OtherInfo 'A0001','1','2','I'");
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatient2", "transplantID", "IDNum = 'A0001'").toString(), "1");
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatient2", "dialysisID", "IDNum = 'A0001'").toString(), "2");
    EXPECT_TRUE(hospital.value("PATIENT_DATA..tbPatient2", "dialysisID", "IDNum = 'A0002'").isNull());
}

TEST_F(ExamCheckProcedureTest, ClearanceAndSpecimensAnswerFromTheirTables) {
    hospital.insert("STATION..tbNurseDepartmentClearance",
                    {{"IdNum", "A0001"}, {"RevenueID", "PH"}, {"ClearDate", kServerNow}});
    // Clearance is held per department: the row for PH says nothing about CS, which still counts
    // as not cleared.
    EXPECT_FALSE(connection().execute("STATION..sp_Nurse_Check_ClearedDepartment 'A0001','PH'").eof());
    EXPECT_TRUE(connection().execute("STATION..sp_Nurse_Check_ClearedDepartment 'A0001','CS'").eof());
    hospital.insert("BUILD_FILE..tbCoLabExamSpecimen",
                    {{"LabexamID", "L006"}, {"Code", "SP"}, {"Description", "SPUTUM"}});
    hospital.insert("BUILD_FILE..tbCoLabExamSpecimen",
                    {{"LabexamID", "L006"}, {"Code", "BL"}, {"Description", "BLOOD"}});
    db::Recordset specimens = connection().execute("STATION..sp_Nurse_GetLabExam_Specimen 'L006'");
    ASSERT_EQ(specimens.recordCount(), 2);
    // BL was inserted after SP but comes first, so the specimens are not returned in the order of
    // insertion.
    EXPECT_EQ(specimens["Code"].toString(), "BL");
}
