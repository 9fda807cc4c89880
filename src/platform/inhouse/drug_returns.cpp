// What the drug object offers the returns of posted items: what is left to
// return, the return's stock card, the credit-memo counter and the posted lists.
#include "drug_objects.h"

#include "platform/db/connection.h"
#include "platform/db/sql_text.h"

#include <QStringList>

namespace inhouse {

namespace {

// The column name goes into the statement as it stands, so callers pass only fixed names. Both a
// missing row and a NULL number come back as an empty string, and a caller cannot tell the two
// apart.
QString counterValue(db::Connection& connection, const QString& column) {
    db::Recordset counter =
        connection.execute(QStringLiteral("SELECT %1 FROM INVENTORY..tbInvCMNumber").arg(column));
    if (counter.eof() || counter[0].isNull()) return {};
    return counter[0].toString().trimmed();
}

}  // namespace

QString DrugChargeSlip::CurrentCreditMemo() const {
    return counterValue(owner_.connection(), QStringLiteral("CreditMemo"));
}

// The addition is done by the database on the stored number, not on one read earlier, and nothing
// is returned. The caller reads its number with CurrentCreditMemo before this call; read
// afterwards, it would be one higher.
void DrugChargeSlip::UpdateCreditMemo() {
    owner_.connection().execute(
        QStringLiteral("UPDATE INVENTORY..tbInvCMNumber SET CreditMemo = CreditMemo + 1"));
}

// Setting the column to itself changes no number, but the server locks the row as for any update.
// The lock lasts as long as the caller's transaction, so this belongs inside one and ahead of
// CurrentCreditMemo.
void DrugChargeSlip::HoldCreditMemo() {
    owner_.connection().execute(
        QStringLiteral("UPDATE INVENTORY..tbInvCMNumber SET CreditMemo = CreditMemo"));
}

QString DrugChargeSlip::CurrentAdjustmentSlip() const {
    return counterValue(owner_.connection(), QStringLiteral("AdjustmentSlip"));
}

// The stock card keeps signed quantities, so a plain sum nets them: a posting of 10 and a cancel
// of -4 leave 6. An item never posted to the admission sums to NULL, which isnull turns into 0.
double clsDrug::QuantityIssued(const QString& idNum, const QString& code) {
    db::Recordset issued = connection().execute(
        QStringLiteral("SELECT isnull(SUM(Quantity), 0) AS Issued FROM INVENTORY..tbInvStockCard "
                       "WHERE IdNum = %1 AND ItemID = %2")
            .arg(db::quote(idNum.trimmed()), db::quote(code.trimmed())));
    return issued.eof() ? 0 : issued[0].toDouble();
}

void clsDrug::AppendStockCard(const ReturnStockCardEntry& entry) {
    connection().execute(StockCardCall(entry));
}

// The procedure takes its arguments by position, so all 28 must be present and in this order;
// dropping one would shift every later value. Arguments 15, 19, 24 and 26 are fixed for a return,
// and the revenue id fills both 16 and 17.
QString clsDrug::StockCardCall(const ReturnStockCardEntry& e) {
    const auto number = [](double value) { return db::sqlLiteral(db::Value(value)); };
    // Stands in for arguments 18, 20 to 23 and 27, which keep their places as NULL.
    const QString left = QStringLiteral("NULL");
    const QStringList arguments{db::quote(e.hospNum),
                                db::quote(e.idNum),
                                db::quote(e.itemCode),
                                db::quote(e.transDate),
                                db::quote(e.chargeSlip),
                                number(e.quantity),
                                number(e.issuedQuantity),
                                number(e.amount),
                                db::quote(e.userID),
                                db::quote(QString()),
                                db::quote(e.doctor),
                                db::quote(e.section),
                                db::quote(QString()),
                                db::quote(e.room),
                                QStringLiteral("1"),
                                db::quote(e.revenueID),
                                db::quote(e.revenueID),
                                left,
                                db::quote(QStringLiteral("C")),
                                left,
                                left,
                                left,
                                left,
                                QStringLiteral("2"),
                                db::quote(e.creditMemo),
                                QStringLiteral("0"),
                                left,
                                db::quote(e.encodedBy)};
    return QStringLiteral("INVENTORY..sp_Nurse_AppendReturnStockCard ") + arguments.join(QLatin1Char(','));
}

db::Recordset clsDrug::ListPostedDrugs(const QString& idNum, int mode) {
    // The mode is a number set between quotes, so the procedure receives it as text.
    return connection().execute(QStringLiteral("INVENTORY..Pharma_ListPostedDrugs %1,'%2'")
                                    .arg(db::quote(idNum.trimmed()))
                                    .arg(mode));
}

db::Recordset clsDrug::ListPostedCSR(const QString& idNum, int mode) {
    return connection().execute(
        QStringLiteral("INVENTORY..Pharma_ListPostedCSR %1,'%2'").arg(db::quote(idNum.trimmed())).arg(mode));
}

}  // namespace inhouse
