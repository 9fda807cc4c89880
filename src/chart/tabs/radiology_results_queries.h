// The statements of the radiology result pages: a result's interpretation,
// its print fields, and the print row the RadioResult form shows.
#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace chart {

// What the print takes from the chart and the list row.
struct RadiologyPrintPatient {
    QString patientName, hospNum, attendingDoctor, examination, civilStatus, age, sex, admissionId, room,
        transDate, readingDoctor, address;
};

// The first row of the print-field query; a NULL field reads as empty.
struct RadiologyPrintFields {
    QString xrayNum, interpretation, telNum, controlNum, radiologist2, remarks, radCode, radiologist3,
        radiologist4;
    static RadiologyPrintFields from(const db::Recordset& row);
};

class RadiologyResultsQueries {
public:
    // The department's result table by its request number; `query` holds %1
    // for the quoted, trimmed transaction number.
    static QString interpretation(const QString& query, const QString& transactionNumber);
    // Kinds of the print road: 1 x-ray, 2 CT, 3 ultrasound.
    static QString printFields(const QString& transactionNumber, int kind);
    static QString deletePrintRows(const QString& employeeCode, const QString& admissionId);
    // The 24 values of the print row in the order the procedure takes them;
    // trimsReading: the result's number (its first time), telephone, second to
    // fourth radiologists and remarks without their blanks.
    static QStringList printRowValues(const RadiologyPrintPatient& patient,
                                      const RadiologyPrintFields& fields, const QString& employeeCode,
                                      bool trimsReading = false);
    static QString storePrintRow(const QStringList& values);

    // The user's earlier print rows of the admission go and this one comes, in
    // one transaction: a failure leaves the rows as they were.
    static void StorePrintRow(db::Connection& connection, const QString& employeeCode,
                              const QString& admissionId, const QStringList& values);
};

}  // namespace chart
