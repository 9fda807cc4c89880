/*
 * Saves nursing notes and vital signs through their procedures and reads them back, by the listing
 * procedure for notes and straight from the table for readings. The procedures take their values
 * by position, so the tests use distinct values that would show up in the wrong column. Date texts
 * are month first, and one that is no date must leave no note behind.
 */
#include "hospital/hospital_fixture.h"
#include "platform/db/error.h"

using BedsideProcedureTest = HospitalTest;

TEST_F(BedsideProcedureTest, ANoteSavedIsListedLatestFirstWithItsAuthor) {
    hospital.insert("STATION..tbNurseUsers",
                    {{"EmployeeID", "N0101"}, {"LastName", "MACAPAGAL"}, {"FirstName", "ROSALINDA"}});
    connection().execute(
        "STATION..Nurse_SaveNursingNotes 'A0001','12/12/2026 07:05:00 AM','Pt`s BP stable',"
        "'6AM-2PM','N0101','TLM'");
    connection().execute(
        "STATION..Nurse_SaveNursingNotes 'A0001','12/12/2026 02:40:00 PM','Afebrile.',"
        "'2PM-10PM','N0999','TLM'");
    // A later note of another patient: it would come first in the list if the procedure did not
    // filter by patient.
    connection().execute(
        "STATION..Nurse_SaveNursingNotes 'A0002','12/12/2026 03:00:00 PM','Other patient',"
        "'2PM-10PM','N0101','TLM'");

    // The second note saved is also the later one, 14:40 against 07:05, and has to come first.
    db::Recordset notes = connection().execute("STATION..Nurse_GetNotes 'A0001'");
    ASSERT_EQ(notes.recordCount(), 2);
    EXPECT_EQ(notes[0].toDateTime(), QDateTime(QDate(2026, 12, 12), QTime(14, 40)));
    EXPECT_EQ(notes[1].toString(), "2PM-10PM");
    EXPECT_EQ(notes[2].toString(), "N0999") << "an author not among the station's users shows by id";
    notes.moveNext();
    EXPECT_EQ(notes[2].toString(), "ROSALINDA MACAPAGAL");
    EXPECT_EQ(notes[3].toString(), "N0101");
    // The fifth column is the note's key. The list row is tied to the stored note through it,
    // which allows checking the text and station.
    const db::Value transNum = notes[4];
    EXPECT_EQ(
        hospital.value("STATION..tbNurseNotes", "Notes", "TransNum = " + transNum.toString()).toString(),
        "Pt`s BP stable");
    EXPECT_EQ(
        hospital.value("STATION..tbNurseNotes", "StationID", "TransNum = " + transNum.toString()).toString(),
        "TLM");
}

TEST_F(BedsideProcedureTest, ANoteDatedWithATextThatIsNoDateIsRefused) {
    EXPECT_THROW(connection().execute("STATION..Nurse_SaveNursingNotes 'A0001','13/45/2026','x','6AM-2PM',"
                                      "'N0101','TLM'"),
                 db::Error);
    EXPECT_EQ(hospital.count("STATION..tbNurseNotes"), 0);
}

TEST_F(BedsideProcedureTest, AReadingKeepsEachValueInItsPlace) {
    connection().execute(
        "STATION..Nurse_UpdateVitalSigns 'A0001','12/12/2026 08:00:00 AM','120/80','37.2',"
        "'88','20','N0101','98','Every 4 hours','4','DONE'");
    // A half-taken pressure and missing values are still a reading; they are stored as given, not
    // refused.
    connection().execute(
        "STATION..Nurse_UpdateVitalSigns 'A0001','12/12/2026 09:30:00 AM','110/','36.8',"
        "'','','N0101','','','','DONE'");

    // Ordered by time, so the full reading of 8:00 is the current row first and the partial one of
    // 9:30 follows.
    db::Recordset readings = connection().execute(
        "SELECT * FROM STATION..tbNurseVitalSigns WHERE IDNum = 'A0001' ORDER BY Transdate");
    ASSERT_EQ(readings.recordCount(), 2);
    EXPECT_EQ(readings["PulseRate"].toString(), "88") << "the pulse comes before the respiratory rate";
    EXPECT_EQ(readings["RespiratoryRate"].toString(), "20");
    EXPECT_EQ(readings["ProfileCode"].toString(), "4");
    EXPECT_EQ(readings["Status"].toString(), "DONE");
    EXPECT_EQ(readings["Transdate"].toDateTime(), QDateTime(QDate(2026, 12, 12), QTime(8, 0)));
    readings.moveNext();
    EXPECT_EQ(readings["BloodPressure"].toString(), "110/");
    EXPECT_EQ(readings["ProfileCode"].toString(), "");
}
