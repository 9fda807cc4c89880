/*
 * Runs the laboratory result form over the viewer's connection and either prints the pages at once
 * or shows them in a modal window. ResultPages makes the document for both ways, and it throws
 * before loading the form when no connection is set.
 */
#include "lab_result_viewer.h"

#include "platform/db/error.h"
#include "platform/report/renderer.h"
#include "platform/report/report.h"
#include "platform/report/report_view.h"
#include "platform/ui/modal.h"

#include <QVBoxLayout>

namespace inhouse {

namespace {
const QString kResultForm = QStringLiteral("LaboratoryResult.rpt");
}  // namespace

report::Document Labresultviewer::ResultPages() const {
    if (sqlConnection == nullptr) throw db::Error(QStringLiteral("The result viewer has no connection."));
    report::Report form = report::Report::load(kResultForm);
    // The values carry no names, so their order must stay the one the form expects.
    form.setParameters({IDNumber.trimmed(), CSNumber.trimmed(), RequestNum.trimmed(), HospitalNumber,
                        PatientName, Age, Sex, RoomNumber, UserID});
    return form.run(*sqlConnection);
}

void Labresultviewer::Show_Results() {
    report::Document pages = ResultPages();
    // Both conditions are needed to skip the window: view mode 1 without AutoPrint still opens it.
    if (ViewMode == 1 && AutoPrint) {
        report::printDirect(pages);
        return;
    }
    // The pages are moved into the window and must not be used here afterwards.
    frmLabResultViewer window(std::move(pages), PrintEnabled);
    ui::showModal(window);
}

frmLabResultViewer::frmLabResultViewer(report::Document pages, bool printEnabled, QWidget* parent)
    : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmLabResultViewer"));
    setWindowTitle(QStringLiteral("Laboratory Result"));
    view = new report::ReportView(this);
    view->setDocument(std::move(pages));
    view->setPrintEnabled(printEnabled);
    (new QVBoxLayout(this))->addWidget(view);
    resize(900, 760);
}

}  // namespace inhouse
