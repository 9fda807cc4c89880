/*
 * Checks the ward's patient list, from who is on it to its search, order and columns, and the
 * answer to a room transfer that is waiting. The fixture places room 301 in station TLM and room
 * 201 in SIC, and a helper admits patients into them under names chosen to test the sorting. The
 * list's fields are read by position, as callers do, with the admission number at 2 and the name
 * at 3. Results are compared as whole lists, so both membership and order are checked.
 */
#include "hospital/hospital_fixture.h"

#include <QStringList>

namespace {

class PatientListProcedureTest : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        hospital.insert("BUILD_FILE..tbCoRoom", {{"RoomID", "301"}, {"StationID", "TLM"}});
        hospital.insert("BUILD_FILE..tbCoRoom", {{"RoomID", "201"}, {"StationID", "SIC"}});
    }

    // Writes the two rows the list joins by hospital number. Without a discharge date the patient
    // is still in; the first and middle names are fixed, so SANTOS is shown as "SANTOS, ANA CRUZ"
    // and the last name decides the order.
    void admit(const QString& idNum, const QString& hospNum, const QString& lastName, const QString& room,
               const db::Value& discharged = {}) {
        hospital.insert(
            "PATIENT_DATA..tbMaster",
            {{"HospNum", hospNum}, {"LastName", lastName}, {"FirstName", "ANA"}, {"MiddleName", "CRUZ"}});
        hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", idNum},
                                                    {"HospNum", hospNum},
                                                    {"RoomID", room},
                                                    {"AdmDate", kServerNow.addDays(-3)},
                                                    {"DischDate", discharged}});
    }

    // Keeps the numbers in the order the rows come, so a comparison with an expected list also
    // checks the sorting.
    QStringList idsOf(const QString& call) {
        QStringList ids;
        for (db::Recordset rs = connection().execute(call); !rs.eof(); rs.moveNext()) ids << rs[2].toString();
        return ids;
    }
};

TEST_F(PatientListProcedureTest, StationListHoldsTheWardsPatientsStillInOrJustDischarged) {
    admit("A1", "H1", "BRAVO", "301");
    admit("A2", "H2", "ALPHA", "301", kServerNow.addDays(-1));  // discharged yesterday: may still be in
    // Discharged three days ago, so missing from both lists below, while A2, discharged yesterday,
    // stays.
    admit("A3", "H3", "CHARLIE", "301", kServerNow.addDays(-3));
    admit("A4", "H4", "DELTA", "201");
    // An outpatient has no room; the station is on the row itself, and the name is found through
    // H5.
    hospital.insert("PATIENT_DATA..tbOutPatient",
                    {{"IDNum", "0000001B"}, {"HospNum", "H5"}, {"StationID", "TLM"}});
    hospital.insert("PATIENT_DATA..tbMaster", {{"HospNum", "H5"}, {"LastName", "ECHO"}});

    // The order follows the names ALPHA, BRAVO and ECHO, not the numbers. A4 is left out because
    // room 201 belongs to the other station.
    EXPECT_EQ(idsOf("STATION..sp_Get_NIRA_PatientList 'C','','',''"), (QStringList{"A2", "A1", "0000001B"}));
    // With 'A' the station no longer limits the list, so DELTA in room 201 comes in; the limit on
    // old discharges still holds.
    EXPECT_EQ(idsOf("STATION..sp_Get_NIRA_PatientList 'A','','',''"),
              (QStringList{"A2", "A1", "A4", "0000001B"}));
}

