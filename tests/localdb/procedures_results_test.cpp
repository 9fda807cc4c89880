/*
 * Checks how radiology and laboratory results are fetched, printed and listed, by inserting rows
 * into the departments' tables and calling the procedures on them. Results go one way through the
 * tests: a poll names the departments with something waiting for a station, a print row is stored,
 * and a mark in tbNurseResultPrinted takes the result out of the next poll. The mark and the poll
 * therefore have to agree on request number and department. Laboratory values have a fixture of
 * their own, which adds rows verified unless told otherwise.
 */
#include "hospital/hospital_fixture.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QTemporaryDir>

using ResultProcedureTest = HospitalTest;

// The second value chooses the table: 1 is tbXRResult, 2 tbCTResult and 3 tbUlResult. A number is
// looked up in that table alone, so XR1 asked for as kind 2 finds nothing, and neither does a kind
// outside the three.
TEST_F(ResultProcedureTest, RadiologyPrintFieldsByTheKindsOfThePrintRoad) {
    hospital.insert("RADIOLOGY..tbXRResult", {{"Requestnum", "XR1"}, {"XrayNum", "F-1"}, {"RadCode", "A"}});
    hospital.insert("RADIOLOGY..tbCTResult",
                    {{"Requestnum", "CT1"}, {"XrayNum", "F-2"}, {"Remarks", "see me"}});
    hospital.insert("RADIOLOGY..tbUlResult", {{"Requestnum", "US1"}, {"XrayNum", "F-3"}, {"TelNum", "321"}});
    const struct {
        const char* call;
        const char* xrayNum;  // "" when nothing is found
    } cases[] = {{"STATION..sp_Nurse_Get_RadiologyResults 'XR1',1", "F-1"},
                 {"STATION..sp_Nurse_Get_RadiologyResults 'CT1',2", "F-2"},
                 {"STATION..sp_Nurse_Get_RadiologyResults 'US1',3", "F-3"},
                 {"STATION..sp_Nurse_Get_RadiologyResults ' XR1 ',1", "F-1"},
                 {"STATION..sp_Nurse_Get_RadiologyResults 'XR1',2", ""},
                 {"STATION..sp_Nurse_Get_RadiologyResults 'XR1',4", ""}};
    for (const auto& c : cases) {
        db::Recordset found = connection().execute(c.call);
        // Both sides are true when nothing should be found, so one line checks hits and misses.
        EXPECT_EQ(found.eof(), *c.xrayNum == '\0') << c.call;
        if (!found.eof()) {
            EXPECT_EQ(found["XrayNum"].toString(), c.xrayNum) << c.call;
            // No interpretation was inserted; it must stay null and not turn into blank text.
            EXPECT_TRUE(found["Interpretation"].isNull()) << "read as the department left it";
        }
        // Checked outside the branch above because the columns must be there even when no row is.
        EXPECT_GE(found.fieldIndex("Radiologist4"), 0) << c.call;
    }
}

// Each value is named after its place, v1 to v24, so a value that lands in the wrong column names
// the position it came from.
TEST_F(ResultProcedureTest, PrintRowKeepsTheTwentyFourValuesUnderTrimmedKeys) {
    QStringList values;
    for (int n = 1; n <= 24; ++n) values << QStringLiteral("v%1").arg(n);
    // Indexes count from 0, so these three are the 8th, 18th and 21st values. The first two are
    // padded to show that the keys are stored trimmed; the query below finds the row by the bare
    // ones.
    values[7] = " A0001 ";   // the admission
    values[17] = "N0101  ";  // the employee
    values[20] = "";
    QStringList quoted;
    for (const QString& v : values) quoted << "'" + v + "'";
    connection().execute("RADIOLOGY..SPRADIO_ResultPrint " + quoted.join(","));
    EXPECT_EQ(hospital.count("RADIOLOGY..tbRadioResult", "UserID = 'N0101' AND AdmNum = 'A0001'"), 1);
    const char* const columns[] = {"PatientName", "Examination", "Interpretation", "Radiologist",
                                   "Address",     "FilmNum",     "RadCode",        "Radiologist4"};
    // Positions count from 1 and pair with the columns above by index: FilmNum takes the 16th
    // value, v16. The three places overwritten earlier are left out, since they no longer hold
    // their v-number.
    const int positions[] = {1, 4, 12, 13, 14, 16, 22, 24};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(hospital.value("RADIOLOGY..tbRadioResult", columns[i]).toString(),
                  QStringLiteral("v%1").arg(positions[i]))
            << columns[i];
}

