// The discharge history of a generated hospital: every discharge order with
// what the chart sends Billing, the maintained rooms (one admission in house
// in fifty keeps one, one past stay in twenty released one), a diet order for
// one admission in three, and a few moves into the station waiting for it.
#include "generator.h"

#include "../native.h"

namespace localdb {

// Runs after the generator has written the rooms, stays and discharge notices, because its
// statements update or select from those rows. Choices hang on TransNum or rowid instead of a
// random draw, so the same rows give the same result.
void generateDischargeHistory(sqlite3* db) {
    // Fills in just the notices that have no OrderedDate yet. TransNum 10 gives 10 % 4 = 2,
    // HYPERTENSIVE URGENCY; a fee of 1000 + (10 % 9) * 500 = 1500 for DR. 10; and, since 10 % 5 =
    // 0, the home medication remark.
    execNative(
        db, QStringLiteral("UPDATE STATION.tbNurseDischargeNotice SET "
                           "OrderedDate = strftime('%Y-%m-%d %H:%M:%f', NoticeDate, '-1 hours'), "
                           "BillUpTo = date(NoticeDate) || ' 00:00:00.000', "
                           "FinalDiagnosis = CASE TransNum % 4 WHEN 0 THEN 'COMMUNITY ACQUIRED PNEUMONIA' "
                           "WHEN 1 THEN 'ACUTE GASTROENTERITIS' WHEN 2 THEN 'HYPERTENSIVE URGENCY' "
                           "ELSE 'DENGUE FEVER' END, "
                           "MedicalFees = 'DR. ' || (TransNum % 97) || ' ' || (1000 + TransNum % 9 * 500), "
                           "Remarks = CASE WHEN TransNum % 5 = 0 THEN 'FOR HOME MEDICATION' ELSE '' END, "
                           "PatientType = 'I' WHERE OrderedDate IS NULL"));
    // Rowid 50 gets a room only while in house, rowid 40 only once discharged, and rowid 100
    // either way. The inner join supplies station and rate, and drops a stay whose RoomID has no
    // room row.
    execNative(
        db, QStringLiteral(
                "INSERT INTO STATION.tbNurseMaintainedRoom (IDNum, RoomID, Status, StartDate, StationID, "
                "RoomRate, UserID, ReleaseCode, ReleasedBy, ReleaseDate) "
                "SELECT P.IDNum, R.RoomID, CASE WHEN P.DischDate IS NULL THEN 'A' ELSE 'X' END, P.AdmDate, "
                "R.StationID, R.RoomRate, 'N0103', CASE WHEN P.DischDate IS NULL THEN NULL ELSE 'D' END, "
                "CASE WHEN P.DischDate IS NULL THEN NULL ELSE 'N0103' END, P.DischDate "
                "FROM PATIENT_DATA.tbPatient P JOIN BUILD_FILE.tbCoRoom R ON R.RoomID = P.RoomID "
                "WHERE (P.DischDate IS NULL AND P.rowid % 50 = 0) OR (P.DischDate IS NOT NULL AND "
                "P.rowid % 20 = 0) ORDER BY P.rowid"));
    // LIMIT 1 keeps this to one order per admission; without it the join would give one for each
    // diet. With no diets on file nothing is inserted.
    execNative(db,
               QStringLiteral(
                   "INSERT INTO STATION.tbNurseDietOrder (IDNum, HospNum, DietID, TransDate, Remarks, "
                   "UserName, ExtraMeal) SELECT P.IDNum, P.HospNum, D.DietID, "
                   "strftime('%Y-%m-%d %H:%M:%f', P.AdmDate, '+3 hours'), 'LOW SALT, NO MSG', "
                   "'GENERATED, NURSE', CASE WHEN P.rowid % 7 = 0 THEN 'Y' ELSE '' END "
                   "FROM PATIENT_DATA.tbPatient P JOIN (SELECT DietID FROM BUILD_FILE.tbCoDiet LIMIT 1) D "
                   "WHERE P.rowid % 3 = 0 ORDER BY P.rowid"));
    // RecordStatus and the answer columns are not set here, unlike the answered moves
    // roomTransfers() writes.
    execNative(
        db,
        QStringLiteral(
            "INSERT INTO PATIENT_DATA.tbRoom_Transfer_Communication (IDNum, HospNum, OriginalRoomID, "
            "DestinationRoomID, OriginalStationID, DestinationStationID, RequestDate, RequestBy, RoomRate) "
            "SELECT P.IDNum, P.HospNum, P.RoomID, (SELECT min(RoomID) FROM BUILD_FILE.tbCoRoom "
            "WHERE StationID = 'TLM'), P.StationID, 'TLM', P.AdmDate, 'N0201', 1500 "
            "FROM PATIENT_DATA.tbPatient P WHERE P.DischDate IS NULL AND P.StationID <> 'TLM' "
            "ORDER BY P.rowid LIMIT 25"));
}

}  // namespace localdb