TEST_F(PatientListProcedureTest, EachSearchTextMatchesFromItsStart) {
    admit("2612001", "104317", "SANTOS", "301");
    admit("2612004", "104354", "SANTIAGO", "301");
    admit("2613007", "204391", "REYES", "301");
    // The three texts are matched against the name, the hospital number and the admission number,
    // and an empty one does not narrow the list. SANT finds two patients, SANTIAGO first; small
    // letters find SANTOS; the doubled quote searches for O'BRIEN, finding nobody and raising no
    // error.
    const struct {
        const char* call;
        QStringList ids;
    } cases[] = {
        {"STATION..sp_Get_NIRA_PatientList 'C','SANT','',''", {"2612004", "2612001"}},
        {"STATION..sp_Get_NIRA_PatientList 'C','santos','',''", {"2612001"}},
        {"STATION..sp_Get_NIRA_PatientList 'C','','104354',''", {"2612004"}},
        {"STATION..sp_Get_NIRA_PatientList 'C','','','2613'", {"2613007"}},
        {"STATION..sp_Get_NIRA_PatientList 'C','O''BRIEN','',''", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(idsOf(c.call), c.ids) << c.call;
}

// The list is in the order of the whole name as shown, byte by byte (a blank
// before the comma, capitals before small letters), then by number.
TEST_F(PatientListProcedureTest, SortedByTheNameAsShownThenByNumber) {
    admit("A8", "H8", "SANTOS", "301");
    // The blanks at the end are dropped from the name shown, which makes it the same as A8's. The
    // number then decides, and A1 comes first although it was admitted second.
    admit("A1", "H1", "SANTOS  ", "301");
    admit("A2", "H2", "DE", "301");
    // After DE this name has a blank (hex 20) where A2's has its comma (hex 2C), so A3 is listed
    // before A2.
    admit("A3", "H3", "DE LA CRUZ", "301");
    // Small d (hex 64) comes after every capital, so this name follows VILLANUEVA.
    admit("A5", "H5", "de", "301");
    const QString fullwidthA = QString::fromUtf8("\xEF\xBC\xA1"),
                  aboveU_FFFF = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Compared as UTF-16 the order would be the reverse: a character above U+FFFF starts with a
    // surrogate between D800 and DBFF, which is less than FF21.
    admit("A7", "H7", aboveU_FFFF, "301");  // its UTF-8 comes after U+FF21's
    admit("A9", "H9", fullwidthA, "301");
    // There is no tbMaster row for H6, yet the patient must be listed. The name shown is just a
    // comma and blanks, which sorts ahead of the letters.
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A6"}, {"HospNum", "H6"}, {"RoomID", "301"}});
    // Names alike in their first sixteen characters, one longer than a short text's bytes.
    admit("B2", "H22", "VILLANUEVA-DELACRUZB", "301");
    // B1 and B3 share twenty characters; then B1 has a comma (hex 2C) and B3 a hyphen (hex 2D), so
    // B1 comes first. B2 differs at the twentieth character, B against A, and comes last.
    admit("B1", "H21", "VILLANUEVA-DELACRUZA", "301");
    admit("B3", "H23", "VILLANUEVA-DELACRUZA-MAGSAYSAY", "301");
    // Names alike in their first 32 bytes, told apart after them; one with a two-byte
    // character across the 32nd byte, before and after a name one byte shorter there.
    admit("D1", "H51", "MAGSAYSAY-VILLANUEVA-DELA-CRUZ-XB", "301");
    // X is the 32nd byte and the letter after it the 33rd, so a comparison that stopped at 32
    // bytes would find D1 and D2 alike and order them by number, the wrong way round.
    admit("D2", "H52", "MAGSAYSAY-VILLANUEVA-DELA-CRUZ-XA", "301");
    admit("E1", "H61", QString::fromUtf8("MAGSAYSAY-VILLANUEVA-DELA-CRUZ-\xC3\x91"), "301");
    // Z (hex 5A) is the 32nd byte here, where E1 and E3 have the first byte of their two-byte
    // letter (hex C3), so E2 comes before both. E1 then comes before E3, since its comma is less
    // than A.
    admit("E2", "H62", "MAGSAYSAY-VILLANUEVA-DELA-CRUZ-Z", "301");
    admit("E3", "H63", QString::fromUtf8("MAGSAYSAY-VILLANUEVA-DELA-CRUZ-\xC3\x91" "A"), "301");
    // Names alike: by admission number under the server's collation, where small and capital
    // letters are alike.
    admit("C2Y", "H41", "REYES", "301");
    // Byte order would put C2Y first, as capital C is less than small c. With case ignored, x
    // against y decides and c2x comes first.
    admit("c2x", "H42", "REYES", "301");
    QStringList shown;
    // The number and the name are joined into one text, so a wrong name and a wrong place both
    // show in the same comparison.
    for (db::Recordset rs = connection().execute("STATION..sp_Get_NIRA_PatientList 'C','','',''"); !rs.eof();
         rs.moveNext())
        shown << rs[2].toString() + ' ' + rs[3].toString();
    EXPECT_EQ(
        shown,
        (QStringList{
            "A6 ,  ", "A3 DE LA CRUZ, ANA CRUZ", "A2 DE, ANA CRUZ",
            "D2 MAGSAYSAY-VILLANUEVA-DELA-CRUZ-XA, ANA CRUZ",
            "D1 MAGSAYSAY-VILLANUEVA-DELA-CRUZ-XB, ANA CRUZ", "E2 MAGSAYSAY-VILLANUEVA-DELA-CRUZ-Z, ANA CRUZ",
            "E1 " + QString::fromUtf8("MAGSAYSAY-VILLANUEVA-DELA-CRUZ-\xC3\x91") + ", ANA CRUZ",
            "E3 " + QString::fromUtf8("MAGSAYSAY-VILLANUEVA-DELA-CRUZ-\xC3\x91") + "A, ANA CRUZ",
            "c2x REYES, ANA CRUZ", "C2Y REYES, ANA CRUZ", "A1 SANTOS, ANA CRUZ", "A8 SANTOS, ANA CRUZ",
            "B1 VILLANUEVA-DELACRUZA, ANA CRUZ", "B3 VILLANUEVA-DELACRUZA-MAGSAYSAY, ANA CRUZ",
            "B2 VILLANUEVA-DELACRUZB, ANA CRUZ", "A5 de, ANA CRUZ", "A9 " + fullwidthA + ", ANA CRUZ",
            "A7 " + aboveU_FFFF + ", ANA CRUZ"}));
}

TEST_F(PatientListProcedureTest, ColumnsComeByPositionWithTheCashBasisNote) {
    admit("A1", "H1", "SANTOS", "301");
    // A flag stored as false is what puts a department on cash basis; the two set here give the
    // two names in the note.
    hospital.insert("PATIENT_DATA..tbPatient2", {{"IDNum", "A1"}, {"OkeyLab", false}, {"OkeyPH", false}});
    db::Recordset rs = connection().execute("STATION..sp_Get_NIRA_PatientList 'C','','',''");
    ASSERT_EQ(rs.fieldCount(), 9);
    EXPECT_EQ(rs[1].toString(), "H1");
    EXPECT_EQ(rs[2].toString(), "A1");
    EXPECT_EQ(rs[3].toString(), "SANTOS, ANA CRUZ");
    EXPECT_EQ(rs[4].toDateTime(), kServerNow.addDays(-3));
    EXPECT_TRUE(rs[5].isNull());
    EXPECT_TRUE(rs[6].isNull());
    // Tells that at least one department is on cash basis, and goes with the note in the next
    // column.
    EXPECT_EQ(rs[7].toInt(), 1);
    // Each department's name is followed by a comma, the last one included.
    EXPECT_EQ(rs[8].toString(), "CASH BASIS: LABORATORY, PHARMACY,");
}

TEST_F(PatientListProcedureTest, FlagsNeverSetAreNotCashBasis) {
    // No tbPatient2 row is added, so the flags are missing rather than false and must not be read
    // as a refusal of credit.
    admit("A1", "H1", "SANTOS", "301");
    EXPECT_EQ(connection().execute("STATION..sp_Get_NIRA_PatientList 'C','','',''")[7].toInt(), 0);
}

TEST_F(PatientListProcedureTest, AnsweringATransferEndsItsWait) {
    // Answer 1 closes the transfer with status C and answer 2 with R.
    for (const auto& [answer, status] : {std::pair{1, "C"}, {2, "R"}}) {
        hospital.insert("PATIENT_DATA..tbRoom_Transfer_Communication",
                        {{"IDNum", "A1"}, {"OriginalRoomID", "201"}, {"DestinationRoomID", "301"}});
        // The table numbers the rows itself, so the number is read back. The second round adds to
        // the first one's row, and the highest number is the row just inserted.
        const qint64 transNum = connection()
                                    .execute(
                                        "SELECT max(TransNum) AS N FROM "
                                        "PATIENT_DATA..tbRoom_Transfer_Communication")[0]
                                    .toInt();
        connection().execute(
            QStringLiteral(
                "STATION..sp_Nurse_Update_NotificationForRoomTransfer 'H1','A1','N0102','201','301',%1,%2")
                .arg(transNum)
                .arg(answer));
        // Looks at this round's row alone, since the earlier answer stays in the table.
        const QString row = QStringLiteral("TransNum = %1").arg(transNum);
        EXPECT_EQ(
            hospital.value("PATIENT_DATA..tbRoom_Transfer_Communication", "RecordStatus", row).toString(),
            status);
        EXPECT_EQ(hospital.value("PATIENT_DATA..tbRoom_Transfer_Communication", "AnswerBy", row).toString(),
                  "N0102");
    }
    // A transfer waits while its status is null or empty, so after both answers none may be left
    // in that state.
    EXPECT_EQ(hospital.count("PATIENT_DATA..tbRoom_Transfer_Communication", "isnull(RecordStatus, '') = ''"),
              0);
}

}  // namespace
