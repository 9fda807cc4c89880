// The laboratory request form printed again: the follow-up dialog of a print
// and the list of posted exams, through their buttons, with the form read back
// from what went to the printer.
#include "../chart/chart_orders_fixture.h"

#include "after_commit_sweep.h"
#include "keyboard.h"
#include "program_folder.h"

#include "chart/chart_windows.h"
#include "platform/db/error.h"
#include "platform/report/renderer.h"
#include "platform/report/report.h"
#include "requests/frm_print_request_form.h"
#include "requests/frm_reprint_lab_form.h"
#include "requests/lab_form_queries.h"
#include "requests/request_windows.h"
#include "shared/report_printing.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The slip number shared by the three exams R0011 to R0013 and by the daily bill row, so a reprint
// started from one line has to bring out all three.
const QString kSlip = QStringLiteral("LB00000007");
// The time as stored; kChargedStamp below is the same moment as Lab_SaveRequestForm is sent it,
// with two-digit hours. Change both together, and the list's own text of it, 8:05:00 AM, in the
// first test.
const QString kCharged = QStringLiteral("2026-12-12 08:05:00");
const QString kChargedStamp = QStringLiteral("12/12/2026 08:05:00 AM");

}  // namespace

// Runs the two reprint windows against a seeded admission, with the printer replaced by a PDF file
// in a temporary folder. A test can then check three things separately: the statements sent, the
// lines saved in tbLabRequestForm, and the text of the printed form. The rows are chosen so that
// each value on the form or in a call points to one source.
class LabFormWindowsTest : public ChartOrdersTest {
protected:
    void SetUp() override {
        ChartOrdersTest::SetUp();
        requests::registerRequestWindows();
        report::Report::setReportsFolder(ProgramReportsFolder());
        // Every print gets a new printer on the same path, so a second form replaces the first.
        // The lambda holds this fixture, which is why TearDown takes the factory away again.
        report::setPrinterFactory([this] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(printed());
            return printer;
        });
        // ADM77 differs from the hospital number H0001 on purpose: the list's reprint sends H0001
        // as the account and the dialog's sends ADM77, and equal values would hide a mix-up.
        connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AccountNum = 'ADM77'"));
        hospital.insert("BUILD_FILE..tbCoRoomClass", {{"RoomClassID", "B"}, {"Description", "SEMI-PRIVATE"}});
        // The one who requested, N0102, is not the user at work, N0101. The save call carries
        // both, so an exchange of the two shows.
        hospital.insert("STATION..tbNurseUsers",
                        {{"EmployeeID", "N0102"}, {"LastName", "LIM"}, {"FirstName", "GRACE"}});
        // One slip of three exams in two sections, STAT, for a transplanted patient after dialysis.
        posted("L001", "COMPLETE BLOOD COUNT", "HEM", "Y", "WB", "R0011", kSlip);
        // Only the first exam of the slip is Y; this one and the next are N. That is how saved
        // lines reading YYY prove that the first line's type was given to all.
        posted("L003", "FASTING BLOOD SUGAR", "CM", "N", "0", "R0012", kSlip);
        posted("L004", "CREATININE", "CM", "N", "SE", "R0013", kSlip);
        // For this slip the charge time 08:05 is stored here alone, while its log rows say 07:40,
        // so a list showing 8:05 has taken it from the bill.
        hospital.insert(
            "BILLING..tbBillDailyBill",
            {{"Refnum", kSlip}, {"IDNum", "A0001"}, {"RevenueID", "LB"}, {"TransDate", kCharged}});
        // An earlier slip, a revoked exam, one of another station and one not charged yet.
        posted("L004", "CREATININE", "CM", "N", "PL", "R0005", "LB00000003", "2026-12-11 20:00:00");
        // Revoked, but on the same slip as R0005: reprinting LB00000003 must therefore save one
        // line and not two.
        posted("L003", "FASTING BLOOD SUGAR", "CM", "N", "0", "R0006", "LB00000003", "2026-12-11 20:00:00",
               "R");
        posted("L001", "COMPLETE BLOOD COUNT", "HEM", "N", "WB", "R0007", "LB00000004", kCharged, "", "ICU");
        // An empty slip number stands for an exam not charged yet. With the revoked one and the
        // one of ICU it stays off, which leaves four exams to list.
        posted("L001", "COMPLETE BLOOD COUNT", "HEM", "N", "WB", "R0008", "");
        chart_ = open("A0001", "H0001");
    }
    // The printer factory, reports folder, window openers and current report are shared by the
    // whole program, so they are put back here or the next test would inherit them. The windows go
    // first, while the fixture they were opened on still stands.
    void TearDown() override {
        // Asked before getting the window, because get would load one that is not there.
        if (ui::isLoaded<frmReprintLabForm>()) ui::Unload(ui::forms().get<frmReprintLabForm>());
        if (ui::isLoaded<frmPrintRequestForm>()) ui::Unload(ui::forms().get<frmPrintRequestForm>());
        report::setPrinterFactory({});
        report::Report::setReportsFolder({});
        chart::setWindowOpener(chart::ChartWindow::Request, {});
        chart::setWindowOpener(chart::ChartWindow::ReprintLabForm, {});
        CurrentReport.reset();
        ChartOrdersTest::TearDown();
    }

    // Adds one exam to the nurses' log for admission A0001. Left to the defaults it is a live
    // request of station TLM made at 07:40; the later arguments make the exceptions. Every row has
    // TransplantID 1 and DialysisID 2, which the form must spell out as Transplant and
    // Post-Dialysis.
    void posted(const char* code, const char* name, const char* section, const char* stat,
                const char* specimen, const char* requestNum, const QString& slip,
                const QString& requested = "2026-12-12 07:40:00", const char* status = "",
                const char* station = "TLM") {
        hospital.insert("STATION..tbNurseLogBook", {{"RequestNum", requestNum},
                                                    {"IdNum", "A0001"},
                                                    {"HospNum", "H0001"},
                                                    {"ItemID", code},
                                                    {"RevenueID", "LB"},
                                                    {"Description", name},
                                                    {"SectionID", section},
                                                    {"RequestDate", requested},
                                                    {"RequestBy", "N0102"},
                                                    {"StationID", station},
                                                    {"Stat", stat},
                                                    {"SpecimenID", specimen},
                                                    {"TransplantID", "1"},
                                                    {"DialysisID", "2"},
                                                    {"RecordStatus", status},
                                                    {"ReferenceNum", slip}});
    }

    QString printed() const { return folder_.filePath(QStringLiteral("printer.pdf")); }
    // WARD_REPORT_PDF_DIR keeps a copy of what went to the printer, to be looked at.
    QString printedText() const {
        // QFile::copy does not overwrite, so a copy already in that folder stays; remove it to see
        // a newer form.
        if (const QString keep = qEnvironmentVariable("WARD_REPORT_PDF_DIR"); !keep.isEmpty())
            QFile::copy(printed(), keep + QStringLiteral("/lab_request_form_reprint.pdf"));
        QProcess process;
        // Needs the pdftotext program on the path. The layout option keeps words of one printed
        // line together, which the search for the section relies on, and the last dash sends the
        // text to standard output. If the program cannot start the text is empty, so a check that
        // something is absent means little without one that something is present.
        process.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), printed(), QStringLiteral("-")});
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // Keeps, in the order sent, the statements that begin with the laboratory database's name. The
    // clean-up comes first and the saved lines follow from index 1; the SELECT of savedStats is
    // not caught.
    QStringList formCalls() {
        QStringList calls;
        for (const QString& statement : connection().statementLog())
            if (statement.startsWith(QLatin1String("LABORATORY.."))) calls << statement;
        return calls;
    }
    // Joins the type letters of the saved lines in the order they were saved: three STAT lines
    // give YYY.
    QString savedStats() {
        db::Recordset rows = connection().execute(
            QStringLiteral("SELECT Stat FROM LABORATORY..tbLabRequestForm ORDER BY TransNum"));
        QString stats;
        for (; !rows.eof(); rows.moveNext()) stats += rows[0].toString();
        return stats;
    }

    frmFinal* chart_ = nullptr;
    QTemporaryDir folder_;
};

