// The print preview windows: frmReportViewer for the station's reports and
// frmReportMedicationsheet for the medication sheet. Each shows CurrentReport
// and releases it when it closes.
#pragma once

#include "platform/ui/form.h"

#include <QString>

class QToolButton;

namespace report {
class ReportView;
}

// What both viewer windows share. The opener makes a new window, sets its
// fields and calls ShowModally.
class ReportViewerForm : public ui::DialogForm {
    Q_OBJECT
public:
    // Write-only, set before the window loads.
    bool ShowGroupTree = false;
    bool DirectPrint = false;

    report::ReportView* CRViewer1;
    QToolButton* cmdClose;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // Loads the window (which lays out or prints the report), shows it
    // maximized and modally, and unloads it once it is closed. Throws
    // db::Error when the report's queries or the direct print fail.
    void ShowModally();

protected:
    ReportViewerForm(const QString& name, int openingZoom, QWidget* parent);
    // Which of the print and export buttons the window offers.
    virtual void enablePrintAndExport() = 0;
    // Escape closes the window the way its close box does.
    void reject() override;

private:
    void addCloseButton();

    int openingZoom_;
    bool unloaded_ = false;
};

class frmReportViewer : public ReportViewerForm {
    Q_OBJECT
public:
    explicit frmReportViewer(QWidget* parent = nullptr);

    // Write-only, set before the window loads. With ABPrinting the print
    // button stamps the antimicrobial print of request RequestNo by UserID.
    bool ABPrinting = false;
    QString RequestNo;
    QString UserID;
    bool DisablePrintExport = false;

    void Form_Unload(int& cancel) override;
    void CRViewer1_PrintButtonClicked();

protected:
    void enablePrintAndExport() override;
};

class frmReportMedicationsheet : public ReportViewerForm {
    Q_OBJECT
public:
    explicit frmReportMedicationsheet(QWidget* parent = nullptr);

protected:
    // The medication sheet can always be printed, whatever the user's rights.
    void enablePrintAndExport() override;
};
