// What the chart's request-status tab asks of the log book: the revoke of a
// pending request (the clinical assessments it lists are the assessment slips' procedures).
#include "procedure_helpers.h"
#include "procedures.h"

#include "platform/db/sql_text.h"
#include "platform/inhouse/log_book_status.h"

namespace localdb {

namespace {

const QString kStation = QStringLiteral("STATION");

// The request becomes revoked where the ward and the departments read it; a
// request the ward's account was already charged for gets its charge reversed
// on the same slip, so the account no longer bills an exam nobody will do.
// A request processed or revoked since the nurse looked, or never sent, is
// left as it is: the lists read afterwards show the nurse where it stands.
db::ResultSet revokeRequest(db::ProcContext& context) {
    const QString requestNum = db::quote(context.text(QStringLiteral("@RequestNum")).trimmed());
    const QString user = db::quote(context.text(QStringLiteral("@UserID")).trimmed());
    return context.inSavepoint([&] {
        const db::ResultSet request = context.query(
            QStringLiteral(
                "SELECT TOP 1 isnull(RecordStatus, '') AS RecordStatus, isnull(ReferenceNum, '') AS "
                "ReferenceNum FROM STATION..tbNurseLogBook WHERE RequestNum = %1")
                .arg(requestNum));
        if (request.rows.empty()) return db::ResultSet{};
        const QString status = request.rows.at(0).at(0).toString().trimmed();
        if (!inhouse::log_book::isPending(status)) return db::ResultSet{};
        const QString revoked = QStringLiteral(
                                    "SET RecordStatus = 'R', RevokeBy = %1, RevokeDate = getdate() "
                                    "WHERE RequestNum = %2")
                                    .arg(user, requestNum);
        context.exec(QStringLiteral("UPDATE STATION..tbNurseLogBook ") + revoked);
        context.exec(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile ") + revoked);
        if (!request.rows.at(0).at(1).toString().trimmed().isEmpty())
            context.exec(
                QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, RevenueID, ItemID, "
                               "Description, Quantity, Amount, TransDate, UserID, StationID) "
                               "SELECT ReferenceNum, IdNum, RevenueID, ItemID, Description, "
                               "-isnull(Quantity, 1), -(isnull(Amount, 0) * isnull(Quantity, 1)), getdate(), "
                               "%1, StationID FROM STATION..tbNurseLogBook WHERE RequestNum = %2")
                    .arg(user, requestNum));
        return db::ResultSet{};
    });
}

}  // namespace

void registerRequestStatusProcedures() {
    auto& registry = db::ProcedureRegistry::instance();
    registry.add({kStation,
                  QStringLiteral("sp_Nurse_Revoke_Request"),
                  {textParam("@RequestNum", 15), textParam("@UserID", 10)},
                  revokeRequest});
}

}  // namespace localdb
