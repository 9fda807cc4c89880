// The chart open on an admission with the station's users, the request
// object the vital-signs list comes from and the program's report templates;
// a report viewer is answered by reading its pages back from a PDF.
#pragma once

#include "chart_fixture.h"
#include "report_pdf.h"

#include "platform/db/error.h"
#include "platform/report/report.h"
#include "program_folder.h"
#include "shared/report_printing.h"

#include <QDialog>
#include <QTemporaryDir>

class BedsideTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        for (const auto& [id, last, first] :
             {std::tuple{"N0101", "MACAPAGAL", "ROSALINDA"}, std::tuple{"N0202", "DIZON", "CARMELA"}})
            hospital.insert("STATION..tbNurseUsers",
                            {{"EmployeeID", id}, {"LastName", last}, {"FirstName", first}});
        Company = QStringLiteral("VORNHALL GENERAL HOSPITAL");
        Address1 = QStringLiteral("12 Harbour Road, Vornhall");
        report::Report::setReportsFolder(ProgramReportsFolder());
        chart = open("A0001", "H0001");
    }
    void TearDown() override {
        CurrentReport.reset();
        report::Report::setReportsFolder({});
        ChartTest::TearDown();
    }

    // The validation dialog as the nurse leaves it: signed by `userID`, or given up with "".
    static ui::Script::Entry validation(const QString& userID) {
        return ui::Script::dialog("frmTransaction_UserValidation", [userID](QDialog&) {
            ValidatedUserID = userID;
            return int(userID.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        });
    }

    // The report viewer: what it shows is kept in `printed`, its caption in `viewerCaption`.
    ui::Script::Entry viewer() {
        return ui::Script::dialog("frmReportViewer", [this](QDialog& dialog) {
            viewerCaption = dialog.windowTitle();
            printed = RenderedReportText(RunCurrentReport(), scratch.filePath(viewerCaption + ".pdf"));
            return int(QDialog::Rejected);
        });
    }

    static ui::Script::Entry standardError(const QString& description) {
        return {description + "\n\nPlease notify your IT department.", ui::vbInformation, "Notification"};
    }

    QStringList sentSince(qsizetype mark) { return connection().statementLog().mid(mark); }

    frmFinal* chart = nullptr;
    QTemporaryDir scratch;
    QString printed;
    QString viewerCaption;
};
