/*
 * Shows, prints and closes a loaded report, in a viewer window or straight on a printer, and
 * checks what the nurse is offered or told. A window runs modally, so a ui::Script prepared
 * beforehand acts on it from inside and copies its state out before it closes. Closing releases
 * CurrentReport and can change AllowReportPrint, so tests that loop over cases load the report and
 * set the flag again on each turn. Hooks stand in for the print and save dialogs, and the direct
 * printing tests use a printer that writes a PDF, whose pages are read back.
 */
#include "platform/db/error.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/report/page_area.h"
#include "program_folder.h"
#include "report_printing_fixture.h"
#include "shared/dialogs/report_viewer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// What a viewer window offered while it was open.
struct ViewerState {
    QString caption;
    bool print = false;
    bool exportPdf = false;
    bool groupTree = false;
    bool groupTreeToggle = false;
    int zoom = 0;
    int pages = 0;
};

ViewerState stateOf(QDialog& dialog) {
    // The cast is unchecked, so only windows derived from ReportViewerForm may be passed; both the
    // report viewer and the medication sheet are.
    auto& viewer = static_cast<ReportViewerForm&>(dialog);
    // Filled by position: the order must match the fields of ViewerState. Several neighbours are
    // bools, so a swapped pair would still compile and only give wrong answers.
    return {viewer.windowTitle(),
            viewer.CRViewer1->isPrintEnabled(),
            viewer.CRViewer1->isExportEnabled(),
            viewer.CRViewer1->isGroupTreeVisible(),
            viewer.CRViewer1->groupTreeButton()->isEnabled(),
            viewer.CRViewer1->zoom(),
            viewer.CRViewer1->pageCount()};
}

// Starts each test with a loaded report on request R0001, whose single log book row fits on one
// page. Tests that need another report load it over this one.
class ReportViewer : public ReportPrintingTest {
protected:
    void SetUp() override {
        ReportPrintingTest::SetUp();
        writeTemplate(QStringLiteral("RequestLog.rpt"), QString::fromUtf8(kRequestLogTemplate));
        // The row has to be there before the report is shown, not before it is loaded: the query
        // runs when the report is shown, as the test with the broken query proves.
        hospital.insert("STATION..tbNurseLogBook",
                        {{"RequestNum", "R0001"}, {"Description", "AMIKACIN 500MG VIAL"}, {"Amount", 1250}});
        Load_Report(QStringLiteral("RequestLog.rpt"), {"R0001"});
    }

    // Shows the window modally; the script's action sees it while it is open.
    template <class Viewer>
    ViewerState show(Viewer& viewer, const std::function<void(Viewer&)>& whileOpen = {}) {
        ViewerState seen;
        // The script is set up first because ShowModally returns only when the window has closed.
        // It finds the window by its object name.
        ui::Script windows{ui::Script::dialog(viewer.objectName(), [&](QDialog& dialog) {
            // Read before the caller's action, so the returned state describes the window as it
            // opened, even when the action closes it or lays out more pages.
            seen = stateOf(dialog);
            if (whileOpen) whileOpen(static_cast<Viewer&>(dialog));
            return int(QDialog::Rejected);
        })};
        viewer.ShowModally();
        EXPECT_TRUE(windows.allShown());
        return seen;
    }
};