// Adds laboratory rows that differ only in what the day and value lists sort or filter by; exam
// id, normal values and unit are fixed.
class LabDaysTest : public HospitalTest {
protected:
    // Status V means verified and is the default; a test passes another to make a row that must be
    // ignored.
    void result(const char* idNum, const char* section, const char* exam, const char* when, const char* value,
                const char* status = "V") {
        hospital.insert("LABORATORY..tbLabResult", {{"IDNum", idNum},
                                                    {"SectionCode", section},
                                                    {"ExamName", exam},
                                                    {"LabexamID", "L001"},
                                                    {"NormalValues", "1 - 2"},
                                                    {"Unit", "g/L"},
                                                    {"ResultDate", when},
                                                    {"Result", value},
                                                    {"Status", status}});
    }
};

TEST_F(LabDaysTest, DaysRunFromTheFirstVerifiedResultDayToTheLast) {
    // With no results there is no row at all, rather than a count of zero.
    EXPECT_TRUE(connection().execute("STATION..sp_Nurse_GetPatient_LabResult_MaxCol 'A0001'").eof());
    // These two are little more than 24 hours apart but touch three calendar days, the 9th, 10th
    // and 11th, so maxcol is 3. Counting elapsed time would give 1 or 2.
    result("A0001", "HEM", "WBC", "2026-12-09 23:50:00", "5");
    result("A0001", "HEM", "WBC", "2026-12-11 00:10:00", "6");
    // Counted by mistake, this row would stretch the span to the 20th, and the other patient's
    // below would move its start to November.
    result("A0001", "HEM", "WBC", "2026-12-20 08:00:00", "7", "");  // not verified
    result("A0002", "HEM", "WBC", "2026-11-01 08:00:00", "7");
    db::Recordset days = connection().execute("STATION..sp_Nurse_GetPatient_LabResult_MaxCol 'A0001'");
    ASSERT_FALSE(days.eof());
    EXPECT_EQ(days["maxcol"].toInt(), 3);
    // The start is cut to midnight, although the first result came at 23:50.
    EXPECT_EQ(days["StartDate"].toDateTime(), QDateTime(QDate(2026, 12, 9), QTime(0, 0)));
}

// The rows go in out of order on each level: HEM before CHE, WBC before HGB, and the later FBS
// before the earlier one. The list shows the section's name from its own table, not the code.
TEST_F(LabDaysTest, ResultsComeGroupedBySectionThenExamThenTime) {
    hospital.insert("BUILD_FILE..tbCoLabSection", {{"SectionCode", "HEM"}, {"SectionName", "HEMATOLOGY"}});
    hospital.insert("BUILD_FILE..tbCoLabSection",
                    {{"SectionCode", "CHE"}, {"SectionName", "BLOOD CHEMISTRY"}});
    result("A0001", "HEM", "WBC", "2026-12-10 08:00:00", "5");
    result("A0001", "CHE", "FBS", "2026-12-11 08:00:00", "6");
    result("A0001", "HEM", "HGB", "2026-12-10 08:00:00", "120");
    result("A0001", "CHE", "FBS", "2026-12-10 08:00:00", "4");
    db::Recordset rows = connection().execute("STATION..sp_Nurse_GetPatient_LabResult_NormalValues 'A0001'");
    QStringList order;
    for (; !rows.eof(); rows.moveNext())
        order << rows["Section"].toString() + "/" + rows["Exam"].toString() + "/" + rows["Result"].toString();
    EXPECT_EQ(order, QStringList({"BLOOD CHEMISTRY/FBS/4", "BLOOD CHEMISTRY/FBS/6", "HEMATOLOGY/HGB/120",
                                  "HEMATOLOGY/WBC/5"}));
    rows.moveFirst();
    // Range and unit are joined with a blank into one text.
    EXPECT_EQ(rows["NormalValue"].toString(), "1 - 2 g/L");
    EXPECT_EQ(rows["LabExamID"].toString(), "L001");
}

