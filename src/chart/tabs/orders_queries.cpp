/*
 * Writes the SQL text for sending exam requests: pricing, the log book, STAT requests, charging,
 * printing and the laboratory's request form. Each method only returns a string; running it and
 * reading its rows is left to the caller. Most statements go through call(), which quotes each
 * value, while those that mix in bare numbers or odd separators are put together by hand. Values
 * reach the procedures by position, so the order of each list matters as much as its contents.
 */
#include "orders_queries.h"

#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"

namespace chart {

namespace {

// Gives the procedure, a blank and the quoted values joined by commas, so P with a and b becomes P
// 'a','b'. It suits only procedures that take all their values quoted.
QString call(const QString& procedure, const QStringList& values) {
    QStringList quoted;
    for (const QString& value : values) quoted << db::quote(value);
    return procedure + QLatin1Char(' ') + quoted.join(QLatin1Char(','));
}

// A number written into the text without quotes; an empty cell is 0.
QString bareNumber(const QString& text) {
    // The cell's own text never enters the statement, only the number read from it, with up to 15
    // significant digits: " 2.50 " gives 2.5, while "abc" gives 0 just as an empty cell does.
    const QString trimmed = ui::Trim(text);
    return ui::IsNumeric(trimmed) ? QString::number(ui::Val(trimmed), 'g', 15) : QStringLiteral("0");
}

}  // namespace

QString OrdersQueries::stamp(const QDateTime& when) {
    // In this pattern mm is the month at the front and the minutes after hh. Half past two in the
    // afternoon is written 02:30:00 PM, and fractions of a second are dropped.
    return ui::Format(when, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
}

QString OrdersQueries::examAmount(const QString& dept, const QString& roomClass, const QString& code) {
    return call(QStringLiteral("STATION..Nurse_GetExamAmount"), {dept, roomClass, code});
}

QString OrdersQueries::patientRoom(const QString& idNum, const QString& hospNum, const QString& room) {
    return call(QStringLiteral("STATION..Nurse_CheckPatientRoom"), {idNum, hospNum, room});
}

QString OrdersQueries::clearStatRequests(const QString& userID) {
    // The user is the only filter, so all of that user's rows go at once, whichever patient they
    // were for.
    return QStringLiteral("DELETE STATION..tbNurse_StatRequest Where UserID = ") + db::quote(userID);
}

QString OrdersQueries::clearDepartmentCharging(const QString& userID) {
    return QStringLiteral("DELETE STATION..tbNurse_DepartmentCharging Where UserID = ") + db::quote(userID);
}

QString OrdersQueries::appendLogBook(const SendContext& send, const OrderLine& line) {
    const auto q = [](const QString& value) { return db::quote(value); };
    // The procedure's 24 values by position, the blanks and fixed texts holding their places. They
    // are quoted one by one rather than through call(), because amPickUp and portable go as bare
    // numbers. The transplant and dialysis values come from the send context, not from the line's
    // own cells. Trimming also takes off the leading blank that ExamAmountText puts before a
    // price.
    const QStringList values{q(send.hospNum),
                             q(send.idNum),
                             q(QStringLiteral("I")),
                             q(ui::Trim(line.code)),
                             q(ui::Trim(line.amount)),
                             q(ui::Trim(line.qty)),
                             q(QStringLiteral(" ")),
                             q(ui::Trim(line.section)),
                             q(stamp(send.serverDate)),
                             q(ui::Trim(line.dept)),
                             q(send.doctorCode),
                             q(QStringLiteral(" ")),
                             q(send.userID),
                             q(ui::Trim(line.remarks)),
                             q(ui::Trim(line.description)),
                             q(send.stationID),
                             q(ui::Trim(line.stat)),
                             q(QStringLiteral("0")),
                             q(ui::Trim(line.specimen)),
                             q(ui::Trim(send.transplantID)),
                             q(ui::Trim(send.dialysisID)),
                             bareNumber(line.amPickUp),
                             q(send.doctorName),
                             bareNumber(line.portable)};
    return QStringLiteral("STATION..Nurse_AppendNurseLogBook ") + values.join(QLatin1Char(','));
}

QString OrdersQueries::saveStatRequest(const SendContext& send, const OrderLine& line) {
    return call(QStringLiteral("STATION..sp_Nurse_SaveStatRequest"),
                {ui::Trim(line.code), ui::Trim(line.specimen), ui::Trim(line.section), send.userID,
                 ui::Trim(line.stat), send.stationID, stamp(send.serverDate)});
}

QString OrdersQueries::requestNumOfRow(const QString& idNum, const OrderLine& line) {
    // Only rows whose RecordStatus is null or empty count, and a null request number comes back as
    // an empty text. Nothing limits or orders the result, so several rows may match.
    return QStringLiteral(
               "Select Isnull(Requestnum,'') Requestnum From STATION..tbNurseCommunicationFile "
               "Where IDNum =%1 and RevenueID =%2 and ItemID = %3 and Isnull(RecordStatus,'') = ''")
        .arg(db::quote(ui::Trim(idNum)), db::quote(ui::Trim(line.dept)), db::quote(ui::Trim(line.code)));
}

QString OrdersQueries::byPassNote(const QString& idNum, const OrderLine& line, const QString& supervisorID,
                                  const QString& requestNum, const QString& validationRemarks) {
    // The sixth value is the fixed 1, so %6 and %7 fill the seventh and eighth. All seven texts go
    // into one arg() call, which replaces them in a single pass; with chained calls, a "%2" typed
    // in the remarks would be taken for a placeholder.
    return QStringLiteral("Station..sp_Nurse_Append_tbBillAdjustInfo %1,%2,%3,%4,%5,1,%6,%7")
        .arg(db::quote(ui::Trim(idNum)), db::quote(ui::Trim(line.dept)), db::quote(ui::Trim(line.code)),
             bareNumber(line.amount), db::quote(ui::Trim(supervisorID)), db::quote(ui::Trim(requestNum)),
             db::quote(ui::Trim(validationRemarks) +
                       QStringLiteral(" Note: By pass Cash Basis Condition For STAT Request.")));
}

QString OrdersQueries::requestAndReference(const QString& idNum, const QString& userID,
                                           const QString& requestNum, const QString& mark) {
    return call(QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum"),
                {idNum, userID, requestNum, mark});
}

QString OrdersQueries::printToWard(const QDateTime& serverDate, const QString& stationID) {
    return call(QStringLiteral("STATION..spNurse_PrintToWard"), {stamp(serverDate), stationID});
}

QString OrdersQueries::laboratoryCharging(const QString& idNum) {
    return call(QStringLiteral("LABORATORY..Lab_NurseCharging2"), {ui::Trim(idNum)});
}

QString OrdersQueries::departmentCharging(const QString& dept, const QString& idNum, const QString& userID) {
    // The department becomes part of the procedure's name, so "XR" calls sp_Nurse_Save_XRCharging.
    // It must be a code for which such a procedure exists.
    return call(QStringLiteral("STATION..sp_Nurse_Save_%1Charging").arg(dept),
                {ui::Trim(idNum), ui::Trim(userID)});
}

QString OrdersQueries::labRequestRows(const QString& idNum, const QString& employeeCode,
                                      const QString& referenceNum) {
    return call(QStringLiteral("STATION..sp_Nurse__GetLabStatRequest_RequestNumber"),
                {ui::Trim(idNum), ui::Trim(employeeCode), ui::Trim(referenceNum)});
}

QString OrdersQueries::cleanUpLabRequestForm(const QString& employeeCode) {
    return call(QStringLiteral("LABORATORY..Lab_CleanUp_tbLabRequestForm"), {employeeCode});
}

QString OrdersQueries::saveLabRequestForm(const LabFormRow& row, const QString& employeeCode,
                                          const QString& accountNumber, const QString& doctorCode,
                                          const QDateTime& serverDate) {
    // The employee code fills three places, the fourth, sixth and twelfth. The loop below counts
    // to 12, so it has to change together with this list.
    const QString values[] = {QStringLiteral("NS"), row.examID,   row.specimenID,    employeeCode,
                              row.sectionID,        employeeCode, row.stat,          ui::Trim(accountNumber),
                              row.requestNum,       doctorCode,   stamp(serverDate), employeeCode};
    QString text = QStringLiteral("LABORATORY..Lab_SaveRequestForm ") + db::quote(values[0]);
    for (int i = 1; i < 12; ++i)
        // The separators after the second to the sixth value carry a blank.
        text += (i >= 2 && i <= 6 ? QStringLiteral(", ") : QStringLiteral(",")) + db::quote(values[i]);
    return text;
}

}  // namespace chart
