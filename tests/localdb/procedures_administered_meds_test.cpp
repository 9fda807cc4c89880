/*
 * Runs the stored procedures for medicines given to a patient, from a pharmacy request in the
 * nurses' log book to the doses recorded against it. Tests put rows into the tables through the
 * fixture's hospital, call procedures by their SQL text and compare the result rows or the stored
 * tables. Processed requests must first be copied into the patient's medicine list; the quantity
 * the patient brought is then noted on a listed request. Doses and that quantity both lower what
 * is left to give.
 */
#include "hospital/hospital_fixture.h"

#include "platform/db/error.h"

using AdministeredMedsProcedureTest = HospitalTest;

// A dose recorded through the save is what the unadministered check counts.
TEST_F(AdministeredMedsProcedureTest, ASavedDoseLowersWhatIsStillToBeGiven) {
    // The check is executed again at each call, so the same lambda gives the figure before and
    // after the dose is saved.
    const auto unused = [this] {
        return connection()
            .execute("STATION..Check_NotAdministeredMeds 'A0001','PH0001','2'")["Unused"]
            .toDouble();
    };
    // One processed request for 4 is the whole supply: 4 are unused at first, and after the dose
    // of 3 the check must answer 4 - 3 = 1.
    hospital.insert("STATION..tbNurseLogBook", {{"IdNum", "A0001"},
                                                {"ItemID", "PH0001"},
                                                {"RevenueID", "PH"},
                                                {"Quantity", 4},
                                                {"RecordStatus", "X"}});
    EXPECT_EQ(unused(), 4);
    connection().execute(
        "Station..sp_Nurse_Save_Patient_AdministeredMedicines 'A0001','PH0001',3,'R100',"
        "'12/11/2026 08:30:00 PM','N0101','N0101'");
    EXPECT_EQ(unused(), 1);
    // The text is read month first on a twelve-hour clock, so 12/11/2026 08:30:00 PM is stored as
    // 11 December at 20:30.
    EXPECT_EQ(hospital.value("STATION..tbNurseAdministeredMeds", "AdministeredDate", "RequestNum = 'R100'")
                  .toDateTime(),
              QDateTime(QDate(2026, 12, 11), QTime(20, 30)));
    EXPECT_EQ(hospital.count("STATION..tbNurseAdministeredMeds",
                             "AdministeredBy = 'N0101' AND EnteredBy = 'N0101'"),
              1);
}

TEST_F(AdministeredMedsProcedureTest, ADoseWithoutQuantityOrWithABadDateIsRefused) {
    // The calls fail for different reasons: the first has a quantity of 0 with a good date, the
    // second a good quantity with month 13 and day 45.
    for (const char* call :
         {"Station..sp_Nurse_Save_Patient_AdministeredMedicines 'A0001','PH0001',0,'R1','12/11/2026 08:30:00 "
          "PM','N0101','N0101'",
          "Station..sp_Nurse_Save_Patient_AdministeredMedicines 'A0001','PH0001',1,'R1','2026-13-45','N0101',"
          "'N0101'"})
        EXPECT_THROW(connection().execute(call), db::Error) << call;
    // The error alone would not show that nothing was written, so the table must also still be
    // empty.
    EXPECT_EQ(hospital.count("STATION..tbNurseAdministeredMeds"), 0);
}

namespace {

// A pharmacy request of A0001 in the log book; "X" is processed.
void request(testing_hospital::Hospital& hospital, const char* requestNum, const char* item, int quantity,
             const char* status, const char* revenue = "PH") {
    // The reference number is built from the request number, so N1 gets slip PH-N1. The stock card
    // test relies on this to tie postings to their request.
    hospital.insert("STATION..tbNurseLogBook", {{"RequestNum", requestNum},
                                                {"IdNum", "A0001"},
                                                {"ItemID", item},
                                                {"RevenueID", revenue},
                                                {"Description", QStringLiteral("DRUG %1").arg(item)},
                                                {"Dosage", "TID"},
                                                {"Quantity", quantity},
                                                {"RequestDate", QDateTime(QDate(2026, 12, 10), QTime(8, 0))},
                                                {"ProcessDate", QDateTime(QDate(2026, 12, 10), QTime(9, 0))},
                                                {"ReferenceNum", QStringLiteral("PH-%1").arg(requestNum)},
                                                {"RecordStatus", status}});
}

// Walks from the current row to the end and joins each row's fields with a bar, so a whole result
// can be compared at once, column order included.
QStringList rowsOf(db::Recordset rows) {
    QStringList texts;
    for (; !rows.eof(); rows.moveNext()) {
        QStringList fields;
        for (int f = 0; f < rows.fieldCount(); ++f) fields << rows[f].toString();
        texts << fields.join(QLatin1Char('|'));
    }
    return texts;
}

}  // namespace

// Only processed pharmacy requests come in, each once; what the ward noted
// on a listed one stays through later insertions.
TEST_F(AdministeredMedsProcedureTest, PatientMedicinesAreTheProcessedPharmacyRequestsListedOnce) {
    // Only N1 qualifies at first. N2 and N3 are not marked X, and N4 is processed but belongs to
    // revenue CS.
    request(hospital, "N1", "PH0001", 4, "X");
    request(hospital, "N2", "PH0001", 2, "");
    request(hospital, "N3", "PH0002", 3, "R");
    request(hospital, "N4", "CS0001", 1, "X", "CS");
    const char* insert = "STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines 'A0001';";
    connection().execute(insert);
    // Noted between the two insertions on purpose: if the second insertion rebuilt the list, the 1
    // from the patient and its date would be lost from N1.
    connection().execute("STATION..sp_Nurse_Update_PatientMedicines 'N1',1,'12/10/2026 07:15:00 AM','N0101'");
    // N2 becomes processed only now, so the second insertion has one row to add while N1 is
    // already listed and must not appear twice.
    connection().execute("UPDATE STATION..tbNurseLogBook SET RecordStatus = 'X' WHERE RequestNum = 'N2'");
    connection().execute(insert);
    EXPECT_EQ(rowsOf(connection().execute("Station..sp_Nurse_GetPatientMedicines 'A0001'")),
              (QStringList{"PH0001|DRUG PH0001|TID|4|0|N1|1|12/10/2026 7:15:00 AM",
                           "PH0001|DRUG PH0001|TID|2|0|N2|0|"}));
}