// The verified results a station still has to print: those of its patients
// in house, by its id or its code, until each is marked printed.
TEST_F(ResultProcedureTest, TheResultsPollAnswersEachDepartmentWithAResultWaiting) {
    // One patient is in house on the ward, one is discharged and one lies elsewhere, so only A1's
    // results may count. Of those, L1 is verified and C1 has a result date; L2 has another status
    // and X1 no date, so neither is ready to print.
    hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "TLM"}, {"StationCode", "TOLM"}});
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A1"}, {"HospNum", "H1"}, {"StationID", "TLM"}});
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "A2"}, {"StationID", "TLM"}, {"DischDate", "2026-12-01 10:00:00"}});
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A3"}, {"StationID", "ICU"}});
    hospital.insert("LABORATORY..tbLabResult", {{"IDNum", "A1"}, {"RequestNum", "L1"}, {"Status", "V"}});
    hospital.insert("LABORATORY..tbLabResult", {{"IDNum", "A1"}, {"RequestNum", "L2"}, {"Status", "P"}});
    hospital.insert("RADIOLOGY..tbCTResult",
                    {{"Requestnum", "C1"}, {"IDNum", "A1"}, {"ResultDate", "2026-12-11 08:00:00"}});
    hospital.insert("RADIOLOGY..tbXRResult", {{"Requestnum", "X1"}, {"IDNum", "A1"}});  // not read yet
    for (const char* idNum : {"A2", "A3"})
        hospital.insert("RADIOLOGY..tbUlResult", {{"Requestnum", QStringLiteral("U-%1").arg(idNum)},
                                                  {"IDNum", idNum},
                                                  {"ResultDate", "2026-12-11 08:00:00"}});
    // Returns the first column, the department, one entry for each row and in the poll's order.
    const auto waiting = [&](const char* station) {
        QStringList departments;
        for (db::Recordset rows = connection().execute(
                 QStringLiteral("Station..sp_Nurse_Get_ResultsAutoPrint '%1'").arg(station));
             !rows.eof(); rows.moveNext())
            departments << rows[0].toString();
        return departments;
    };
    EXPECT_EQ(waiting("TLM"), QStringList({"LB", "CT"}));
    EXPECT_EQ(waiting("TOLM"), QStringList({"LB", "CT"}));
    connection().execute("STATION..sp_Comm_UpdateMasterFile ' L1 ','LB'");
    // The mark is kept for number and department together, so C1 marked under XR still waits under
    // CT.
    connection().execute("STATION..sp_Comm_UpdateMasterFile 'C1','XR'");  // another department's mark
    EXPECT_EQ(waiting("TLM"), QStringList({"CT"}));
    connection().execute("STATION..sp_Comm_UpdateMasterFile 'C1','CT'");
    // Marking twice is harmless: the repeat adds no row, which leaves three marks, L1 under LB and
    // C1 under XR and CT.
    connection().execute("STATION..sp_Comm_UpdateMasterFile 'C1','CT'");
    EXPECT_EQ(waiting("TLM"), QStringList());
    EXPECT_EQ(hospital.count("STATION..tbNurseResultPrinted"), 3);
}

