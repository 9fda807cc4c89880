/*
 * Answers the questions that gate a medicine or supply request and keeps the credit-memo work
 * lines, through queries and stored procedures. What a failed read does depends on the check:
 * trapped shows it and gives a fixed answer, logged records it and rethrows, and others simply let
 * it reach the caller. Check_ZFirstPackage also leaves a transaction in LastPDTransaction, which
 * describes the latest call only. Work lines are added one at a time by AppendCreditMemo and
 * cleared by EraseCreditMemo, both given the user, admission and reference number.
 */
#include "pharmacy_checks.h"

#include "errors.h"
#include "globals.h"
#include "hospital_query.h"
#include "parameters.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/vb/vb.h"

#include <QRegularExpression>

using hospital_query::Ask;
using hospital_query::Call;
using hospital_query::HasRow;

QString LastPDTransaction;

namespace {

using db::ParamType;

template <class Answer, class Check>
Answer trapped(Answer onError, Check check) {
    try {
        return check();
    } catch (const std::exception& error) {
        Show_Error(error);
        return onError;
    }
}

// The regulated-drug checks leave a trace in the error log, then pass the
// error up: the save they gate stops in its caller's trap, unwritten, rather
// than taking a failed read for "not regulated". A log that cannot be
// written either reaches the same trap.
bool logged(const QString& source, const QString& sql) {
    try {
        return HasRow(sql);
    } catch (const std::exception& error) {
        Save_ErrorLog(QStringLiteral("Zerith Nurse"), ValidatedUserID, ErrorDescription(error), source);
        // A bare throw passes on the original exception with its own type, so the caller's trap
        // can still tell a database error from another.
        throw;
    }
}

// VB's Val read of a field into an exact amount: the number its text starts with.
db::Decimal leadingAmount(const db::Value& value) {
    hospital_query::NotNull(value);
    // Only text needs the pattern below; other kinds convert directly to an exact amount.
    if (value.kind() != db::Kind::Text) return value.toDecimal();
    static const QRegularExpression prefix(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+))"));
    // Blanks go first because Val skips them: "1 250.50 net" gives 1250.50, while "1,250" stops at
    // the comma and gives 1. Text that does not start with a number gives the default Decimal.
    const QString compact = QString(value.toString()).remove(QLatin1Char(' '));
    const QRegularExpressionMatch match = prefix.match(compact);
    if (!match.hasMatch()) return db::Decimal();
    return db::Decimal::parse(match.captured(0)).value_or(db::Decimal());
}

}  // namespace

void EraseCreditMemo(const QString& userID, const QString& idNum, const QString& refNum) {
    db::Command(CurrentUser->sqlConnection(), QStringLiteral("Inventory.dbo.Pharma_EraseCM"))
        .addParameter(QStringLiteral("@strID"), ParamType::VarChar, userID, 10)
        .addParameter(QStringLiteral("@strIdNum"), ParamType::VarChar, idNum, 10)
        .addParameter(QStringLiteral("@strRefNum"), ParamType::VarChar, refNum, 10)
        .execute();
}

// The ids, reference number and charge slip are declared ten characters wide and passed uncut;
// only the description is shortened to its declared width here.
void AppendCreditMemo(const QString& userID, const QString& refNum, const QString& description,
                      double quantity, db::Decimal amount, const QString& chargeSlip, qint16 quantityIssued,
                      const QString& idNum) {
    // The names are the procedure's own: the quantity goes as "@intQuantity"
    // (a double) and the amount as "@monQuantity".
    db::Command(CurrentUser->sqlConnection(), QStringLiteral("Inventory.dbo.Pharma_AppendCM"))
        .addParameter(QStringLiteral("@strUserID"), ParamType::VarChar, userID, 10)
        .addParameter(QStringLiteral("@strRefNum"), ParamType::VarChar, refNum, 10)
        .addParameter(QStringLiteral("@strDescription"), ParamType::VarChar, ui::Left(description, 90), 90)
        .addParameter(QStringLiteral("@intQuantity"), ParamType::Double, quantity)
        .addParameter(QStringLiteral("@monQuantity"), ParamType::Money, amount)
        .addParameter(QStringLiteral("@strChargeSlip"), ParamType::VarChar, chargeSlip, 10)
        .addParameter(QStringLiteral("@intQtyIssued"), ParamType::Int, int(quantityIssued))
        .addParameter(QStringLiteral("@strIdNum"), ParamType::VarChar, idNum, 10)
        .execute();
}

