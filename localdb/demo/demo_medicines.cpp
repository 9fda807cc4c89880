// The medicines of the patients in house: the pharmacy processed a
// paracetamol request for each (and a cefuroxime one for every other) when it
// processed the blood count, issued them on a slip, and the ward has given
// the doses due since, so the administered-medicines record has something to show.
#include "../native.h"
#include "demo_parts.h"

namespace localdb::demo {

namespace {
struct Issued {
    const char* prefix;  // of the request numbers, in place of the blood count's "R5"
    const char* item;
    const char* name;
    const char* dosage;
    int quantity;
    int price;
    int every;  // every n-th patient
};
const Issued kIssued[] = {{"R7", "PH0001", "PARACETAMOL 500MG TAB", "TID", 6, 5, 1},
                          {"R8", "PH0002", "CEFUROXIME 750MG VIAL", "BID", 4, 380, 2}};
}  // namespace

void seedMedicines(sqlite3* db, const QDateTime& today) {
    const QString now = today.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    for (const Issued& issued : kIssued)
        execNative(
            db, QStringLiteral("INSERT INTO STATION.tbNurseLogBook (RequestNum, IdNum, HospNum, "
                               "PatientType, ItemID, RevenueID, Description, Dosage, Quantity, Amount, "
                               "RequestDate, RequestBy, StationID, RecordStatus, ProcessBy, ProcessDate, "
                               "ReferenceNum) SELECT '%1' || substr(RequestNum, 3), IdNum, HospNum, 'I', "
                               "'%2', 'PH', '%3', '%4', %5, %6, RequestDate, RequestBy, StationID, 'X', "
                               "'N0103', ProcessDate, 'PS%1' || substr(RequestNum, 3) "
                               "FROM STATION.tbNurseLogBook WHERE ItemID = 'L001' AND RecordStatus = 'X' "
                               "AND TransNum % %7 = 0 ORDER BY TransNum")
                    .arg(QLatin1String(issued.prefix), QLatin1String(issued.item), QLatin1String(issued.name),
                         QLatin1String(issued.dosage))
                    .arg(issued.quantity)
                    .arg(issued.price)
                    .arg(issued.every));
    execNative(db,
               QStringLiteral("INSERT INTO INVENTORY.tbInvStockCard (Refnum, IdNum, ItemID, RevenueID, "
                              "LocationID, Quantity, Amount, TransDate, UserID) SELECT ReferenceNum, IdNum, "
                              "ItemID, 'PH', 'PH', Quantity, Amount * Quantity, ProcessDate, 'N0103' "
                              "FROM STATION.tbNurseLogBook WHERE RevenueID = 'PH' AND RecordStatus = 'X' "
                              "ORDER BY TransNum"));
    // A dose every eight hours from the issue, those already due.
    execNative(db,
               QStringLiteral(
                   "INSERT INTO STATION.tbNurseAdministeredMeds (IDNum, ItemID, RequestNum, Quantity, "
                   "AdministeredDate, AdministeredBy, EnteredDate, EnteredBy) "
                   "SELECT L.IdNum, L.ItemID, L.RequestNum, 1, "
                   "strftime('%Y-%m-%d %H:%M:%f', L.ProcessDate, printf('+%d minutes', 30 + 480 * n.k)), "
                   "L.RequestBy, strftime('%Y-%m-%d %H:%M:%f', L.ProcessDate, "
                   "printf('+%d minutes', 45 + 480 * n.k)), L.RequestBy "
                   "FROM STATION.tbNurseLogBook L, (SELECT 0 AS k UNION ALL SELECT 1 UNION ALL SELECT 2) n "
                   "WHERE L.RevenueID = 'PH' AND L.RecordStatus = 'X' AND n.k < L.Quantity "
                   "AND strftime('%Y-%m-%d %H:%M:%f', L.ProcessDate, printf('+%d minutes', 45 + 480 * n.k)) "
                   "<= '%1' ORDER BY L.TransNum, n.k")
                   .arg(now));
}

}  // namespace localdb::demo
