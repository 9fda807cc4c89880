/*
 * Carries one reading from the database to the printed form. The print fields are fetched first,
 * then merged with the caller's patient data into the user's print row, and only after that row is
 * stored is the report loaded and shown.
 */
#include "radiology_result_print.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/inhouse/current_user.h"
#include "shared/globals.h"
#include "shared/report_printing.h"

namespace chart {

bool PrintRadiologyResult(const QString& requestNumber, const RadiologyPrintPatient& patient,
                          const RadiologyReport& report) {
    db::Connection& connection = CurrentUser->sqlConnection();
    db::Recordset found =
        connection.execute(RadiologyResultsQueries::printFields(requestNumber.trimmed(), report.printKind));
    // Leaving here, before StorePrintRow, keeps the user's earlier print row untouched.
    if (found.eof()) return false;
    const QString employee = CurrentUser->EmployeeCode;
    RadiologyResultsQueries::StorePrintRow(
        connection, employee, patient.admissionId,
        RadiologyResultsQueries::printRowValues(patient, RadiologyPrintFields::from(found), employee,
                                                report.trimsReading));
    found.close();
    // These must be set before Load_Report, which receives them; the last two name the employee
    // and admission the row was stored under.
    ReportParams = {report.sectionTitle, patient.hospNum.trimmed(), Address1.trimmed(), employee.trimmed(),
                    patient.admissionId.trimmed()};
    Load_Report(ProgramReportPath(QStringLiteral("RadioResult.Rpt")), ReportParams);
    Show_Report(false, report.caption, report.directPrint, false);
    return true;
}

}  // namespace chart
