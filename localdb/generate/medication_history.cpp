// The medication history of a generated hospital: the pharmacy's items, every
// processed pharmacy request listed among its admission's medicines (some with
// the doctor's order date), and the doses given of them, one per unit but the
// last for every other request, six hours apart.
#include "generator.h"

#include "../native.h"

namespace localdb {

void generateMedicationHistory(sqlite3* db) {
    execNative(db, QStringLiteral(
                       "WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 499) "
                       "INSERT OR IGNORE INTO INVENTORY.tbInvMaster (ItemID, ItemName, UnitPrice, OnHand, "
                       "SectionID, Inactive) SELECT printf('PH%04d', k), printf('MEDICINE %03d TAB', k), "
                       "5 + k % 40, 1000, '20', 0 FROM n"));
    execNative(db,
               QStringLiteral(
                   "INSERT INTO STATION.tbNursePatientMedicines (IdNum, ItemID, Description, Dosage, "
                   "Quantity, RequestNum, QtyFromPatient, OrderDate, EntryDate) "
                   "SELECT L.IdNum, L.ItemID, printf('MEDICINE %03d TAB', CAST(substr(L.ItemID, 3) AS "
                   "INTEGER)), CASE L.TransNum % 3 WHEN 0 THEN 'BID' WHEN 1 THEN 'TID' ELSE 'QID' END, "
                   "L.Quantity, L.RequestNum, 0, CASE WHEN L.TransNum % 5 = 0 THEN L.RequestDate END, "
                   "L.RequestDate FROM STATION.tbNurseLogBook L WHERE L.RevenueID = 'PH' "
                   "AND L.RecordStatus = 'X' AND NOT EXISTS (SELECT 1 FROM STATION.tbNursePatientMedicines M "
                   "WHERE M.IdNum = L.IdNum AND M.RequestNum = L.RequestNum) ORDER BY L.TransNum"));
    execNative(db,
               QStringLiteral(
                   "WITH n(k) AS (VALUES (1), (2), (3), (4)) "
                   "INSERT INTO STATION.tbNurseAdministeredMeds (IDNum, ItemID, RequestNum, Quantity, "
                   "AdministeredDate, AdministeredBy, EnteredDate, EnteredBy) "
                   "SELECT M.IdNum, M.ItemID, M.RequestNum, 1, "
                   "strftime('%Y-%m-%d %H:%M:%f', M.EntryDate, printf('+%d hours', 6 * n.k)), 'N0103', "
                   "strftime('%Y-%m-%d %H:%M:%f', M.EntryDate, printf('+%d hours', 6 * n.k + 1)), 'N0103' "
                   "FROM STATION.tbNursePatientMedicines M JOIN n ON n.k <= M.Quantity - M.TransNum % 2 "
                   "WHERE NOT EXISTS (SELECT 1 FROM STATION.tbNurseAdministeredMeds A "
                   "WHERE A.IDNum = M.IdNum AND A.ItemID = M.ItemID AND A.RequestNum = M.RequestNum) "
                   "ORDER BY M.TransNum, n.k"));
}

}  // namespace localdb