// A dose of one request shows against that request only, and the check of
// the medicine request agrees with the list on what is still to give.
TEST_F(AdministeredMedsProcedureTest, DosesAndTheQuantityFromThePatientLowerWhatIsLeftAlike) {
    // Both requests are for the same item, so only the request number can keep their doses apart.
    request(hospital, "N1", "PH0001", 4, "X");
    request(hospital, "N2", "PH0001", 2, "X");
    connection().execute("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines 'A0001';");
    connection().execute(
        "Station..sp_Nurse_Save_Patient_AdministeredMedicines 'A0001','PH0001',1.5,'N1',"
        "'12/11/2026 08:30:00 PM','N0101','N0101'");
    connection().execute("STATION..sp_Nurse_Update_PatientMedicines 'N2',2,Null,'N0101'");
    EXPECT_EQ(
        rowsOf(connection().execute(
            "Station..sp_Nurse_Get_Patient_Administered_Medicines_PerItem 'A0001','PH0001'")),
        (QStringList{"12/10/2026|DRUG PH0001|PH0001|4|1.5|N1", "12/10/2026|DRUG PH0001|PH0001|2|0|N2"}));
    // N1 leaves 4 - 1.5 = 2.5 and N2 leaves 2 - 2 = 0, because the quantity from the patient
    // counts like a dose. The check adds up both requests of the item.
    EXPECT_EQ(
        connection().execute("STATION..Check_NotAdministeredMeds 'A0001','PH0001','2'")["Unused"].toDouble(),
        2.5);
    const QStringList doses =
        rowsOf(connection().execute("Station..sp_Nurse_Get_AdministeredMeds_Details 'A0001','PH0001','N1'"));
    // Stops the test here when no dose came back, since the next line indexes the first one.
    ASSERT_EQ(doses.size(), 1);
    EXPECT_TRUE(doses[0].endsWith("|12/11/2026 8:30:00 PM|N0101|1.5|N0101")) << doses[0].toStdString();
    EXPECT_TRUE(
        connection().execute("Station..sp_Nurse_Get_AdministeredMeds_Details 'A0001','PH0001','N2'").eof());
}

// The update changes the request it names, and only with a readable date.
TEST_F(AdministeredMedsProcedureTest, AnUpdateChangesOnlyItsOwnRequest) {
    request(hospital, "N1", "PH0001", 4, "X");
    connection().execute("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines 'A0001';");
    EXPECT_THROW(
        connection().execute("STATION..sp_Nurse_Update_PatientMedicines 'N1',1,'31/31/2026','N0101'"),
        db::Error);
    // Neither 0 nor N9 names a listed request. Unlike the bad date, that is no error: the calls
    // must run through and change nothing.
    for (const char* call : {"STATION..sp_Nurse_Update_PatientMedicines 0,1,Null,'N0101'",
                             "STATION..sp_Nurse_Update_PatientMedicines 'N9',1,Null,'N0101'"})
        connection().execute(call);
    // N1 is the only row, so a quantity still at 0 covers the refused call as well as the two that
    // matched no request.
    EXPECT_EQ(hospital.value("STATION..tbNursePatientMedicines", "QtyFromPatient").toDouble(), 0);
}

// The details of a transaction are the stock card of the request's slip.
TEST_F(AdministeredMedsProcedureTest, PostedDrugsAreTheStockCardOfTheRequestsSlip) {
    request(hospital, "N1", "PH0001", 4, "X");
    request(hospital, "N2", "PH0001", 2, "X");
    hospital.insert("STATION..tbNurseUsers",
                    {{"EmployeeID", "PH01"}, {"LastName", "CRUZ"}, {"FirstName", "LEA"}});
    // The postings share patient and item and differ in slip, so the row of PH-N2 can be left out
    // only by following the slip.
    for (const auto& [slip, quantity] :
         {std::pair{"PH-N1", 4}, std::pair{"PH-N1", -1}, std::pair{"PH-N2", 2}})
        hospital.insert("INVENTORY..tbInvStockCard",
                        {{"Refnum", slip},
                         {"IdNum", "A0001"},
                         {"ItemID", "PH0001"},
                         {"Quantity", quantity},
                         {"UserID", "PH01"},
                         {"TransDate", QDateTime(QDate(2026, 12, 10), QTime(9, 0))}});
    // The call names request N1 while the stock card knows only slips; the log book's
    // ReferenceNum, PH-N1, links the two.
    db::Recordset posted =
        connection().execute("Inventory.dbo.Drug_ListPostedDrugs 'A0001','3','PH0001','N1'");
    EXPECT_EQ(posted.fieldCount(), 13);
    QStringList shown;
    for (; !posted.eof(); posted.moveNext())
        shown << QStringList{posted[2].toString(), posted[5].toString(), posted[6].toString()}.join('|');
    // The sign of the quantity decides the wording: 4 is shown as ISSUE and -1 as RETURN, with the
    // sign kept.
    EXPECT_EQ(shown, (QStringList{"CRUZ, LEA|ISSUE|4", "CRUZ, LEA|RETURN|-1"}));
}
