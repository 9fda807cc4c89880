/*
 * Builds the SQL Server statements of a medicine request as text and runs none of them. Values
 * enter through db::quote, through hospital_query::Call or, for unquoted numbers, through
 * plainNumber. The procedure calls pass their arguments by position, so their order here has to
 * match the procedure's parameters.
 */
#include "ph_entry_queries.h"

#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"
#include "shared/hospital_query.h"

namespace medication {

namespace {
// Amounts and quantities unquoted, as their leading number ("" gives 0).
QString plainNumber(const QString& text) {
    // Val stops at the first text that is no number, so "12 pcs" goes out as 12 and can stand in
    // the statement without quotes.
    return QString::number(ui::Val(ui::Trim(text)), 'g', 15);
}
}  // namespace

QString PHEntryQueries::appendLogBook(const RequestSave& save, const RequestLine& line) {
    const auto q = [](const QString& value) { return db::quote(value); };
    // These 23 values are matched by position alone. The blanks and zeros hold their places;
    // dropping one would shift each value after it into the wrong parameter. The server date goes
    // as text, month first with a 12-hour clock.
    const QStringList values{q(save.hospNum),
                             q(save.idNum),
                             q(QStringLiteral("I")),
                             q(line.code),
                             q(line.amount),
                             q(line.quantity),
                             q(line.frequency),
                             q(QStringLiteral(" ")),
                             q(ui::Format(save.serverDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"))),
                             q(QStringLiteral("PH")),
                             q(save.doctorCode),
                             q(QStringLiteral(" ")),
                             q(ui::Trim(save.validatedUserID)),
                             q(line.remarks),
                             q(line.description),
                             q(save.stationID),
                             q(line.stat),
                             q(ui::Trim(line.genericFlag)),
                             q(QStringLiteral("0")),
                             q(QStringLiteral("0")),
                             q(QStringLiteral("0")),
                             QStringLiteral("0"),
                             q(save.doctorName)};
    return QStringLiteral("STATION..Nurse_AppendNurseLogBook ") + values.join(QLatin1Char(','));
}

// Looks up the pharmacy rows of one admission and item whose RecordStatus is NULL or empty; a NULL
// request number comes back as ''. There is no TOP or ORDER BY, so several matching rows may come
// back in no fixed order.
QString PHEntryQueries::requestNumOfRow(const QString& idNum, const QString& code) {
    return QStringLiteral(
               "Select Isnull(Requestnum,'') Requestnum From STATION..tbNurseCommunicationFile "
               "Where IDNum =%1 and RevenueID ='PH' and ItemID = %2 and Isnull(RecordStatus,'') = ''")
        .arg(db::quote(ui::Trim(idNum)), db::quote(ui::Trim(code)));
}

QString PHEntryQueries::byPassNote(const QString& idNum, const RequestLine& line, const QString& supervisorID,
                                   const QString& requestNum, const QString& validationRemarks) {
    // One arg() call with all seven values fills the markers in a single pass, so a remark that
    // itself contains %1 stays as typed; chained calls would replace it. The fixed note is joined
    // to the remark before quoting, so both form one argument.
    return QStringLiteral("STATION..sp_Nurse_Append_tbBillAdjustInfo %1,'PH',%2,%3,%4,%5,%6,%7")
        .arg(db::quote(ui::Trim(idNum)), db::quote(ui::Trim(line.code)), plainNumber(line.amount),
             db::quote(ui::Trim(supervisorID)), plainNumber(line.quantity), db::quote(ui::Trim(requestNum)),
             db::quote(ui::Trim(validationRemarks) +
                       QStringLiteral(" Note: By pass Cash Basis Condition For STAT Request.")));
}

QString PHEntryQueries::companyPrice(const QString& code) {
    return hospital_query::Call(QStringLiteral("INVENTORY..sp_Get_CompanyPrice"),
                                {ui::Trim(code), QStringLiteral("20")});
}

QString PHEntryQueries::itemTags(const QString& code) {
    // The code goes out as given, without the trimming companyPrice does.
    return hospital_query::Call(QStringLiteral("INVENTORY..CheckHAlertRefrigerated"), {code});
}

QString PHEntryQueries::insertPatientMedicines(const QString& idNum) {
    // The closing semicolon ends the statement, so another can follow it in the same text.
    return hospital_query::Call(
               QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"),
               {ui::Trim(idNum)}) +
           QLatin1Char(';');
}

}  // namespace medication
