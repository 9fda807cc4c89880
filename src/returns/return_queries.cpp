#include "return_queries.h"

#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"

namespace returns {

namespace {

QString q(const QString& text) {
    return db::quote(text);
}

}  // namespace

QString NumberArgument(const QString& cellText) {
    const QString text = ui::Trim(cellText);
    if (text.isEmpty()) return QStringLiteral("0");
    // Its leading number only: a cell's text is never spliced as it stands.
    return QString::number(ui::Val(text), 'g', 15);
}

QString ReturnQueries::ActualAmount(const QString& chargeSlip, const QString& code) {
    return QStringLiteral("INVENTORY..Pharma_GetActualAmount ") + q(chargeSlip) + QStringLiteral(", ") +
           q(code);
}

QString ReturnQueries::PendingReturn(const QString& idNum, const QString& chargeSlip, const QString& itemID) {
    return QStringLiteral(
               "SELECT TOP 1 1 FROM INVENTORY..TBPHARMACOMMUNICATION WHERE IDNUM = %1 AND "
               "ChargeSlip = %2 and ItemID = %3 and isnull(RecordStatus,'') = ''")
        .arg(q(idNum), q(chargeSlip), q(itemID));
}

QString ReturnQueries::LogBookUpdate(const ReturnPosting& l) {
    return QStringLiteral(
               " Update STATION..tbNurseLogBook  Set StationID = %1  Where IDNum = %2  and RevenueID = "
               "%3 and ItemID = %4  and ReferenceNum = %5;")
        .arg(q(ui::Trim(l.stationID)), q(l.idNum), q(l.revenueID), q(ui::Trim(l.itemCode)),
             q(ui::Trim(l.chargeSlip)));
}

QString ReturnQueries::CommunicationFile(const ReturnPosting& l, bool withRemarks) {
    QString call =
        QStringLiteral("STATION..sp_Nurse_Save_CreditMemo_CommunicationFile %1,%2,%3,%4,%5,%6,%7,%8,%9,'',")
            .arg(q(l.hospNum), q(l.idNum), q(l.revenueID), q(l.itemCode), NumberArgument(l.quantityIssued),
                 NumberArgument(l.quantityReturned), NumberArgument(l.amount), q(l.chargeSlip),
                 q(l.creditMemo)) +
        q(l.userID) + QLatin1Char(',') + q(l.stationID);
    if (withRemarks) call += QLatin1Char(',') + q(ui::Trim(l.remarks));
    return call;
}

QString ReturnQueries::BillAdjustment(const ReturnPosting& l) {
    return QStringLiteral("STATION..sp_Nurse_Append_tbBillAdjustInfo %1,%2,%3,%4,%5,%6,%7,%8")
        .arg(q(l.idNum), q(l.revenueID), q(l.itemCode), QString::number(ui::Val(l.amount), 'g', 15),
             q(ui::Trim(l.supervisorID)), QString::number(ui::Val(l.quantityReturned), 'g', 15),
             q(l.creditMemo), q(ui::Trim(l.remarks)));
}

QString ReturnQueries::StockCardRemarks(const QString& remarks, const QString& creditMemo) {
    return QStringLiteral("Update INVENTORY..tbInvStockcard  Set Remarks = %1  Where CreditMemoNum = %2;")
        .arg(q(remarks), q(creditMemo));
}

QString ReturnQueries::AdjustRemarks(const QString& refNum) {
    return QStringLiteral(
               "Select Isnull(Remarks,'') As Remarks From BILLING..tbBillAdjustInfo Where Refnum = %1;")
        .arg(q(ui::Trim(refNum)));
}

QString ReturnQueries::CreditMemoPrint(const QString& idNum, const QString& refNum) {
    return QStringLiteral("Inventory.dbo.Pharma_GetCMPrint %1,%2")
        .arg(q(ui::Trim(idNum)), q(ui::Trim(refNum)));
}

QString ReturnQueries::SeniorDiscounted(const QString& idNum) {
    return QStringLiteral("Select PharmaSeniorDiscounted from Patient_Data..tbPatient Where IdNum = %1")
        .arg(q(ui::Trim(idNum)));
}

QString ReturnQueries::PendingList(const QString& idNum) {
    return QStringLiteral("STATION..LoadPendingReturnedItems ") + q(idNum);
}

QString ReturnQueries::Revoke(const QString& idNum, const QString& chargeSlip, const QString& code,
                              const QString& creditMemo) {
    return QStringLiteral(
               "UPDATE INVENTORY..TBPHARMACOMMUNICATION SET RecordStatus = 'R' WHERE IDNum = %1 and "
               "ChargeSlip = %2 and ItemID = %3 and CreditMemo = %4 and isnull(RecordStatus,'') = ''; "
               "SELECT @@ROWCOUNT AS Changed")
        .arg(q(idNum), q(chargeSlip), q(code), q(creditMemo));
}

}  // namespace returns