TEST_F(ReportViewer, ButtonsFollowTheOpenersFlags) {
    struct Case {
        const char* name;
        bool medicationSheet;
        bool allowReportPrint;
        bool disablePrintExport;
        bool showGroupTree;
        bool print, exportPdf;
        int zoom;
    };
    // For the report viewer, printing needs AllowReportPrint and no DisablePrintExport, while
    // exporting depends on DisablePrintExport alone: with both flags false, print is off and
    // export is on. The medication sheet ignores AllowReportPrint and opens at zoom 100 instead of
    // 125.
    const Case cases[] = {
        {"report, printing allowed", false, true, false, true, true, true, 125},
        {"report, printing not allowed", false, false, false, false, false, true, 125},
        {"report, print and export disabled", false, true, true, false, false, false, 125},
        {"medication sheet, printing not allowed", true, false, false, true, true, true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window of the previous turn released the report when it closed, so each case needs a
        // fresh one.
        Load_Report(QStringLiteral("RequestLog.rpt"), {"R0001"});
        AllowReportPrint = c.allowReportPrint;
        std::unique_ptr<ReportViewerForm> viewer;
        if (c.medicationSheet) {
            viewer = std::make_unique<frmReportMedicationsheet>();
        } else {
            // The viewer's own flag is set before the pointer is moved to the base type, through
            // which the rest of the loop treats both windows alike.
            auto report = std::make_unique<frmReportViewer>();
            report->DisablePrintExport = c.disablePrintExport;
            viewer = std::move(report);
        }
        viewer->ShowGroupTree = c.showGroupTree;
        const ViewerState seen = show(*viewer);
        EXPECT_EQ(seen.print, c.print);
        EXPECT_EQ(seen.exportPdf, c.exportPdf);
        EXPECT_EQ(seen.groupTree, c.showGroupTree);
        EXPECT_EQ(seen.groupTreeToggle, c.showGroupTree);
        EXPECT_EQ(seen.zoom, c.zoom);
        EXPECT_EQ(seen.pages, 1);
    }
}

// Closing the report viewer releases the report and gives printing back; the
// medication sheet leaves the flag as the chart set it.
TEST_F(ReportViewer, ClosingReleasesTheReport) {
    struct Case {
        bool medicationSheet;
        bool allowReportPrintAfter;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.medicationSheet ? "medication sheet" : "report viewer");
        Load_Report(QStringLiteral("RequestLog.rpt"), {"R0001"});
        // Starts from false in both cases, so a flag set back to true can be told from one left
        // alone.
        AllowReportPrint = false;
        ui::Script windows{ui::Script::dialog(c.medicationSheet ? QStringLiteral("frmReportMedicationsheet")
                                                                : QStringLiteral("frmReportViewer"),
                                              [](QDialog&) { return int(QDialog::Rejected); })};
        // The arguments are the group tree, the caption, direct printing and the choice of the
        // medication sheet, in that order; the last one decides which window the script must
        // expect.
        Show_Report(false, QStringLiteral("Medication Sheet"), false, c.medicationSheet);
        EXPECT_TRUE(windows.allShown());
        EXPECT_FALSE(CurrentReport);
        EXPECT_EQ(AllowReportPrint, c.allowReportPrintAfter);
    }
}

TEST_F(ReportViewer, ShowReportHandsTheCaptionAndGroupTreeToANewViewer) {
    // Show_Report creates the viewer itself and it is gone on return, so its state has to be
    // copied out while it is open.
    ViewerState seen;
    ui::Script windows{ui::Script::dialog(QStringLiteral("frmReportViewer"), [&](QDialog& dialog) {
        seen = stateOf(dialog);
        return int(QDialog::Rejected);
    })};
    Show_Report(true, QStringLiteral("Nurses Notes"), false, false);
    EXPECT_TRUE(windows.allShown());
    EXPECT_EQ(seen.caption, QStringLiteral("Nurses Notes"));
    EXPECT_TRUE(seen.groupTree);
    EXPECT_EQ(seen.zoom, 125);
}

// A viewer its opener gives no caption (the audit and monthly reports, the
// laboratory graph) is named after its report, never only after the program.
TEST_F(ReportViewer, AViewerWithoutACaptionIsNamedAfterItsReport) {
    ViewerState seen;
    ui::Script windows{ui::Script::dialog(QStringLiteral("frmReportViewer"), [&](QDialog& dialog) {
        seen = stateOf(dialog);
        return int(QDialog::Rejected);
    })};
    // The null caption is what makes the viewer fall back on the title of the loaded report,
    // "Request Log".
    Show_Report(false, QString(), false, false);
    EXPECT_TRUE(windows.allShown());
    EXPECT_EQ(seen.caption, QStringLiteral("Request Log"));
}

