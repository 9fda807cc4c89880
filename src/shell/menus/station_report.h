// How the main window's menus print a report: the parameters in the
// template's order, the template from the Reports folder beside the program,
// and the viewer with the caption the menu gives it.
#pragma once

#include "shared/errors.h"
#include "shared/report_printing.h"

#include <QString>

namespace shell {

struct ViewerOptions {
    bool showGroupTree = false;
    QString caption;
    bool medicationSheet = false;
};

// The template's path as the program's folder names it.
QString StationReportPath(const QString& templateName);

// Fills ReportParams, loads the template and shows it; errors reach the caller's trap.
void PrintStationReport(const QString& templateName, const ReportParamArray& params,
                        const ViewerOptions& viewer);

}  // namespace shell
