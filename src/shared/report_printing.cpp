#include "report_printing.h"

#include "platform/db/atomically.h"
#include "platform/db/error.h"
#include "platform/db/lock_wait.h"
#include "platform/inhouse/current_user.h"
#include "platform/report/renderer.h"
#include "shared/dialogs/report_viewer.h"
#include "shared/globals.h"

#include <QCoreApplication>
#include <QDir>

ReportParamArray ReportParams;
std::unique_ptr<report::Report> CurrentReport;
bool AllowReportPrint = true;

namespace {

// The report's tables log on to the user's database: our engine runs its
// queries on the user's one connection, so logging on means having it.
db::Connection& reportConnection() {
    if (CurrentUser == nullptr) throw db::Error(QStringLiteral("Login failed: no user is logged on."));
    return CurrentUser->sqlConnection();
}

report::Report& currentReport() {
    if (!CurrentReport) throw db::Error(QStringLiteral("No report is loaded."));
    return *CurrentReport;
}

}  // namespace

QString ProgramReportPath(const QString& templateName) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Reports/") + templateName);
}

void Load_Report(const QString& reportPath, const ReportParamArray& params) {
    // Prepared aside and swapped in whole, so a failure leaves the last report in place.
    auto loaded = std::make_unique<report::Report>(report::Report::load(reportPath));
    loaded->setGlobal(QStringLiteral("Company"), Company);
    loaded->setGlobal(QStringLiteral("Address"), Address1);
    // The reports whose parameters do not name the station still print only this station's rows.
    loaded->setGlobal(QStringLiteral("StationID"), CurrentStationID.trimmed());
    (void)reportConnection();  // a user without a connection is refused here, not at the printer
    if (!params.isEmpty()) loaded->setParameters(params);
    CurrentReport = std::move(loaded);
}

void Load_Subreport(const QString& subreportName, const ReportParamArray& params) {
    report::Report& subreport = currentReport().subreport(subreportName);
    (void)reportConnection();
    if (!params.isEmpty()) subreport.setParameters(params);
}

void FillReportWorkRows(const QString& statement) {
    const db::AtStage reading(db::ActionStage::Reading);
    db::executeAtomically(CurrentUser->sqlConnection(), statement);
}

report::Document RunCurrentReport() {
    if (!CurrentReport) return {};
    const db::AtStage reading(db::ActionStage::Reading);
    return CurrentReport->run(reportConnection());
}

report::Document BeginCurrentReport() {
    if (!CurrentReport) return {};
    // A report writes nothing: a lock held elsewhere only keeps it from being read now.
    const db::AtStage reading(db::ActionStage::Reading);
    return CurrentReport->begin(reportConnection());
}

void Show_Report(bool showGroupTree, const QString& caption, bool directPrint, bool medicationSheet) {
    if (directPrint) {
        const db::AtStage reading(db::ActionStage::Reading);
        report::printDirect(currentReport().run(reportConnection()));
        CurrentReport.reset();
        return;
    }
    std::unique_ptr<ReportViewerForm> viewer;
    if (medicationSheet)
        viewer = std::make_unique<frmReportMedicationsheet>();
    else
        viewer = std::make_unique<frmReportViewer>();
    viewer->ShowGroupTree = showGroupTree;
    viewer->setWindowTitle(caption);
    viewer->DirectPrint = false;
    viewer->ShowModally();
}
