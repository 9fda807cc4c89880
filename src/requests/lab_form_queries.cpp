/*
 * Builds the statement texts for saving a laboratory request form again and hands them back as
 * strings; running them is left to the caller. Clearing goes through the chart's own query class,
 * so both places use one statement.
 */
#include "lab_form_queries.h"

#include "chart/tabs/orders_queries.h"

#include "platform/vb/vb.h"
#include "shared/hospital_query.h"

namespace requests {

using hospital_query::Call;

QString LabFormQueries::postedExams(const QString& idNum, const QString& stationID,
                                    const QString& referenceNum, Posted which) {
    // The slip number is sent in either case; the last argument is 1 for OfSlip and 0 for All.
    return Call(QStringLiteral("STATION..sp_Nurse_Get_LaboratoryExamPosted"),
                {idNum, stationID, ui::Trim(referenceNum),
                 which == Posted::OfSlip ? QStringLiteral("1") : QStringLiteral("0")});
}

QString LabFormQueries::cleanUp(const QString& employeeCode) {
    return chart::OrdersQueries::cleanUpLabRequestForm(employeeCode);
}

QString LabFormQueries::saveLine(const LabFormLine& line, const QString& employeeCode) {
    // The values are positional, so their order must stay as it is; employeeCode is sent twice, as
    // fourth and as last.
    return Call(QStringLiteral("LABORATORY..Lab_SaveRequestForm"),
                {QStringLiteral("NS"), line.code, line.specimen, employeeCode, line.section, line.nurse,
                 line.type, ui::Trim(line.accountNumber), line.requestNum, line.doctorCode,
                 chart::OrdersQueries::stamp(line.chargeDate), employeeCode});
}

}  // namespace requests
