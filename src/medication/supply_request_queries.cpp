/*
 * Builds the SQL text of the central-supply request and only returns it: the caller runs each
 * statement. Text values pass through db::quote, while the by-pass note's amount and quantity go
 * in as bare numbers. requestNumOfRow selects a request number and byPassNote takes one.
 */
#include "supply_request_queries.h"

#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"
#include "platform/vb/vb_decimal.h"

namespace medication::supply {

namespace {

QString quoted(const QString& value) {
    return db::quote(value);
}

// The leading number of a cell, written into the text without quotes.
QString bareNumber(const QString& cell) {
    // Only the number read from the cell reaches the statement, never the cell's own text, so it
    // can go without quotes.
    return PlainNumber(ui::DecimalVal(cell));
}

}  // namespace

QString SupplyRequestQueries::appendLogBook(const SupplySave& save, const SupplyRow& row) {
    const QString zero = quoted(QStringLiteral("0"));
    // The procedure gets these 23 values by position, so their order is the contract: amount comes
    // before quantity.
    const QStringList values{
        quoted(save.hospNum),
        quoted(save.idNum),
        quoted(QStringLiteral("I")),
        quoted(row.code),
        quoted(row.amount),
        quoted(row.quantity),
        quoted(QString()),
        quoted(QStringLiteral(" ")),
        quoted(ui::Format(save.requestDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"))),
        quoted(QStringLiteral("CS")),
        quoted(save.doctorCode),
        quoted(QStringLiteral(" ")),
        quoted(ui::Trim(save.validatedUserID)),
        quoted(row.remarks),
        quoted(row.description),
        quoted(save.stationID),
        quoted(row.stat),
        zero,
        zero,
        zero,
        zero,
        QStringLiteral("0"),
        quoted(save.doctorName)};
    return QStringLiteral("STATION..Nurse_AppendNurseLogBook ") + values.join(QLatin1Char(','));
}

QString SupplyRequestQueries::requestNumOfRow(const QString& idNum, const QString& code) {
    // Isnull turns a NULL number into an empty string and lets rows with a NULL or empty
    // RecordStatus match.
    return QStringLiteral(
               "Select Isnull(Requestnum,'') Requestnum From STATION..tbNurseCommunicationFile "
               "Where IDNum =%1 and RevenueID ='CS' and ItemID = %2 and Isnull(RecordStatus,'') = ''")
        .arg(quoted(ui::Trim(idNum)), quoted(ui::Trim(code)));
}

QString SupplyRequestQueries::byPassNote(const QString& idNum, const SupplyRow& row,
                                         const QString& supervisorID, const QString& requestNum,
                                         const QString& validationRemarks) {
    // One arg call fills all seven places in a single pass, so a "%1" typed in the remarks stays
    // as typed.
    return QStringLiteral("STATION..sp_Nurse_Append_tbBillAdjustInfo %1,'CS',%2,%3,%4,%5,%6,%7")
        .arg(quoted(ui::Trim(idNum)), quoted(ui::Trim(row.code)), bareNumber(row.amount),
             quoted(ui::Trim(supervisorID)), bareNumber(row.quantity), quoted(ui::Trim(requestNum)),
             quoted(ui::Trim(validationRemarks) +
                    QStringLiteral(" Note: By pass Cash Basis Condition For STAT Request.")));
}

QString SupplyRequestQueries::companyPrice(const QString& code) {
    return QStringLiteral("INVENTORY..sp_Get_CompanyPrice %1,'21'").arg(quoted(ui::Trim(code)));
}

}  // namespace medication::supply
