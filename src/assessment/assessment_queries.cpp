/*
 * Builds the SQL text of the assessment windows' procedure calls and runs none of it. A window
 * picks its set of procedure names once and passes them in here, where they are joined to
 * arguments by position, so the order of values must match the procedure's parameters. Arguments
 * go through db::quote, while procedure and table names are joined as they are and must be fixed
 * names from the code.
 */
#include "assessment_queries.h"

#include "charges/charge_queries.h"
#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"

#include <QStringList>

namespace assessment {

namespace {

const QString kStatusWalkIn = QStringLiteral("CASH");

}  // namespace

AssessmentProcedures AssessmentProcedures::chart() {
    return {QStringLiteral("STATION..sp_RUV_AssessmentEntry"),
            QStringLiteral("STATION..sp_RUV_PrintAssessment"),
            QStringLiteral("STATION..sp_RUV_Revoke_Assessment"), QStringLiteral("STATION..tbRUVAssessPrint")};
}

AssessmentProcedures AssessmentProcedures::clinical() {
    // Starting from the chart's set means a change to its entry, print or print table names
    // reaches the clinical window too; only the revoke differs.
    AssessmentProcedures procedures = chart();
    procedures.revoke = QStringLiteral("STATION..sp_Nurse_Revoke_Assessment");
    return procedures;
}

AssessmentProcedures AssessmentProcedures::walkIn() {
    return {QStringLiteral("STATION..sp_ICU_AssessmentEntry"),
            QStringLiteral("STATION..sp_ICU_PrintAssessment"),
            QStringLiteral("STATION..sp_ICU_Revoke_Assessment"), QStringLiteral("STATION..tbICUAssessPrint")};
}

namespace AssessmentQueries {

QString entryCall(const QString& procedure, const AssessmentHeader& h, const QString& number,
                  const AssessmentLine& line, bool remarksAndSpecimen) {
    QStringList values{h.hospNum,     h.idNum,
                       h.patientName, ui::Format(h.serverDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")),
                       line.item,     line.quantity,
                       number,        line.amount,
                       h.userID,      line.department,
                       h.doctorCode,  h.doctorName};
    // Remarks go before specimen, the reverse of their order in AssessmentLine. Both are added
    // ahead of the quoting loop so that they are quoted like the rest: 12 values without them, 14
    // with them.
    if (remarksAndSpecimen) values << line.remarks << line.specimen;
    for (QString& value : values) value = db::quote(value);
    return procedure + QLatin1Char(' ') + values.join(QLatin1Char(','));
}

// Copies the header and the line into the charge module's own types, so the readings go out in the
// statement that module builds. The assessment number travels as the slip number.
QString oxygenCall(const AssessmentHeader& h, const QString& number, const AssessmentLine& line) {
    charges::PostingContext context;
    context.idNum = h.idNum;
    context.slipNumber = number;
    context.userID = h.userID;
    context.stationID = h.stationID;
    charges::PostingLine posted;
    posted.item = line.item;
    posted.quantity = line.quantity;
    posted.amount = line.amount;
    posted.initialPsi = line.initialPsi;
    posted.lastPsi = line.lastPsi;
    posted.tankNumber = line.tank;
    return charges::ChargeQueries::oxygenMonitoringCall(context, posted);
}

QString printCall(const QString& procedure, const QString& number, bool reprint) {
    return procedure + (reprint ? QStringLiteral("  ") : QStringLiteral(" ")) + db::quote(number);
}

QString emptyPrintTable(const QString& table) {
    // There is no Where clause: every row of the table goes, whichever slip it belongs to.
    return QStringLiteral("Delete ") + table;
}

QString revokeCall(const QString& procedure, const QString& idNum, const QString& line) {
    return procedure + QLatin1Char(' ') + db::quote(idNum) + QLatin1Char(',') + db::quote(line);
}

QString cashStatusQuery(const QString& idNum) {
    return QStringLiteral("STATION..sp_RUV_AssessmentStatus ") + db::quote(idNum);
}

QString clinicalStatusQuery(const QString& idNum) {
    // The second argument is a literal with its quotes already in place, the same text as the
    // prefix of the chart's number series.
    return QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus ") + db::quote(idNum) +
           QStringLiteral(",'SU'");
}

QString walkInStatusQuery() {
    // The word CASH fills the position where the other two status queries pass an admission's
    // idNum.
    return QStringLiteral("STATION..sp_ICU_AssessmentStatus ") + db::quote(kStatusWalkIn);
}

}  // namespace AssessmentQueries

}  // namespace assessment
