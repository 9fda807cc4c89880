#include "shell/menus/station_report.h"

#include "platform/db/lock_wait.h"
#include "shared/errors.h"

namespace shell {

QString StationReportPath(const QString& templateName) {
    return ProgramReportPath(templateName);
}

void PrintStationReport(const QString& templateName, const ReportParamArray& params,
                        const ViewerOptions& viewer) {
    // A station's report writes nothing: a lock held elsewhere only keeps it from being read now.
    const db::AtStage reading(db::ActionStage::Reading);
    ReportParams = params;
    Load_Report(StationReportPath(templateName), ReportParams);
    Show_Report(viewer.showGroupTree, viewer.caption, false, viewer.medicationSheet);
}

}  // namespace shell
