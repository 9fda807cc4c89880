// What became of the demo patients' requests: the laboratory that processed,
// charged and resulted them, an ultrasound the ward revoked for some, and a
// clinical assessment, so the chart's request-status tab shows every list.
#include "../native.h"
#include "demo_parts.h"

namespace localdb::demo {

void seedRequestHistory(sqlite3* db) {
    execNative(db, QStringLiteral("UPDATE STATION.tbNurseLogBook SET ProcessBy = 'LB07', ResultBy = 'MT02', "
                                  "ResultDate = strftime('%Y-%m-%d %H:%M:%f', ProcessDate, '+90 minutes') "
                                  "WHERE RecordStatus = 'X'"));
    // The laboratory charged what it processed, on the slip its results name.
    execNative(
        db, QStringLiteral("UPDATE STATION.tbNurseLogBook SET ReferenceNum = 'LB' || substr(RequestNum, 2) "
                           "WHERE RevenueID = 'LB' AND RecordStatus = 'X' AND ReferenceNum IS NULL"));
    execNative(
        db, QStringLiteral(
                "INSERT INTO STATION.tbNurseLogBook (RequestNum, IdNum, HospNum, PatientType, ItemID, "
                "RevenueID, Description, SectionID, Quantity, Amount, RequestDate, RequestBy, StationID, "
                "RecordStatus, RevokeBy, RevokeDate, Remarks) "
                "SELECT 'R6' || substr(RequestNum, 3), IdNum, HospNum, 'I', 'U001', 'US', 'WHOLE ABDOMEN', "
                "'', 1, 2000, strftime('%Y-%m-%d %H:%M:%f', RequestDate, '+2 hours'), RequestBy, StationID, "
                "'R', RequestBy, strftime('%Y-%m-%d %H:%M:%f', RequestDate, '+3 hours'), "
                "'DOUBLE ENTRY' FROM STATION.tbNurseLogBook WHERE ItemID = 'L001' AND TransNum % 3 = 1"));
    execNative(
        db, QStringLiteral("INSERT INTO BILLING.tbCashAssessment (Refnum, IDNum, HospNum, RevenueID, ItemID, "
                           "Description, Quantity, Amount, TransDate, UserID, StationID) "
                           "SELECT 'SU000001', IdNum, HospNum, 'LB', 'L003', 'FASTING BLOOD SUGAR', 1, 200, "
                           "strftime('%Y-%m-%d %H:%M:%f', RequestDate, '+1 hours'), RequestBy, StationID "
                           "FROM STATION.tbNurseLogBook WHERE ItemID = 'L001' ORDER BY TransNum LIMIT 1"));
}

}  // namespace localdb::demo
