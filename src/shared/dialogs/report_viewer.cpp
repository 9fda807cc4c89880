/*
 * Shows the report held in the shared CurrentReport in a modal preview window and, when asked,
 * prints it directly while loading. The opener sets the fields and calls ShowModally, which loads,
 * shows and unloads in that order. The base class does the common work, and each derived window
 * decides through enablePrintAndExport which buttons are offered. Unloading resets CurrentReport,
 * so the report has to be set up again for the next viewer.
 */
#include "report_viewer.h"

#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/report/renderer.h"
#include "platform/report/report_view.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "shared/globals.h"
#include "shared/report_printing.h"

#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

// --- ReportViewerForm

ReportViewerForm::ReportViewerForm(const QString& name, int openingZoom, QWidget* parent)
    : ui::DialogForm(parent), openingZoom_(openingZoom) {
    setObjectName(name);
    CRViewer1 = new report::ReportView(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));
    // The preview fills the window's whole inner area at any size.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CRViewer1);
    addCloseButton();
    connect(CRViewer1, &report::ReportView::failed, this,
            [](const QString& message) { Show_Error(message); });
    connect(CRViewer1, &report::ReportView::exportStopped, this, [](const QString& message) {
        ui::MsgBox(message, ui::vbInformation, QStringLiteral("Notification"));
    });
}

void ReportViewerForm::addCloseButton() {
    cmdClose = new QToolButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setText(tr("Close"));
    cmdClose->setToolTip(tr("Close the preview (Esc)"));
    cmdClose->setAutoRaise(true);
    cmdClose->setFocusPolicy(Qt::TabFocus);
    connect(cmdClose, &QToolButton::clicked, this, &QWidget::close);
    CRViewer1->addToolBarButton(cmdClose);
}

void ReportViewerForm::Form_Load() {
    // A long report shows its first page while the viewer lays out the rest.
    CRViewer1->setDocument(DirectPrint ? RunCurrentReport() : BeginCurrentReport());
    // A viewer its opener gave no caption is named after its report, not after the program.
    if (windowTitle().trimmed().isEmpty()) setWindowTitle(CRViewer1->document().title);
    CRViewer1->setGroupTreeVisible(ShowGroupTree);
    CRViewer1->groupTreeButton()->setEnabled(ShowGroupTree);
    // This virtual call picks the derived window's rule, so it belongs here in loading: made from
    // the base constructor it could not reach the derived class.
    enablePrintAndExport();
    if (DirectPrint)
        report::printDirect(CRViewer1->document());
    else
        CRViewer1->setZoom(openingZoom_);
}

void ReportViewerForm::Form_Unload(int& cancel) {
    (void)cancel;
    // Tells ShowModally that the unload has already run, so that it is not started a second time.
    unloaded_ = true;
    CurrentReport.reset();
}

// Loading comes before showing, so a failed query or direct print throws to the opener before the
// window is shown.
void ReportViewerForm::ShowModally() {
    Form_Load();
    // The whole work area even where no window manager maximizes it.
    if (QScreen* where = screen()) setGeometry(where->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    CRViewer1->setFocus();
    ui::showModal(*this);
    if (!unloaded_) ui::Unload(this);
}

// Goes through close() because the inherited reject would merely hide the dialog without a close
// event.
void ReportViewerForm::reject() {
    close();
}

// --- frmReportViewer

frmReportViewer::frmReportViewer(QWidget* parent)
    : ReportViewerForm(QStringLiteral("frmReportViewer"), 125, parent) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    connect(CRViewer1, &report::ReportView::printClicked, this,
            &frmReportViewer::CRViewer1_PrintButtonClicked);
}

void frmReportViewer::enablePrintAndExport() {
    // Printing needs both flags, while export depends on DisablePrintExport alone: with
    // AllowReportPrint false and DisablePrintExport false, export stays enabled and print does
    // not.
    CRViewer1->setPrintEnabled(AllowReportPrint && !DisablePrintExport);
    CRViewer1->setExportEnabled(!DisablePrintExport);
}

void frmReportViewer::CRViewer1_PrintButtonClicked() {
    if (!ABPrinting) return;
    // A stamp that cannot be written must not keep the form from the printer.
    Trapped([this] {
        // The date is taken from the database server's clock, and every row carrying this request
        // number is stamped.
        CurrentUser->sqlConnection().execute(QStringLiteral("UPDATE STATION..TBNURSELOGBOOK ") +
                                             QStringLiteral("SET ABPrintDate = GETDATE(), ABPrintedBy = ") +
                                             db::quote(UserID) + QStringLiteral(" ") +
                                             QStringLiteral("WHERE REQUESTNUM = ") + db::quote(RequestNo));
    });
}

void frmReportViewer::Form_Unload(int& cancel) {
    ReportViewerForm::Form_Unload(cancel);
    // AllowReportPrint is shared state that falls back to true here, so an opener that withholds
    // printing must set it to false again before each viewer.
    AllowReportPrint = true;
}

// --- frmReportMedicationsheet

frmReportMedicationsheet::frmReportMedicationsheet(QWidget* parent)
    : ReportViewerForm(QStringLiteral("frmReportMedicationsheet"), 100, parent) {
    // A fixed border with neither minimize nor maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void frmReportMedicationsheet::enablePrintAndExport() {
    CRViewer1->setPrintEnabled(true);
}
