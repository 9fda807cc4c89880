/*
 * Builds the radiology statements and replaces a user's print row. For a print, printFields gives
 * the lookup, RadiologyPrintFields::from turns its row into texts, printRowValues merges them with
 * the patient's data, and StorePrintRow writes the result. The values travel as a plain list, so
 * their order is the contract between printRowValues and storePrintRow.
 */
#include "radiology_results_queries.h"

#include "platform/db/atomically.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/sql_text.h"

namespace chart {

RadiologyPrintFields RadiologyPrintFields::from(const db::Recordset& row) {
    const auto text = [&row](const char* name) { return row[QString::fromLatin1(name)].toString(); };
    // The order follows the struct's fields, not the columns of the result, which are found by
    // name.
    return {text("XrayNum"),    text("Interpretation"), text("TelNum"),
            text("ControlNum"), text("Radiologist2"),   text("Remarks"),
            text("RadCode"),    text("Radiologist3"),   text("Radiologist4")};
}

QString RadiologyResultsQueries::interpretation(const QString& query, const QString& transactionNumber) {
    return query.arg(db::quote(transactionNumber.trimmed()));
}

QString RadiologyResultsQueries::printFields(const QString& transactionNumber, int kind) {
    return QStringLiteral("STATION..sp_Nurse_Get_RadiologyResults %1,%2")
        .arg(db::quote(transactionNumber.trimmed()))
        .arg(kind);
}

QString RadiologyResultsQueries::deletePrintRows(const QString& employeeCode, const QString& admissionId) {
    // Both conditions are needed: other users' rows for this admission, and this user's rows for
    // other admissions, stay.
    return QStringLiteral("DELETE RADIOLOGY..tbRadioResult WHERE UserID = %1 and AdmNum = %2;")
        .arg(db::quote(employeeCode), db::quote(admissionId.trimmed()));
}

QStringList RadiologyResultsQueries::printRowValues(const RadiologyPrintPatient& patient,
                                                    const RadiologyPrintFields& fields,
                                                    const QString& employeeCode, bool trimsReading) {
    const auto t = [trimsReading](const QString& value) { return trimsReading ? value.trimmed() : value; };
    // There are 24 values, in the order of the procedure's arguments. The x-ray number goes in
    // twice: place 9 follows trimsReading, place 16 is always as read. The interpretation is never
    // trimmed and radCode always is.
    return {patient.patientName,
            patient.hospNum,
            patient.attendingDoctor,
            patient.examination,
            patient.civilStatus,
            patient.age,
            patient.sex,
            patient.admissionId,
            t(fields.xrayNum),
            patient.room,
            patient.transDate,
            fields.interpretation,
            patient.readingDoctor,
            patient.address,
            t(fields.telNum),
            fields.xrayNum,
            fields.controlNum,
            employeeCode,
            t(fields.radiologist2),
            t(fields.remarks),
            QString(),
            fields.radCode.trimmed(),
            t(fields.radiologist3),
            t(fields.radiologist4)};
}

QString RadiologyResultsQueries::storePrintRow(const QStringList& values) {
    // Argument 21 is always blank, written as the department's own call writes it.
    QStringList quoted;
    for (const QString& value : values) quoted << db::quote(value);
    // Indexes 0 to 19 give arguments 1 to 20, the literal replaces index 20, and indexes 21 to 23
    // give the last three. A value added before the blank one would require moving both cuts.
    return QStringLiteral("RADIOLOGY..SPRADIO_ResultPrint ") + quoted.mid(0, 20).join(QLatin1Char(',')) +
           QStringLiteral(", '', ") + quoted.mid(21).join(QLatin1Char(','));
}

void RadiologyResultsQueries::StorePrintRow(db::Connection& connection, const QString& employeeCode,
                                            const QString& admissionId, const QStringList& values) {
    db::atomically(connection, [&] {
        // The delete has to come first, or it would remove the new row too. Its employee and
        // admission should be those in values, at places 18 and 8, for the old row to be the one
        // replaced.
        connection.execute(deletePrintRows(employeeCode, admissionId));
        connection.execute(storePrintRow(values));
    });
}

}  // namespace chart