TEST_F(LabFormWindowsTest, TheListShowsThePostedExamsOfTheStationAndReprintsTheSlipOfTheLineClicked) {
    // Emptied before the window loads, so that the first statement logged is the window's own
    // read.
    connection().clearStatementLog();
    frmReprintLabForm* window = ui::forms().get<frmReprintLabForm>();
    // An empty slip with '0' reads the whole list; the reprint further down calls the same
    // procedure with the clicked line's slip and '1'.
    EXPECT_EQ(connection().statementLog().value(0),
              "STATION..sp_Nurse_Get_LaboratoryExamPosted 'A0001','TLM','','0'");
    ui::FlexGrid& list = *window->mshflexLabList;
    ASSERT_EQ(list.Rows(), 5) << "the revoked, the other station's and the uncharged exam stay off";
    EXPECT_EQ(list.Cols(), 13);
    EXPECT_EQ(list.TextMatrix(0, 3), "CHARGE SLIP");
    EXPECT_EQ(list.ColWidth(2), 3000);
    // The fixture adds this exam after those of the other slip, so its place on row 1 comes from
    // sorting and not from the order of insertion.
    EXPECT_EQ(list.TextMatrix(1, 3), "LB00000003") << "the earlier charge first";
    const QStringList expected{"L001",  "COMPLETE BLOOD COUNT",
                               kSlip,   "12/12/2026 8:05:00 AM",
                               "HEM",   "Y",
                               "WB",    "2",
                               "1",     "R0011",
                               "N0102", "LIM, GRACE"};
    QStringList shown;
    for (int col = 1; col <= 12; ++col) shown << list.TextMatrix(2, col);
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(list.isEnabled());
    EXPECT_FALSE(window->cmdOption[frmReprintLabForm::kReprint]->isEnabled());

    // Row 3 is the second line of the slip, itself N. The reprint still has to start from the
    // slip's first line and carry its Y.
    list.setRow(3);
    window->mshflexLabList_Click();
    ASSERT_TRUE(window->cmdOption[frmReprintLabForm::kReprint]->isEnabled());
    connection().clearStatementLog();
    {
        ui::Script none;  // straight to the printer: no viewer, no box
        window->cmdOption_Click(frmReprintLabForm::kReprint);
    }
    // The places filled in are exam, specimen, section and request number; everything else must be
    // the same on each line of the slip.
    const QString line =
        "LABORATORY..Lab_SaveRequestForm 'NS','%1','%2','N0101','%3','N0102','Y','H0001','%4',"
        "'D01','" +
        kChargedStamp + "','N0101'";
    EXPECT_EQ(connection().statementLog().value(0),
              "STATION..sp_Nurse_Get_LaboratoryExamPosted 'A0001','TLM','" + kSlip + "','1'");
    EXPECT_EQ(formCalls(),
              QStringList({"LABORATORY..Lab_CleanUp_tbLabRequestForm 'N0101'",
                           line.arg("L001", "WB", "HEM", "R0011"), line.arg("L003", "0", "CM", "R0012"),
                           line.arg("L004", "SE", "CM", "R0013")}))
        << "the patient's account; every line carries the first line's type";
    EXPECT_EQ(savedStats(), "YYY");

    const QString form = printedText();
    for (const char* text : {"LABORATORY REQUEST FORM - RE-PRINT", "STAT", "Transplant", "Post-Dialysis",
                             "SEMI-PRIVATE", "LB00000007", "COMPLETE BLOOD COUNT", "FASTING BLOOD SUGAR",
                             "CREATININE", "CRUZ", "In-Patient", "N0101"})
        EXPECT_TRUE(form.contains(QLatin1String(text))) << text << "\n" << form.toStdString();
    // Looks for a direct read of the room class table. The blank after the table's name keeps
    // longer names with the same beginning from matching.
    for (const QString& statement : connection().statementLog())
        EXPECT_FALSE(
            statement.contains(QLatin1String("FROM BUILD_FILE..tbCoRoomClass "), Qt::CaseInsensitive))
            << "the accommodation is the patient object's: " << statement.toStdString();
    EXPECT_TRUE(form.contains(QRegularExpression(QStringLiteral("Section:\\s+CM"))))
        << "the last line's section";
    EXPECT_FALSE(form.contains(QLatin1String("ROUTINE")));
    EXPECT_TRUE(ui::isLoaded<frmReprintLabForm>()) << "it stays open for another line";

    // Another line: its slip replaces the user's saved lines.
    list.setRow(1);
    // The row is set without a click: the button is still enabled from the earlier one, and the
    // reprint takes the slip of the row that is current now.
    window->cmdOption_Click(frmReprintLabForm::kReprint);
    // Three lines were saved before, so a count of one shows that they were cleared and that the
    // revoked exam of this slip was left out.
    EXPECT_EQ(hospital.count("LABORATORY..tbLabRequestForm"), 1);
    EXPECT_EQ(savedStats(), "N");
    window->cmdOption_Click(frmReprintLabForm::kExit);
    EXPECT_FALSE(ui::isLoaded<frmReprintLabForm>());
}

