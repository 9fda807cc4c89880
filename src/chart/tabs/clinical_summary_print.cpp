/*
 * Passes the admission number and Address1, in that order, as the report's two parameters, then
 * loads the template and opens it in the viewer.
 */
#include "clinical_summary_print.h"

#include "shared/globals.h"

#include <QCoreApplication>
#include <QDir>

namespace chart {

void PrintClinicalSummary(const QString& idNum) {
    ReportParams = {db::Value(idNum), db::Value(Address1)};
    Load_Report(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Reports/Clinical_Summary.RPT")),
        ReportParams);
    Show_Report(false, QStringLiteral("Clinical Summary"), false, false);
}

}  // namespace chart