// Asked every few seconds, the poll may answer as it did last time only
// while nothing it reads has changed: a mark made or taken back by this
// station or by another, and this station's changes not yet committed, all
// show at the next tick.
TEST_F(ResultProcedureTest, TheResultsPollSeesEveryChangeSinceItsLastAnswer) {
    // The data goes into a folder so that a second connection can open the same files and act as
    // another station.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    hospital.openIn(folder.path());
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A1"}, {"StationID", "TLM"}});
    hospital.insert("LABORATORY..tbLabResult", {{"IDNum", "A1"}, {"RequestNum", "L1"}, {"Status", "V"}});
    auto other = db::Connection::open(QStringLiteral("Provider=Embedded;Data Source=%1").arg(folder.path()));
    // Goes through executeRepeating, the call that may reuse its last answer; plain execute would
    // not put that to the test.
    const auto waiting = [&] {
        return !connection()
                    .executeRepeating(QStringLiteral("Station..sp_Nurse_Get_ResultsAutoPrint 'TLM'"))
                    .eof();
    };
    const QString mark = QStringLiteral("STATION..sp_Comm_UpdateMasterFile 'L1','LB'");
    EXPECT_TRUE(waiting());
    // Nothing changed since the line before, so this is the call that may be answered from memory,
    // and it must say the same.
    EXPECT_TRUE(waiting());
    other->execute(mark);
    EXPECT_FALSE(waiting()) << "printed at another station";
    connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseResultPrinted"));
    EXPECT_TRUE(waiting()) << "the mark taken back here";
    // Inside a transaction the station must see its own mark, and after the rollback must not go
    // on answering from what it saw meanwhile. An answer remembered during the transaction would
    // fail the check after it.
    connection().BeginTrans();
    connection().execute(mark);
    EXPECT_FALSE(waiting()) << "this station's own mark, not yet committed";
    connection().RollbackTrans();
    EXPECT_TRUE(waiting()) << "the mark rolled back";
    connection().execute(mark);
    EXPECT_FALSE(waiting());
    // The mark belongs to L1. Under its new number the result has none, so it waits again.
    other->execute(QStringLiteral("UPDATE LABORATORY..tbLabResult SET RequestNum = 'L2'"));
    EXPECT_TRUE(waiting()) << "another station's change of a result";
    // Neither the result nor its mark changes here, only the patient's ward, so the poll has to
    // watch the admissions too.
    other->execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET StationID = 'ICU'"));
    EXPECT_FALSE(waiting()) << "the patient moved to another station";
}

// The search goes from the hospital number to its admissions and from those to their results: H1
// owns A1 and A2, while A3 belongs to H2 and stays out.
TEST_F(ResultProcedureTest, TheInquiryListsEveryAdmissionOfTheHospitalNumberWithTheInterpretationEighth) {
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A1"}, {"HospNum", "H1"}});
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A2"}, {"HospNum", "H1"}});
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A3"}, {"HospNum", "H2"}});
    // A2 goes in before A1, so the order expected below can't be the order of insertion. The digit
    // in the admission number becomes the month, A1 giving 2026-01-01.
    for (const char* idNum : {"A2", "A1", "A3"})
        hospital.insert("RADIOLOGY..tbUlResult",
                        {{"Requestnum", QStringLiteral("U-%1").arg(idNum)},
                         {"IDNum", idNum},
                         {"TransDate", QStringLiteral("2026-0%1-01").arg(idNum[1])},
                         {"ResultDate", "2026-12-11 08:00:00"},
                         {"Interpretation", QStringLiteral("Reading of %1").arg(idNum)}});
    db::Recordset found = connection().execute("Nurse_GetUltra 'H1'");
    QStringList readings;
    // Index 7 is the eighth column; the interpretation is read by place, so a column added before
    // it would break the reader.
    for (; !found.eof(); found.moveNext()) readings << found[7].toString();
    EXPECT_EQ(readings, QStringList({"Reading of A1", "Reading of A2"}));
}