// The list worked by the keys: the exam reached by an arrow key is chosen as
// a click chooses it, Re-print with it, and its slip's form is the one printed.
TEST_F(LabFormWindowsTest, AnExamReachedByTheArrowKeysIsChosenForTheReprint) {
    frmReprintLabForm* window = ui::forms().get<frmReprintLabForm>();
    ui::FlexGrid& list = *window->mshflexLabList;
    ASSERT_EQ(list.TextMatrix(1, frmReprintLabForm::kChargeSlip), "LB00000003");
    // Starts on a line of LB00000007 and moves up to LB00000003, so the slip in the statement
    // below tells whether the key really changed the choice.
    ASSERT_EQ(lineReachedByArrow(list, 2, Qt::Key_Up, window->cmdOption[frmReprintLabForm::kReprint]), 1);
    ASSERT_TRUE(window->cmdOption[frmReprintLabForm::kReprint]->isEnabled());
    connection().clearStatementLog();
    {
        ui::Script none;  // straight to the printer: no viewer, no box
        window->cmdOption[frmReprintLabForm::kReprint]->click();
    }
    EXPECT_EQ(connection().statementLog().value(0),
              "STATION..sp_Nurse_Get_LaboratoryExamPosted 'A0001','TLM','LB00000003','1'");
}

