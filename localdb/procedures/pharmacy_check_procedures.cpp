// The pharmacy request chain's probes and the credit memo's work lines.
#include "platform/db/sql_text.h"
#include "platform/inhouse/log_book_status.h"
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

namespace {

// Registers the pharmacy procedures by name: a pair that keeps work lines in INVENTORY..tbCMWork,
// and three that only read. Registration runs none of the SQL; a statement runs when its procedure
// is called. The work lines are tied to a user, a reference number and an admission, which the
// append stores and the erase matches on. The checks on doses and on charges sum over several
// tables and turn a missing sum into 0, so they answer one row even for an unknown admission.
const QString kStation = QStringLiteral("STATION");
const QString kInventory = QStringLiteral("INVENTORY");

void registerCreditMemoWork() {
    // All three values must match, so another user's lines under the same reference number stay.
    // When nothing matches, nothing is deleted.
    addQueryProcedure(kInventory, QStringLiteral("Pharma_EraseCM"),
                      {QStringLiteral("@strID"), QStringLiteral("@strIdNum"), QStringLiteral("@strRefNum")},
                      QStringLiteral("DELETE FROM INVENTORY..tbCMWork WHERE UserID = %1 AND IdNum = %2 "
                                     "AND RefNum = %3"),
                      10);

    // Each call adds one line and does not look for an equal one already there, so lines left from
    // earlier work stay beside the new ones unless they are erased first.
    db::ProcedureRegistry::instance().add(
        {kInventory,
         QStringLiteral("Pharma_AppendCM"),
         {textParam("@strUserID"), textParam("@strRefNum"), textParam("@strDescription", 90),
          typedParam("@intQuantity", db::ParamType::Double), typedParam("@monQuantity", db::ParamType::Money),
          textParam("@strChargeSlip"), typedParam("@intQtyIssued", db::ParamType::Int),
          textParam("@strIdNum")},
         [](db::ProcContext& context) {
             QStringList values;
             // Arguments are read by position, so the parameter list above and the column list
             // below must keep the same order and length. Position 4, @monQuantity, lands in
             // Amount, whatever its name suggests.
             for (int i = 0; i < 8; ++i) values << db::sqlLiteral(context.arg(i));
             return context.query(
                 QStringLiteral(
                     "INSERT INTO INVENTORY..tbCMWork (UserID, RefNum, Description, Quantity, Amount, "
                     "ChargeSlip, QtyIssued, IdNum) VALUES (%1)")
                     .arg(values.join(QStringLiteral(", "))));
         }});
}

}  // namespace

// In the doses check the credit memo quantities are added, so returns lower the total only when
// the stock card holds them as negatives: 10 processed, -2 returned, 3 from the patient and 4
// given leave 1. With 6 given the result would be -1, and the CASE answers 0.
void registerPharmacyCheckProcedures() {
    registerCreditMemoWork();

    // What was issued of the item (processed requests, less what went back
    // on a credit memo) and neither brought back by the patient nor given as
    // doses: what the administered-medicines record shows as still to give.
    addQueryProcedure(
        kStation, QStringLiteral("Check_NotAdministeredMeds"),
        {QStringLiteral("@IdNum"), QStringLiteral("@ItemID"), QStringLiteral("@Mode")},
        QStringLiteral("SELECT CASE WHEN Issued - FromPatient - Given > 0 THEN Issued - FromPatient - Given "
                       "ELSE 0 END AS Unused FROM "
                       "(SELECT isnull((SELECT SUM(Quantity) FROM STATION..tbNurseLogBook WHERE IdNum = %1 "
                       "AND ItemID = %2 AND RevenueID = 'PH' AND RecordStatus = 'X'), 0) + "
                       "isnull((SELECT SUM(Quantity) FROM INVENTORY..tbInvStockCard WHERE IdNum = %1 "
                       "AND ItemID = %2 AND CreditMemoNum IS NOT NULL), 0) AS Issued, "
                       "isnull((SELECT SUM(QtyFromPatient) FROM STATION..tbNursePatientMedicines "
                       "WHERE IdNum = %1 AND ItemID = %2), 0) AS FromPatient, "
                       "isnull((SELECT SUM(Quantity) FROM STATION..tbNurseAdministeredMeds WHERE IDNum = %1 "
                       "AND ItemID = %2), 0) AS Given) AS Doses"));

    // The patient's latest peritoneal-dialysis package transaction.
    addQueryProcedure(kStation, QStringLiteral("CheckZFirstPackagePx"), {QStringLiteral("@HospNum")},
                      QStringLiteral("SELECT TOP 1 HospNum, convert(varchar(10), TransDate, 101) + ' ' + "
                                     "TransType AS LastPDTransaction FROM CAPD..tbcapdware_Invent "
                                     "WHERE HospNum = %1 AND TransType LIKE 'ZPACKAGE%' "
                                     "ORDER BY TransDate DESC"));

    // Charged and still requested: both count against the credit limit.
    addQueryProcedure(
        kStation, QStringLiteral("GetTotalPHCharges_Requests"), {QStringLiteral("@IdNum")},
        QStringLiteral("SELECT isnull((SELECT SUM(Amount) FROM BILLING..tbBillDailyBill "
                       "WHERE IDNum = %1 AND RevenueID = 'PH'), 0) + "
                       "isnull((SELECT SUM(Amount) FROM STATION..tbNurseLogBook WHERE IdNum = %1 "
                       "AND RevenueID = 'PH' AND ") +
            inhouse::log_book::pendingCondition(QStringLiteral("RecordStatus")) +
            QStringLiteral("), 0) AS TotalPH"));
}

}  // namespace localdb
