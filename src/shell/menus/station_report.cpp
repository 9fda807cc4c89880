#include "shell/menus/station_report.h"

#include "shared/errors.h"

namespace shell {

QString StationReportPath(const QString& templateName) {
    return ProgramReportPath(templateName);
}

void PrintStationReport(const QString& templateName, const ReportParamArray& params,
                        const ViewerOptions& viewer) {
    ReportParams = params;
    Load_Report(StationReportPath(templateName), ReportParams);
    Show_Report(viewer.showGroupTree, viewer.caption, false, viewer.medicationSheet);
}

}  // namespace shell
