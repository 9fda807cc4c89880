// The discharge history of a generated hospital: the admission desk's results
// and dispositions with the codes of every discharged admission, the discharge
// instructions and medication sheet written for each of them, and the
// hemodialysis unit's requests of one admission in twenty (revoked, done, or
// pending for those still in house).
#include "generator.h"

#include "../native.h"

namespace localdb {

// Needs the admissions in place. The codes come from the number behind the first letter of IDNum:
// G00000007 gives 1 + 7 % 3 = 2, improved, and 7 % 25 = 7, discharged; G00000050 gives result 4,
// died. Admissions that already have a result, an instruction sheet or a dialysis request are
// passed over by the statement that would write it.
void generateDischargeListHistory(sqlite3* db) {
    // The update below writes results 1 to 4, so those codes must keep these meanings. OR IGNORE
    // leaves a row that is already there under the same key as it stands.
    execNative(db,
               QStringLiteral("INSERT OR IGNORE INTO PATIENT_DATA.tbAdmResult (ResultID, Result, Status) "
                              "VALUES ('1', 'RECOVERED', 1), ('2', 'IMPROVED', 1), ('3', 'UNIMPROVED', 1), "
                              "('4', 'DIED', 1), ('5', 'DIAGNOSIS ONLY', 1)"));
    // Of these the update below gives out 1, 2 and 5; the others are there to be looked up.
    execNative(
        db, QStringLiteral("INSERT OR IGNORE INTO PATIENT_DATA.tbAdmDisposition (DispositionID, Disposition, "
                           "Status) VALUES ('1', 'DISCHARGED', 1), ('2', 'TRANSFERRED', 1), "
                           "('3', 'ABSCONDED', 1), ('4', 'AUTOPSIED', 1), ('5', 'DAMA/HAMA', 1), "
                           "('6', 'HPR', 1)"));
    // D01 must exist under this code, since the requests at the end name it.
    execNative(db,
               QStringLiteral("INSERT OR IGNORE INTO HEMODIALYSIS.tbHemoDialyzer (DialyzerID, Description) "
                              "VALUES ('D01', 'FX 60 HIGH FLUX'), ('D02', 'FX 80 HIGH FLUX'), "
                              "('D03', 'POLYFLUX 14L'), ('D04', 'REXEED 18S')"));
    // Mostly improved and sent home; a few transferred, gone against advice, or died.
    execNative(
        db, QStringLiteral(
                "UPDATE PATIENT_DATA.tbPatient SET "
                "ResultID = CASE WHEN CAST(substr(IDNum, 2) AS INTEGER) % 50 = 0 THEN '4' "
                "ELSE CAST(1 + CAST(substr(IDNum, 2) AS INTEGER) % 3 AS TEXT) END, "
                "DispositionID = CASE CAST(substr(IDNum, 2) AS INTEGER) % 25 WHEN 1 THEN '2' WHEN 2 THEN '5' "
                "ELSE '1' END "
                "WHERE DischDate IS NOT NULL AND ResultID IS NULL"));
    // The sheet is dated an hour before the discharge. NOT EXISTS keeps an admission that already
    // has instructions from getting a second sheet.
    execNative(db,
               QStringLiteral(
                   "INSERT INTO STATION.tbNurseDischargeInstructions (IDNum, Instructions, Medications, "
                   "CheckUpTo, CheckUpInOn, EncodedBy, UpdatedBy, Changed, TransDate) "
                   "SELECT P.IDNum, 'Rest at home for a week. Soft diet. Return at once for fever or pain.', "
                   "'PARACETAMOL 500MG TAB every 4 hours as needed; CEFUROXIME 500MG TAB twice a day for 7 "
                   "days', 'ATTENDING PHYSICIAN, OPD', '1 WEEK', 'N0103', 'N0103', 0, "
                   "strftime('%Y-%m-%d %H:%M:%f', P.DischDate, '-1 hours') "
                   "FROM PATIENT_DATA.tbPatient P WHERE P.DischDate IS NOT NULL AND NOT EXISTS "
                   "(SELECT 1 FROM STATION.tbNurseDischargeInstructions I WHERE I.IDNum = P.IDNum) "
                   "ORDER BY P.IDNum"));
    // Remainder 7 picks G00000007, G00000027, G00000047 and so on. Once discharged, 27 is revoked
    // because 27 % 3 = 0, while 7 and 47 are done; in house the status stays null. The session is
    // set 28 hours after admission, eight hours after the request.
    execNative(
        db, QStringLiteral(
                "INSERT INTO HEMODIALYSIS.tbHemo_Communication (HospNum, IDNum, Transdate, StationID, "
                "RoomID, PatientClass, HemoDate, Duration, AccessType, DialyzerID, Diagnosis, Dialysate, "
                "TransType, PatientType, RecordStatus) "
                "SELECT P.HospNum, P.IDNum, strftime('%Y-%m-%d %H:%M:%f', P.AdmDate, '+20 hours'), "
                "P.StationID, P.RoomID, 'S', strftime('%Y-%m-%d %H:%M:%f', P.AdmDate, '+28 hours'), "
                "'4 HRS', '0', 'D01', 'CHRONIC KIDNEY DISEASE', '0', '1', 'I', "
                "CASE WHEN P.DischDate IS NULL THEN NULL "
                "WHEN CAST(substr(P.IDNum, 2) AS INTEGER) % 3 = 0 THEN 'R' ELSE 'D' END "
                "FROM PATIENT_DATA.tbPatient P WHERE CAST(substr(P.IDNum, 2) AS INTEGER) % 20 = 7 "
                "AND NOT EXISTS (SELECT 1 FROM HEMODIALYSIS.tbHemo_Communication H WHERE H.IDNum = P.IDNum) "
                "ORDER BY P.IDNum"));
}

}  // namespace localdb