bool Check_CreditMemoUsed(const QString& creditMemoNum) {
    return HasRow(QStringLiteral("Select IdNum from INVENTORY..tbInvStockCard Where CreditMemoNum = ") +
                  db::quote(ui::Trim(creditMemoNum)));
}

bool Check_UnadministeredMeds(const QString& idNum, const QString& itemID, qint16 mode) {
    db::Recordset row = Ask(
        Call(QStringLiteral("STATION..Check_NotAdministeredMeds"), {idNum, itemID, QString::number(mode)}));
    // A row alone is not enough: Unused must be above zero, so a row holding 0 answers false.
    return !row.eof() && row[QStringLiteral("Unused")].toDouble() > 0;
}

bool Check_ZFirstPackage(const QString& hospNum) {
    // Cleared before the query, so that neither an empty result nor an error leaves the previous
    // patient's transaction behind.
    LastPDTransaction.clear();
    bool found = false;
    try {
        db::Recordset row = Ask(Call(QStringLiteral("Station..CheckZFirstPackagePx"), {hospNum}));
        if (row.eof()) return false;
        // Set before the field is read. If reading LastPDTransaction throws, the answer is still
        // true with the transaction left empty; if the query itself throws, the answer is false.
        found = true;
        LastPDTransaction = row[QStringLiteral("LastPDTransaction")].toString();
        return true;
    } catch (const std::exception& error) {
        Show_Error(error);
        return found;  // a package found before the failure still counts
    }
}

bool Check_ZPackageItem(const QString& itemID) {
    // After a failed read the user sees the error and the item is treated as not a Z-package item.
    return trapped(false, [&] {
        return HasRow(QStringLiteral("select 1 from capd..tbcapdware_Invent where TransType = 'ZPACKAGE AND "
                                     "CASERATE' and ItemID = ") +
                      db::quote(itemID));
    });
}

db::Decimal Get_TotalPHCharges(const QString& idNum) {
    db::Recordset row = Ask(Call(QStringLiteral("Station..GetTotalPHCharges_Requests"), {idNum}));
    // No row means nothing charged and gives the default Decimal; a failed query throws instead,
    // so the two cannot be confused.
    return row.eof() ? db::Decimal() : leadingAmount(row[QStringLiteral("TotalPH")]);
}

bool CheckRegulatedDrug(const QString& itemID) {
    // The item's class must be non-empty as well as equal to the parameter. Without the first
    // condition, an empty parameter would match each item that has no class and report it as
    // regulated.
    return logged(
        QStringLiteral("CheckRegulatedDrug (fn)"),
        QStringLiteral("SELECT TOP 1 1 FROM INVENTORY..TBINVMASTER WHERE ItemID = ") + db::quote(itemID) +
            QStringLiteral(
                " AND ISNULL(ItemClassificationID,'') <> '' AND ISNULL(ItemClassificationID,'') = ") +
            db::quote(clsParameters::instance().RegulatedDrugsClassID()));
}

bool CheckS2License(const QString& doctorID) {
    // An unknown doctor and one whose S2Number is null or empty both give no row, hence false.
    return logged(QStringLiteral("CheckS2License (fn)"),
                  QStringLiteral("SELECT TOP 1 1 FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ") +
                      db::quote(doctorID) + QStringLiteral(" AND ISNULL(S2Number,'') <> ''"));
}

bool Check_Quantity(const QString& quantity) {
    // With decimals allowed the text is not examined at all; the digit test applies only to
    // stations that take whole quantities.
    if (clsParameters::instance().AllowDecimalQty()) return true;
    // Each character must be 0 to 9, so "10" passes while "1.5", "-2" and " 3" are refused.
    for (const QChar c : quantity)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}