TEST_F(LabFormWindowsTest, AnAdmissionWithNothingPostedShowsOneBlankRowThatCannotBeClicked) {
    // The log is emptied before the window is opened, since the list is read as it loads.
    connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseLogBook"));
    frmReprintLabForm* window = ui::forms().get<frmReprintLabForm>();
    // The heading and one blank row: the grid keeps a data row even with nothing to show, so it is
    // disabled to stop that row from being chosen.
    EXPECT_EQ(window->mshflexLabList->Rows(), 2);
    EXPECT_EQ(window->mshflexLabList->TextMatrix(1, 1), "");
    EXPECT_EQ(window->mshflexLabList->TextMatrix(0, 1), "CODE ");
    EXPECT_FALSE(window->mshflexLabList->isEnabled());
    EXPECT_FALSE(window->cmdOption[frmReprintLabForm::kReprint]->isEnabled());
}

// The follow-up dialog reprints the last send's slip with the request type
// spelt out and the admission's account, and closes either way.
TEST_F(LabFormWindowsTest, TheDialogsReprintSavesTheLastSentSlipAndCloses) {
    struct Case {
        const char* reference;
        int button;
        bool prints;
    };
    // The third case names a slip with no exams: Re-print then saves and prints nothing, shows no
    // box, and still closes the dialog.
    for (const Case& c : {Case{"LB00000007", frmPrintRequestForm::kReprint, true},
                          Case{"LB00000007", frmPrintRequestForm::kOK, false},
                          Case{"LB00000099", frmPrintRequestForm::kReprint, false}}) {
        SCOPED_TRACE(c.reference + std::to_string(c.button));
        // The cases share one output file, so a form left by the case before would pass for this
        // one's.
        QFile::remove(printed());
        connection().execute(QStringLiteral("DELETE FROM LABORATORY..tbLabRequestForm"));
        LastReferenceNum = QString::fromLatin1(c.reference);
        // Set to the wrong value beforehand: it turns to Transplant only where a form is made, and
        // stays untouched in the two cases that print nothing.
        TransplantDescription = QStringLiteral("Non_Transplant");
        connection().clearStatementLog();
        frmPrintRequestForm* dialog = ui::forms().get<frmPrintRequestForm>();
        {
            ui::Script none;
            dialog->cmdOption_Click(c.button);
        }
        EXPECT_FALSE(ui::isLoaded<frmPrintRequestForm>());
        EXPECT_EQ(QFile::exists(printed()), c.prints);
        EXPECT_EQ(hospital.count("LABORATORY..tbLabRequestForm"), c.prints ? 3 : 0);
        EXPECT_EQ(TransplantDescription, c.prints ? "Transplant" : "Non_Transplant");
        if (!c.prints) continue;
        // Index 0 is the clean-up, so this is the first saved line. The list's reprint sends 'Y'
        // and H0001 where the dialog sends 'STAT' and ADM77.
        EXPECT_EQ(formCalls().value(1),
                  "LABORATORY..Lab_SaveRequestForm 'NS','L001','WB','N0101','HEM','N0102',"
                  "'STAT','ADM77','R0011','D01','" +
                      kChargedStamp + "','N0101'");
        EXPECT_EQ(savedStats(), "YYY") << "the form's table keeps its one letter";
        const QString form = printedText();
        EXPECT_TRUE(form.contains(QLatin1String("LABORATORY REQUEST FORM"))) << form.toStdString();
        EXPECT_FALSE(form.contains(QLatin1String("RE-PRINT")));
        EXPECT_TRUE(form.contains(QLatin1String("STAT")));
    }
}