TEST_F(ReportViewer, EscapeOrTheCloseButtonClosesTheWindow) {
    const std::pair<const char*, std::function<void(frmReportViewer&)>> ways[] = {
        {"Escape",
         [](frmReportViewer& open) {
             // The key goes to the page area because that is where the focus lies when the window
             // opens, so this is what the nurse's Escape does.
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(open.CRViewer1->pageArea(), &escape);
         }},
        {"Close", [](frmReportViewer& open) { open.cmdClose->click(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        const auto& closeIt = way.second;
        Load_Report(QStringLiteral("RequestLog.rpt"), {"R0001"});
        // Set to false so that finding it true afterwards proves that this way of closing gave
        // printing back.
        AllowReportPrint = false;
        frmReportViewer viewer;
        show<frmReportViewer>(viewer, [&](frmReportViewer& open) {
            closeIt(open);
            // Checked inside the script, right after the closing action: the release belongs to
            // the closing itself and must not wait until the viewer object is destroyed.
            EXPECT_FALSE(CurrentReport);
            EXPECT_TRUE(AllowReportPrint);
        });
    }
}

// Rows that fail part way are told to the nurse, and the pages read before
// them are neither printed nor exported: the window says why, with the row
// where the list was cut, and offers no printer and no file.
TEST_F(ReportViewer, AListCutShortByAFailureIsToldAndNotPrinted) {
    writeTemplate(QStringLiteral("LogBook.rpt"),
                  QStringLiteral("[report]\ntitle = Log Book\n[query main]\n"
                                 "SELECT Description FROM STATION..tbNurseLogBook\n"
                                 "[detail height=12]\ntext 0 0 100 5 : {Description}\n"
                                 "[page-footer height=6]\ntext 0 0 100 5 : Page {#page} of {#pages}\n"));
    for (int i = 0; i < 120; ++i)
        hospital.insert("STATION..tbNurseLogBook",
                        {{"RequestNum", QStringLiteral("R%1").arg(i + 2, 4, 10, QChar(u'0'))},
                         {"Description", QStringLiteral("LINE %1").arg(i + 2)}});
    // The read size is shared by all reports, so the old value is kept and put back at the end.
    // Reading 10 rows at a time lets several reads succeed before the one that fails at row 100.
    const int rowsPerRead = report::Report::rowsPerRead();
    report::Report::setRowsPerRead(10);
    const QString failure = QStringLiteral("The row could not be converted.");
    for (const bool printing : {true, false}) {
        SCOPED_TRACE(printing ? "print" : "export");
        Load_Report(QStringLiteral("LogBook.rpt"), {});
        // Armed again on each turn, after the load and before the window opens, because showing
        // the report is what reads the rows.
        connection().failStreamAtRow(100, db::Error(failure));
        int dialogs = 0;
        // The comma operator counts the call and then answers as a cancelled dialog would, with
        // false here and an empty file name below. The count must stay at 0, since a report cut
        // short may not get as far as either dialog.
        report::ReportView::setPrintDialogHook([&](QPrinter&, int, QWidget*) { return ++dialogs, false; });
        report::ReportView::setSaveDialogHook([&](QWidget*, const QString&) { return ++dialogs, QString(); });
        frmReportViewer viewer;
        ui::Script windows;
        windows.expect(ui::Script::dialog(viewer.objectName(), [&](QDialog&) {
            // Later pages are laid out from the event loop, so it has to be turned here for the
            // read to reach the failing row. The limit of 100000 turns keeps a document that never
            // completes from hanging the test.
            for (int turn = 0; turn < 100000 && !viewer.CRViewer1->document().isComplete(); ++turn)
                QApplication::processEvents();
            // The row quoted in the message is the last one that made it onto a page. It depends
            // on the layout, so it is taken from the document and only bounded, from 1 to 99.
            const int rows = viewer.CRViewer1->document().rowsOnPages();
            EXPECT_GT(rows, 0);
            EXPECT_LT(rows, 100);
            // Queued from inside the open window, since the row number is known only now, and
            // before the click that raises the box.
            windows.expect(
                {QStringLiteral("This report is not complete, so it cannot be printed or exported. Its list "
                                "could not be read after row %1: %2 Close the report and open it again to "
                                "have the whole list.\n\nPlease notify your IT department.")
                     .arg(rows)
                     .arg(failure),
                 ui::vbInformation, QStringLiteral("Notification")});
            (printing ? viewer.CRViewer1->printButton() : viewer.CRViewer1->exportButton())->click();
            return int(QDialog::Rejected);
        }));
        // Queued before the window opens, which puts it ahead of the refusal added above: the
        // failure is told while the rows are being read, the refusal only after the click.
        windows.expect({failure + QStringLiteral("\n\nPlease notify your IT department."), ui::vbInformation,
                        QStringLiteral("Notification")});
        viewer.ShowModally();
        EXPECT_TRUE(windows.allShown());
        EXPECT_EQ(dialogs, 0);
    }
    report::Report::setRowsPerRead(rowsPerRead);
}

// Tab from the pages goes round every button of the tool bar, Close among
// them, and Shift+Tab goes the same way back.
TEST_F(ReportViewer, TabAndShiftTabReachEveryButtonInOneOrder) {
    frmReportViewer viewer;
    // The tree takes part in the Tab order checked below, where it is the last stop before the
    // pages.
    viewer.ShowGroupTree = true;
    show<frmReportViewer>(viewer, [](frmReportViewer& open) {
        open.show();
        // Keyboard focus exists only in an active window; without this step focusWidget could not
        // be relied on in the rest of the test.
        QApplication::setActiveWindow(&open);
        (void)QTest::qWaitForWindowActive(&open);
        EXPECT_EQ(QApplication::focusWidget(), open.CRViewer1->pageArea()) << "the window opens on its pages";
        // Starts on the pages, presses the key until the focus is back there and returns the
        // widgets passed on the way, without the pages themselves. The limit of 40 presses ends
        // the walk if the focus is caught in a smaller circle.
        const auto walk = [&](Qt::Key key) {
            open.CRViewer1->pageArea()->setFocus();
            std::vector<QWidget*> order;
            for (int i = 0; i < 40; ++i) {
                // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both are sent
                // together.
                QTest::keyClick(QApplication::focusWidget(), key,
                                key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                if (QApplication::focusWidget() == open.CRViewer1->pageArea()) return order;
                order.push_back(QApplication::focusWidget());
            }
            ADD_FAILURE() << "the keys never came back to the pages";
            return order;
        };
        const std::vector<QWidget*> forward = walk(Qt::Key_Tab);
        std::vector<QWidget*> back = walk(Qt::Key_Backtab);
        // Shift+Tab meets the widgets from the other end, the group tree first and the print
        // button last, so its list is turned round before the two are compared.
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(forward, back);
        for (QToolButton* button : open.findChildren<QToolButton*>()) {
            // Hidden or disabled buttons cannot take the focus and are not expected in either
            // list.
            if (!button->isVisible() || !button->isEnabled()) continue;
            EXPECT_NE(std::find(forward.begin(), forward.end(), button), forward.end())
                << button->text().toStdString() << " not reached by Tab";
            EXPECT_NE(std::find(back.begin(), back.end(), button), back.end())
                << button->text().toStdString() << " not reached by Shift+Tab";
        }
        // Along the tool bar as it reads, Close at its end.
        ASSERT_FALSE(forward.empty());
        EXPECT_EQ(forward.front(), open.CRViewer1->printButton());
        const auto close = std::find(forward.begin(), forward.end(), open.cmdClose);
        // A failed ASSERT leaves only this lambda; the script in show still returns its result and
        // the window closes. It also guards the std::next below, which must not be applied to the
        // end of the list.
        ASSERT_NE(close, forward.end());
        EXPECT_EQ(std::next(close), forward.end() - 1) << "the group tree comes after Close";
        EXPECT_EQ(forward.back(), open.CRViewer1->groupTree());
    });
}

// The print button stamps the antimicrobial form's print on the request, before the print dialog.
TEST_F(ReportViewer, PrintingAnAntimicrobialFormStampsTheLogBook) {
    for (const bool abPrinting : {false, true}) {
        SCOPED_TRACE(abPrinting ? "ABPrinting" : "no ABPrinting");
        Load_Report(QStringLiteral("RequestLog.rpt"), {"R0001"});
        // Answers as if the nurse cancelled the print dialog. The stamp is expected all the same,
        // which shows that it does not depend on the outcome of the dialog.
        report::ReportView::setPrintDialogHook([](QPrinter&, int, QWidget*) { return false; });
        frmReportViewer viewer;
        viewer.ABPrinting = abPrinting;
        viewer.RequestNo = QStringLiteral("R0001");
        viewer.UserID = QStringLiteral("N0202");
        show<frmReportViewer>(viewer, [this](frmReportViewer& open) {
            // Cleared just before the click, so sent() holds only what the print button caused and
            // not the statements that loaded and showed the report.
            connection().clearStatementLog();
            open.CRViewer1->printButton()->click();
        });
        if (abPrinting) {
            // The whole list is compared, so a second statement or a changed spelling fails here.
            // The two checks that follow confirm that the row itself was stamped, with the
            // fixture's fixed server time as GETDATE().
            EXPECT_EQ(sent(), QStringList{"UPDATE STATION..TBNURSELOGBOOK SET ABPrintDate = GETDATE(), "
                                          "ABPrintedBy = 'N0202' WHERE REQUESTNUM = 'R0001'"});
            EXPECT_EQ(hospital.value("STATION..tbNurseLogBook", "ABPrintedBy", "RequestNum = 'R0001'"),
                      db::Value("N0202"));
            EXPECT_EQ(hospital.value("STATION..tbNurseLogBook", "ABPrintDate", "RequestNum = 'R0001'"),
                      db::Value(kServerNow));
        } else {
            EXPECT_TRUE(sent().isEmpty());
        }
    }
}

// Replaces the printer with one that writes a PDF file in the test's folder, so direct printing
// can be checked without a device.
class DirectPrint : public ReportViewer {
protected:
    void SetUp() override {
        ReportViewer::SetUp();
        // Every printer asked for is a new one writing to the same file, so the file shows the
        // latest print.
        report::setPrinterFactory([this] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(printed);
            return printer;
        });
    }
    // Initialised from the base fixture's folder, which is constructed earlier, so the path is
    // ready before SetUp installs the factory.
    const QString printed = folder.filePath(QStringLiteral("printer.pdf"));
};

TEST_F(DirectPrint, GoesToTheDefaultPrinterWithoutAWindow) {
    ui::Script none;  // neither a print dialog nor a viewer may appear
    Show_Report(false, QStringLiteral("Print ChargeSlip"), true, false);
    // Printing without a window releases the report just as closing the viewer does.
    EXPECT_FALSE(CurrentReport);
    const QStringList pages = pdfPages(printed);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("VORNHALL GENERAL HOSPITAL")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("AMIKACIN 500MG VIAL")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Page 1 of 1")));
}

TEST_F(DirectPrint, AViewerOpenedToPrintPrintsAtOnce) {
    frmReportViewer viewer;
    // Set before the window opens, since the printing happens on opening; the script presses no
    // button, so the one page in the file can only come from this flag.
    viewer.DirectPrint = true;
    const ViewerState seen = show(viewer);
    EXPECT_EQ(pdfPages(printed).size(), 1);
    EXPECT_EQ(seen.zoom, 100);  // shown as it comes, not at the reading zoom
}

TEST_F(DirectPrint, WithNoPrinterInstalledTheNurseIsTold) {
    // Takes away the PDF printer that SetUp installed, so the machine's own default printer is
    // used. On a machine that has one the test is skipped, as the message would not appear and a
    // real page could be printed.
    report::setPrinterFactory({});
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    ui::Script boxes{
        {"No printer is installed. Add a printer to this computer to print the report.\n\n"
         "Please notify your IT department.",
         ui::vbInformation, "Notification"}};
    inHandlerTrap([] { Show_Report(false, QStringLiteral("Print ChargeSlip"), true, false); });
    EXPECT_TRUE(boxes.allShown());
}

TEST_F(ReportViewer, AFailingQueryReachesTheCallerWithoutAWindow) {
    writeTemplate(QStringLiteral("Broken.rpt"),
                  QStringLiteral("[report]\ntitle = Broken\n[query main]\n"
                                 "SELECT Missing FROM STATION..tbNoSuchTable\n"
                                 "[detail height=5]\ntext 0 0 50 5 : {Missing}\n"));
    for (const bool directPrint : {false, true}) {
        SCOPED_TRACE(directPrint ? "direct print" : "viewer");
        // Loading succeeds although the table does not exist; only showing or printing the report
        // runs the query and fails.
        Load_Report(QStringLiteral("Broken.rpt"), {});
        ui::Script none;
        // A try block instead of EXPECT_THROW, because the error's text must also name the table.
        // Its ADD_FAILURE is reached only if nothing was thrown.
        try {
            Show_Report(false, QStringLiteral("Vital Signs"), directPrint, false);
            ADD_FAILURE() << "the failing query was not reported";
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.description().contains(QStringLiteral("tbNoSuchTable"), Qt::CaseInsensitive))
                << e.description().toStdString();
        }
        // Unlike a finished print or a closed viewer, a failed one leaves the report loaded.
        EXPECT_TRUE(CurrentReport);
    }
}

// The shipped sample in the viewer as the nurse sees it; set WARD_VIEWER_PNG to grab it.
TEST_F(ReportViewer, ShowsTheSampleCensus) {
    report::Report::setReportsFolder(ProgramReportsFolder());
    // The statement is written in SQLite's own form, with STATION.tbSampleCensus and a declared
    // collation, so it goes straight to the backend, which the cast takes to be SQLite. The
    // inserts below use the two-dot name and the ordinary connection.
    static_cast<db::SqliteBackend&>(connection().backend())
        .executeNative(QStringLiteral(
            "CREATE TABLE STATION.tbSampleCensus (Station varchar(20) COLLATE TSQL, RoomNo varchar(10) "
            "COLLATE TSQL, PatientName varchar(60) COLLATE TSQL, Diagnosis varchar(200) COLLATE TSQL, "
            "Admitted datetime, Deposit money, Balance money)"));
    const QStringList names{"DELA CRUZ, JUAN", "SANTOS, MARIA LUISA", "REYES, ANTONIO", "GARCIA, ELENA",
                            "MENDOZA, PEDRO",  "BAUTISTA, CORAZON",   "AQUINO, RAMON",  "TORRES, LUZVIMINDA"};
    const QStringList diagnoses{"Community-acquired pneumonia, moderate risk",
                                "Dengue fever with warning signs, for platelet monitoring",
                                "Acute gastroenteritis with moderate dehydration", "Hypertensive urgency",
                                "Type 2 diabetes mellitus, uncontrolled"};
    // Makes 48 patients on two stations: rooms 201 to 230 on the 2nd floor and 231 to 248 on the
    // 3rd. Names repeat after 8 rows, so a letter is added to tell them apart: row 0 is "DELA
    // CRUZ, JUAN A" and row 8 "DELA CRUZ, JUAN I". The day is 1 + i % 9 and so stays one digit, as
    // the zero written before it requires.
    for (int i = 0; i < 48; ++i)
        connection().execute(
            QStringLiteral("INSERT INTO STATION..tbSampleCensus VALUES ('%1', '%2', '%3', '%4', "
                           "'2026-03-0%5T08:30:00', 5000, %6)")
                .arg(i < 30 ? QStringLiteral("2ND FLOOR") : QStringLiteral("3RD FLOOR"))
                .arg(201 + i)
                .arg(names[i % names.size()] + QStringLiteral(" %1").arg(QChar(u'A' + i % 26)))
                .arg(diagnoses[i % diagnoses.size()])
                .arg(1 + i % 9)
                .arg(1234.5 + 37 * i));
    Address1 = QStringLiteral("Zerith Pelmar Avenue, Vornhall");
    Load_Report(QStringLiteral("Sample_Census.rpt"), {db::Value(QDateTime(QDate(2026, 3, 10), QTime(7, 0)))});
    frmReportViewer viewer;
    viewer.ShowGroupTree = true;
    viewer.setWindowTitle(QStringLiteral("Census Report by Station"));
    // Counted separately from the state returned by show, which is read on opening, before the
    // later pages are laid out.
    int pages = 0;
    const ViewerState seen = show<frmReportViewer>(viewer, [&pages](frmReportViewer& open) {
        // The pages after the first are laid out from the event loop.
        for (int turn = 0; turn < 100000 && !open.CRViewer1->document().isComplete(); ++turn)
            QApplication::processEvents();
        pages = open.CRViewer1->pageCount();
        if (!qEnvironmentVariableIsSet("WARD_VIEWER_PNG")) return;
        open.showMaximized();
        open.CRViewer1->groupTree()->expandAll();
        // Gives the maximised window and the opened tree a few turns to be laid out and painted
        // before the picture is taken.
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        open.grab().save(qEnvironmentVariable("WARD_VIEWER_PNG"));
    });
    EXPECT_GE(pages, 2);
    EXPECT_TRUE(seen.groupTree);
}

}  // namespace