// Every statement of the save failing in turn: the user's earlier lines stay
// whole, nothing prints, the nurse is told, and the next try saves once.
TEST_F(LabFormWindowsTest, ASaveFailingAtAnyStatementKeepsTheEarlierLinesAndARetrySavesOnce) {
    // A line of the same user, which the save's clean-up deletes. Finding it again after a failure
    // proves that the deletion was undone as well.
    hospital.insert("LABORATORY..tbLabRequestForm", {{"UserID", "N0101"}, {"ExamID", "L009"}});
    frmReprintLabForm* window = ui::forms().get<frmReprintLabForm>();
    window->mshflexLabList->setRow(2);
    window->mshflexLabList_Click();
    // Keep this equal to the number of statements the save sends: if the save grows, the added
    // ones at the end would go untried. Rounds 1 to 10 fail one statement each and round 11 runs
    // without a failure.
    constexpr int kStatementsOfTheSave = 10;  // the read of the slip's exams to the commit
    for (int k = 1; k <= kStatementsOfTheSave + 1; ++k) {
        SCOPED_TRACE(k);
        const bool fails = k <= kStatementsOfTheSave;
        QFile::remove(printed());
        // Armed just before the click, so that the count begins with the reprint's own first
        // statement.
        if (fails) connection().failStatement(k, db::Error(QStringLiteral("Disk is full.")));
        {
            ui::Script boxes;
            if (fails)
                boxes.expect({"Disk is full.\n\nPlease notify your IT department.", ui::vbInformation,
                              "Notification"});
            window->cmdOption_Click(frmReprintLabForm::kReprint);
            EXPECT_TRUE(boxes.allShown());
        }
        if (!fails) break;
        // One line in all, and that line L009: none of the slip's exams was left behind and the
        // earlier line was not lost.
        EXPECT_EQ(hospital.count("LABORATORY..tbLabRequestForm"), 1);
        EXPECT_EQ(hospital.count("LABORATORY..tbLabRequestForm", "ExamID = 'L009'"), 1);
        EXPECT_FALSE(QFile::exists(printed()));
    }
    // L009 has given way to the slip's three, saved once in spite of the ten tries before.
    EXPECT_EQ(hospital.count("LABORATORY..tbLabRequestForm"), 3);
    EXPECT_TRUE(QFile::exists(printed()));
}

// The form's lines saved and printed: every statement after the commit
// failing in turn, or meeting another station's lock, is told as saved and
// what failed, and the user's earlier line gives way to the slip's three.
TEST_F(LabFormWindowsTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsSaved) {
    frmReprintLabForm* window = ui::forms().get<frmReprintLabForm>();
    SweepAfterCommit(
        connection(),
        {"laboratory request form printed again",
         [this, window] {
             // Added before every round, or the slip's three would replace the same three and the
             // count would not move. With it the table goes from four lines to three, which the
             // negated count reports as a rise from -4 to -3.
             hospital.insert("LABORATORY..tbLabRequestForm", {{"UserID", "N0101"}, {"ExamID", "L009"}});
             window->mshflexLabList->setRow(2);
             window->mshflexLabList_Click();
         },
         [window] { window->cmdOption_Click(frmReprintLabForm::kReprint); },
         // Counted down: each save leaves the slip's three where four were.
         [this] { return -hospital.count("LABORATORY..tbLabRequestForm"); },
         {},
         QStringLiteral("The laboratory request form was saved")});
}

// A print that fails is told and ends there; the lines it saved stay for the laboratory.
TEST_F(LabFormWindowsTest, WithNoPrinterTheNurseIsToldAndTheSavedLinesStay) {
    // Without a factory the print goes to the computer's own printer, so the test is skipped where
    // one is installed.
    report::setPrinterFactory({});
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    frmReprintLabForm* window = ui::forms().get<frmReprintLabForm>();
    window->mshflexLabList->setRow(2);
    window->mshflexLabList_Click();
    ui::Script boxes{
        {"The laboratory request form was saved but could not be printed: No printer is installed. "
         "Add a printer to this computer to print the report.",
         ui::vbInformation, "Notification"}};
    window->cmdOption_Click(frmReprintLabForm::kReprint);
    EXPECT_TRUE(boxes.allShown());
    // The lines are committed before printing starts, so a failed print does not take them back.
    EXPECT_EQ(hospital.count("LABORATORY..tbLabRequestForm", "UserID = 'N0101'"), 3);
    EXPECT_TRUE(ui::isLoaded<frmReprintLabForm>());
}

TEST_F(LabFormWindowsTest, TheChartOpensTheListOfPostedExams) {
    ASSERT_TRUE(chart_->ordersPage->cmdReprintLabForm->isVisibleTo(chart_));
    int rows = 0;
    // Answers the dialog in the nurse's place. The rows are counted in here because the window is
    // already unloaded when the click below returns.
    ui::Script boxes{ui::Script::dialog(QStringLiteral("frmReprintLabForm"), [&](QDialog& dialog) {
        rows = static_cast<frmReprintLabForm&>(dialog).mshflexLabList->Rows();
        return int(QDialog::Rejected);
    })};
    chart_->ordersPage->cmdReprintLabForm->click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(rows, 5);
    EXPECT_FALSE(ui::isLoaded<frmReprintLabForm>());
}
