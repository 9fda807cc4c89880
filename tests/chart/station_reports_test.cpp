// The station reports list on the requests tab: the listed reports with their
// pictures, and each report type printed through its template, read back from
// the rendered PDF.
#include "chart_fixture.h"

#include "chart/tabs/request_status_page.h"
#include "chart/tabs/station_reports.h"
#include "platform/report/report.h"
#include "platform/ui/flex_grid.h"
#include "program_folder.h"
#include "rendered_viewer.h"
#include "shared/dialogs/frm_report.h"

#include <QDateEdit>
#include <QImage>
#include <QTabWidget>

namespace {

// Prints a hospital's station reports from the chart's requests tab and checks what reaches the
// paper. Each test fills STATION..tbNurse_ReportList and the tables a report reads, then opens the
// chart, since the grid is filled on opening. It selects a row and calls the page's double-click
// handler while a ui::Script holds the answers to the boxes expected. The results are then read
// from shared places: ReportParams, the connection's statement log, and the viewer's caption and
// printed text. The script has to stand before the double-click, and the viewer is read only after
// it.
const char* const kReportNames[][2] = {{"0", "Diet List"},
                                       {"1", "Census by Station"},
                                       {"2", "Discharged List"},
                                       {"3", "Requests and Orders"},
                                       {"4", "Posted Medicines"},
                                       {"5", "Posted Supplies"},
                                       {"6", "Processed Requests"},
                                       {"7", "Discharge Notice Status"},
                                       {"8", "Income Report (Detailed)"},
                                       {"9", "Income Report (Summary)"}};

class StationReportsTest : public ChartTest {
protected:
    // The base fixture comes first because the rows below go into the hospital it provides. The
    // reports folder is a static setting of report::Report, so TearDown has to clear it again for
    // the tests that follow.
    void SetUp() override {
        ChartTest::SetUp();
        report::Report::setReportsFolder(ProgramReportsFolder());
        // The two blanks after the dash are deliberate. The parameters of types 0 and 2 are
        // expected to keep both, while the text read back from the Diet List page shows one.
        StationTitle = QStringLiteral("Zerith Pelmar -  VORNHALL");
        // Name and address of the hospital, expected as parameters of types 0 and 2. Later tests
        // update IsShowAmount on this same row, so it must exist before they run.
        hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"Company", "VORNHALL GENERAL HOSPITAL"},
                                                         {"Address1", "12 Harbour Road, Vornhall"}});
    }

    void TearDown() override {
        // The report left by the last print is shared state. It is dropped first, while the folder
        // setting and the base fixture still stand.
        CurrentReport.reset();
        report::Report::setReportsFolder({});
        ChartTest::TearDown();
    }

    // Inserts the ten reports in the order of their codes, which differs from the order of their
    // names. A grid that forgot to sort would therefore show Diet List first instead of Census by
    // Station.
    void listAll() {
        for (const auto& [type, name] : kReportNames)
            hospital.insert("STATION..tbNurse_ReportList",
                            {{"ReportType", type}, {"ReportName", name}, {"RecordStatus", 1}});
    }

    // The chart on its requests tab, the reports list filled.
    ui::FlexGrid& reportsOf(frmFinal*& chart) {
        // Rows of the report list must be inserted before this call. The chart is handed back
        // through the reference parameter because the tests also need it to reach the page's
        // handler.
        chart = open("A0001", "H0001", frmFinal::kRequestStatus);
        return *chart->mshflexReports;
    }

    // A double-click on the row whose report type cell reads `type`.
    void printType(frmFinal* chart, const QString& type) {
        ui::FlexGrid& grid = *chart->mshflexReports;
        // Row 0 is the heading, so the search starts at 1. The type must be in the list: without a
        // match the row selected earlier stays current, and the double-click acts on that one.
        for (int row = 1; row < grid.Rows(); ++row)
            if (grid.TextMatrix(row, 1) == type) grid.setRow(row);
        chart->requestStatusPage->mshflexReports_DblClick();
    }

    // The mark is the size of the log taken before an action, so the result holds just the
    // statements sent from then on.
    QStringList sentSince(qsizetype mark) { return connection().statementLog().mid(mark); }

    // Answers the date prompt with two days.
    static ui::Script::Entry dates(QDate from, QDate to, QString* caption = nullptr) {
        // The answer runs later, when the dialog opens, so the days are captured by value. The
        // caption is captured as a pointer: the string it points to must outlive the script.
        return ui::Script::dialog("frmReport", [=](QDialog& d) {
            auto& prompt = static_cast<frmReport&>(d);
            if (caption) *caption = prompt.windowTitle();
            prompt.dtpFrom->setDate(from);
            prompt.dtpTo->setDate(to);
            // Option 0 accepts the days, so it is pressed after both are set. Option 1, used by
            // cancelDates, gives up the print.
            prompt.cmdOption_Click(0);
            return int(QDialog::Accepted);
        });
    }

    static ui::Script::Entry cancelDates() {
        return ui::Script::dialog("frmReport", [](QDialog& d) {
            static_cast<frmReport&>(d).cmdOption_Click(1);
            return int(QDialog::Rejected);
        });
    }

    // Holds the caption and text of the last report viewed. Every print needs a fresh entry() in
    // its script, and the next print replaces what was read.
    RenderedViewer viewer;
};

// Compares pixels, since two pixmaps drawn separately are different objects even when they look
// alike. A null first picture never matches, so two missing pictures cannot pass as equal.
bool samePicture(const QPixmap& a, const QPixmap& b) {
    return !a.isNull() && a.toImage() == b.toImage();
}

}  // namespace

TEST_F(StationReportsTest, ReportsAreListedByNameWithThePictureOfTheirPlace) {
    listAll();
    // A row with RecordStatus 0 must stay out. Its name would sort last, so if it were listed the
    // grid would have 12 rows instead of 11.
    hospital.insert("STATION..tbNurse_ReportList",
                    {{"ReportType", "10"}, {"ReportName", "Zz Unlisted"}, {"RecordStatus", 0}});
    frmFinal* chart = nullptr;
    ui::FlexGrid& grid = reportsOf(chart);
    // The blank second field of the query leaves grid column 2 free for the picture. The type
    // lands in column 1 and the name in column 3.
    EXPECT_EQ(
        connection().statementLog().filter("tbNurse_ReportList").first(),
        "Select ReportType,'',ReportName [Report Name] From STATION..tbNurse_ReportList Where RecordStatus=1 "
        "Order By ReportName");
    // One heading row and ten reports. The test stops here on a mismatch because the checks below
    // read fixed rows up to the tenth.
    ASSERT_EQ(grid.Rows(), 11);
    EXPECT_TRUE(grid.isEnabled());
    EXPECT_EQ(grid.TextMatrix(0, 3), "Report Name");
    EXPECT_EQ(grid.TextMatrix(0, 2), "");
    EXPECT_EQ(grid.TextMatrix(1, 3), "Census by Station");
    EXPECT_EQ(grid.TextMatrix(1, 1), "1");
    EXPECT_EQ(grid.TextMatrix(10, 3), "Requests and Orders");
    // A zero width hides the type from the nurse but keeps its text in the cell, where printType
    // and the double-click look for it.
    EXPECT_EQ(grid.ColWidth(1), 0);
    EXPECT_EQ(grid.ColWidth(2), 350);

    // Pictures go by the row's place in the list, not by its report.
    const QPixmap expected[] = {
        chart::ReportListPicture(1),    chart::ReportListPicture(2), chart::ReportListOverlay(3, 4),
        chart::ReportListOverlay(6, 5), chart::ReportListPicture(5), chart::ReportListPicture(7),
        chart::ReportListPicture(8),    chart::ReportListPicture(9), chart::ReportListPicture(10)};
    // Rows count from 1 and the array from 0. Row 3, for example, is Discharge Notice Status, type
    // 7, and must show expected[2], the overlay of 3 and 4, whatever its type.
    for (int row = 1; row <= 9; ++row) {
        EXPECT_TRUE(samePicture(grid.CellPicture(row, 2), expected[row - 1])) << row;
        EXPECT_NEAR(grid.RowHeight(row), 280, 15) << row;
    }
    EXPECT_TRUE(grid.CellPicture(10, 2).isNull()) << "the tenth row has no picture";
    // Proves that the overlay changes the picture. Were it equal to plain picture 3, the check of
    // row 3 would pass with the overlay missing.
    EXPECT_FALSE(samePicture(chart::ReportListOverlay(3, 4), chart::ReportListPicture(3)));
}

TEST_F(StationReportsTest, AnEmptyListIsDisabledAndTakesNoDoubleClick) {
    frmFinal* chart = nullptr;
    ui::FlexGrid& grid = reportsOf(chart);
    EXPECT_FALSE(grid.isEnabled());
    // An empty list keeps the heading and one blank row. That blank row is the one the
    // double-click below meets.
    EXPECT_EQ(grid.Rows(), 2);
    chart->requestStatusPage->mshflexReports_DblClick();  // no viewer, no box
}

TEST_F(StationReportsTest, EachReportPrintsItsTemplateWithItsParametersAndCaption) {
    listAll();
    // Gives the type 7 report a notice of station TLM to print. The listed types alone would leave
    // its page without a notice.
    hospital.insert("STATION..tbNurseDischargeNotice", {{"IDNum", "A0001"},
                                                        {"RecordStatus", "F"},
                                                        {"StationID", "TLM"},
                                                        {"NoticeDate", "2026-12-12 08:00:00"}});
    // Types 4, 5 and 6 must still be given A0001, the admission of the open chart, and not the
    // patient selected elsewhere.
    SelectedPatient.PatientHospNum = QStringLiteral("H0002");  // another patient chosen in the list since
    frmFinal* chart = nullptr;
    reportsOf(chart);
    // Types 3, 8 and 9 are left out because they ask for dates first; they have a test of their
    // own. The parameters are compared as a whole list, so their number and order count too.
    const struct {
        const char* type;
        const char* caption;
        QVector<db::Value> params;
        const char* printed;    // a text of the rendered page
        const char* statement;  // sent before the template, or nullptr
    } cases[] = {
        {"0",
         "Diet List",
         {"TLM", "VORNHALL GENERAL HOSPITAL", "12 Harbour Road, Vornhall",
          "Zerith Pelmar -  VORNHALL - Diet List"},
         "Zerith Pelmar - VORNHALL - Diet List",
         nullptr},
        {"1",
         "Census Report by Station",
         {"12/12/2026"},
         "",
         "PATIENT_DATA..sp_Adm_CensusByStation '2026/12/12','TLM'"},
        {"2",
         "Discharged List",
         {"Zerith Pelmar -  VORNHALL", "VORNHALL GENERAL HOSPITAL", "12 Harbour Road, Vornhall"},
         "",
         "STATION..Nurse_dischargeList 'TLM','12/12/2026'"},
        // Given no caption, the viewer is named after its report.
        {"4", "Posted Medicines", {"A0001", false}, "POSTED MEDICINES", nullptr},
        {"5", "Posted Supplies", {"A0001", false}, "POSTED SUPPLIES", nullptr},
        {"6", "List of Processed Request", {"A0001", "TLM"}, "LIST OF PROCESSED REQUESTS", nullptr},
        {"7", "Patient Discharge Notice Status", {"TLM"}, "FINAL NOTICE", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Types 1 and 2 expect 12/12/2026, so a print that trusted this stale date would fail. It
        // is set again on each pass because a print may have brought it up to date.
        ServerDate = kServerNow.addDays(-1);  // the chart was opened yesterday
        // Taken right before the double-click, so a statement found later belongs to this case and
        // not to an earlier one.
        const qsizetype mark = connection().statementLog().size();
        ui::Script boxes{viewer.entry()};
        printType(chart, QString::fromLatin1(c.type));
        // Shows that the viewer really opened. Without this check the caption and text of the case
        // before could be read as if they were new.
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(viewer.caption, c.caption);
        EXPECT_EQ(ReportParams, c.params);
        EXPECT_TRUE(viewer.printed.contains(QLatin1String(c.printed))) << viewer.printed.toStdString();
        // Types 1, 4, 5, 6 and 7 are not given the hospital's name as a parameter, so their pages
        // must get it in another way.
        EXPECT_TRUE(viewer.printed.contains("VORNHALL GENERAL HOSPITAL"));
        // The list is searched for the whole statement, not a part of it. For type 1 this pins two
        // date forms: the procedure gets '2026/12/12' while the template gets 12/12/2026.
        if (c.statement) EXPECT_TRUE(sentSince(mark).contains(QLatin1String(c.statement))) << c.statement;
    }
}

TEST_F(StationReportsTest, DatedReportsAskForTheirDaysAndPrintNothingWhenCancelled) {
    listAll();
    // Types 8 and 9 stop at a refusal without their rights, as the next test shows, and the date
    // prompt would never come. The rights are granted before the chart opens.
    grantRights("|1|10|11|12|16|18|21");
    frmFinal* chart = nullptr;
    reportsOf(chart);
    const struct {
        const char* type;
        const char* prompt;
        const char* caption;
        bool showAmount;
    } cases[] = {{"3", "ENTER Report Date", "List of Request and Orders", false},
                 {"8", "Enter Report Date for Income Report", "Income Report (Detailed)", true},
                 {"9", "Enter Report Date for Income Report", "Income Report (Summary)", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        {
            // The script lists the prompt alone. A viewer opened after the cancel would be a box
            // it does not expect. The inner block ends this script before the next one is made.
            ui::Script cancelled{cancelDates()};
            printType(chart, QString::fromLatin1(c.type));
            EXPECT_TRUE(cancelled.allShown());
        }
        QString prompt;
        connection().execute(
            QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsShowAmount = %1").arg(c.showAmount));
        // Order matters: the days are asked first and the viewer follows. The prompt string is
        // declared before the script, so it is still there when the dialog writes its title.
        ui::Script boxes{dates(QDate(2026, 12, 1), QDate(2026, 12, 12), &prompt), viewer.entry()};
        printType(chart, QString::fromLatin1(c.type));
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(prompt, c.prompt);
        EXPECT_EQ(viewer.caption, c.caption);
        // The three types share just their first three parameters, so more may follow. The test
        // stops on a shorter list because at() must not be called past the end.
        ASSERT_GE(ReportParams.size(), 3);
        // Days go to the template without leading zeros: 1 December 2026 becomes 12/1/2026.
        EXPECT_EQ(ReportParams.at(0).toString(), "12/1/2026");
        EXPECT_EQ(ReportParams.at(1).toString(), "12/12/2026");
        EXPECT_EQ(ReportParams.at(2).toString(), "TLM");
    }
}

TEST_F(StationReportsTest, IncomeReportsNeedTheirRightBeforeAnyPrompt) {
    listAll();
    frmFinal* chart = nullptr;
    reportsOf(chart);
    for (const auto& [type, refusal] :
         {std::pair{"8", "Sorry you don't have access right to view Detailed Income Report."},
          std::pair{"9", "Sorry you don't have access right to view Summary Income Report."}}) {
        // No rights were granted here, and the script holds the refusal alone. A date prompt or a
        // viewer, before or after it, would be unexpected.
        ui::Script boxes{{refusal, ui::vbInformation, "Message"}};
        printType(chart, QString::fromLatin1(type));
        EXPECT_TRUE(boxes.allShown()) << type;
    }
}

TEST_F(StationReportsTest, TheTypeIsReadWithoutBlanksAndAnyOtherCodePrintsNothing) {
    // The blanks around the 6 must be dropped before the type is compared. The name begins with A
    // so that this report sorts into row 1, ahead of the B names.
    hospital.insert("STATION..tbNurse_ReportList",
                    {{"ReportType", " 6 "}, {"ReportName", "A Processed"}, {"RecordStatus", 1}});
    // Each code tempts a looser reading: the first character of 10 is a valid type, and a lone
    // blank turned into a number would be 0, the Diet List.
    for (const char* odd : {"10", "A", " "})
        hospital.insert(
            "STATION..tbNurse_ReportList",
            {{"ReportType", odd}, {"ReportName", QStringLiteral("B %1").arg(odd)}, {"RecordStatus", 1}});
    frmFinal* chart = nullptr;
    ui::FlexGrid& grid = reportsOf(chart);
    for (int row = 2; row < grid.Rows(); ++row) {
        grid.setRow(row);
        chart->requestStatusPage->mshflexReports_DblClick();  // nothing shown
    }
    // The valid row comes last, which also shows that the refused codes before it did not stop the
    // list from printing.
    grid.setRow(1);
    ui::Script boxes{viewer.entry()};
    chart->requestStatusPage->mshflexReports_DblClick();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(viewer.caption, "List of Processed Request");
}

TEST_F(StationReportsTest, PostedItemsPrintDayByDayWithAmountsOnlyWhereShown) {
    hospital.insert("INVENTORY..tbInvMaster", {{"ItemID", "PH0001"}, {"ItemName", "PARACETAMOL 500MG TAB"}});
    hospital.insert("INVENTORY..tbInvMaster", {{"ItemID", "CS0001"}, {"ItemName", "IV CANNULA G18"}});
    // The two medicines fall on different days, so the page needs two day headings. Their amounts
    // make 12.50 + 25.00 = 37.50; the supply of 75.00 must not enter that sum.
    for (const auto& [item, revenue, when, amount] :
         {std::tuple{"PH0001", "PH", "2026-12-11 22:40:00", 12.5},
          std::tuple{"PH0001", "PH", "2026-12-12 06:10:00", 25.0},
          std::tuple{"CS0001", "CS", "2026-12-12 07:00:00", 75.0}})
        hospital.insert("INVENTORY..tbInvStockCard", {{"Refnum", "CS1001"},
                                                      {"IdNum", "A0001"},
                                                      {"ItemID", item},
                                                      {"RevenueID", revenue},
                                                      {"Quantity", 1},
                                                      {"Amount", amount},
                                                      {"TransDate", when},
                                                      {"UserID", "N0103"}});
    listAll();
    frmFinal* chart = nullptr;
    reportsOf(chart);
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        // The chart is already open and stays open for both passes, so the setting has to be read
        // at each print. arg() writes the bool as 0 or 1.
        connection().execute(
            QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsShowAmount = %1").arg(shown));
        ui::Script boxes{viewer.entry()};
        printType(chart, "4");
        // Folds line breaks and runs of blanks into single blanks, so a text that the page breaks
        // over two lines is still found.
        const QString page = viewer.printed.simplified();
        // Each text is also tried without its blanks, because text read back from a PDF can lose
        // them: "December 11, 2026" may come as "December11,2026".
        for (const char* text : {"POSTED MEDICINES", "DELA CRUZ, JUAN PEREZ", "December 11, 2026",
                                 "December 12, 2026", "PARACETAMOL 500MG TAB", "Total items posted: 2"})
            EXPECT_TRUE(page.contains(QLatin1String(text)) || page.contains(QString(text).remove(' ')))
                << text << "\n"
                << viewer.printed.toStdString();
        EXPECT_FALSE(page.contains("IV CANNULA")) << "supplies are not medicines";
        // The total must appear when amounts are on and be absent when they are off, so one check
        // covers both passes.
        EXPECT_EQ(page.contains("37.50"), shown);
        if (!shown) EXPECT_FALSE(page.contains("0.00")) << "no amount at all where amounts are not shown";
    }
}

TEST_F(StationReportsTest, RequestListsPrintTheStationsAndTheAdmissionsRequests) {
    // Four requests in four states, two for each admission. All carry a process date, even those
    // not processed, so a report that went by that date instead of RecordStatus would list too
    // many.
    for (const auto& [num, id, desc, status] :
         {std::tuple{"L001", "A0001", "CBC", "X"}, std::tuple{"L002", "A0001", "URINALYSIS", ""},
          std::tuple{"X001", "A0002", "CHEST PA", "R"}, std::tuple{"C500B", "A0002", "WOUND DRESSING", "C"}})
        hospital.insert("STATION..tbNurseLogBook",
                        {{"RequestNum", num},
                         {"IdNum", id},
                         {"HospNum", id == QLatin1String("A0001") ? "H0001" : "H0002"},
                         {"RevenueID", "LB"},
                         {"Description", desc},
                         {"Quantity", 1},
                         {"RequestDate", "2026-12-12 07:00:00"},
                         {"StationID", "TLM"},
                         {"RecordStatus", status},
                         {"ProcessDate", "2026-12-12 08:15:00"},
                         {"ProcessBy", "MT01"}});
    listAll();
    frmFinal* chart = nullptr;
    reportsOf(chart);
    {
        ui::Script boxes{viewer.entry()};
        printType(chart, "6");
        const QString page = viewer.printed.simplified();
        EXPECT_TRUE(page.contains("CBC")) << viewer.printed.toStdString();
        EXPECT_FALSE(page.contains("URINALYSIS")) << "only what was processed";
        // Of the four requests two belong to the chart's admission A0001, and of those just the
        // CBC has status X, hence 1.
        EXPECT_TRUE(page.contains("Total processed requests: 1"));
    }
    // First and last day are the same. The requests were made at 07:00, so the range must cover
    // the whole last day and not end at its midnight.
    ui::Script boxes{dates(QDate(2026, 12, 12), QDate(2026, 12, 12)), viewer.entry()};
    printType(chart, "3");
    const QString page = viewer.printed.simplified();
    // The list is by station, not by the open chart: it names patients of both admissions and
    // counts all four requests.
    for (const char* text : {"LIST OF REQUESTS AND ORDERS", "DELA CRUZ", "SANTOS", "URINALYSIS", "PENDING",
                             "PROCESSED", "REVOKED", "CANCELLED", "Total requests: 4"})
        EXPECT_TRUE(page.contains(QLatin1String(text))) << text << "\n" << viewer.printed.toStdString();
}

// A charge cancelled at the station stays processed in the log book beside its
// reversal: the paper marks it cancelled and does not count it. A slip holding
// an item twice with one cancel keeps the other standing.
TEST_F(StationReportsTest, ProcessedRequestsMarkAChargeCancelledAtTheStationAndDoNotCountIt) {
    int minute = 0;
    // Adds one log row of the chart's admission. The minute counter gives each row its own time,
    // 07:01 up to 07:06, in the order of the calls.
    const auto logBook = [&](const char* slip, const char* item, const char* desc, int quantity,
                             const char* status) {
        hospital.insert(
            "STATION..tbNurseLogBook",
            {{"RequestNum", slip},
             {"IdNum", "A0001"},
             {"HospNum", "H0001"},
             {"ItemID", item},
             {"RevenueID", "NS"},
             {"Description", desc},
             {"Quantity", quantity},
             {"RequestDate", QStringLiteral("2026-12-12 07:%1:00").arg(++minute, 2, 10, QChar(u'0'))},
             {"RequestBy", "N0101"},
             {"StationID", "TLM"},
             {"RecordStatus", status}});
    };
    logBook("NS000101", "C500B", "WOUND DRESSING", 1, "X");
    logBook("NS000101", "C501", "SUTURE REMOVAL", 1, "X");
    // The reversal repeats slip and item with quantity -1 and status C, while the charge above
    // keeps its X. The report has to pair the two to know that the charge was cancelled.
    logBook("NS000101", "C500B", "WOUND DRESSING", -1, "C");
    logBook("NS000102", "C600", "NEBULIZATION", 1, "X");
    logBook("NS000102", "C600", "NEBULIZATION", 1, "X");
    // One reversal against two equal charges cancels one of them. Matching by slip and item alone,
    // without counting, would mark both.
    logBook("NS000102", "C600", "NEBULIZATION", -1, "C");
    listAll();
    frmFinal* chart = nullptr;
    reportsOf(chart);
    ui::Script boxes{viewer.entry()};
    printType(chart, "6");
    QStringList lines;
    // The text is split into lines before blanks are folded, since simplified() would turn the
    // line breaks into blanks and merge the rows.
    for (const QString& line : viewer.printed.split(u'\n'))
        if (line.contains("WOUND DRESSING") || line.contains("SUTURE REMOVAL") ||
            line.contains("NEBULIZATION"))
            lines << line.simplified();
    // Six log rows give four printed lines: the two reversals are not lines of their own.
    ASSERT_EQ(lines.size(), 4) << viewer.printed.toStdString();
    // Takes the last word of each matching line, so it relies on the status being printed last.
    // Sorting makes the result independent of which of the two equal charges is marked.
    const auto statusOf = [&](const char* desc) {
        QStringList found;
        for (const QString& line : lines)
            if (line.contains(QLatin1String(desc))) found << line.section(u' ', -1);
        found.sort();
        return found;
    };
    EXPECT_EQ(statusOf("WOUND DRESSING"), QStringList({"CANCELLED"}));
    EXPECT_EQ(statusOf("SUTURE REMOVAL"), QStringList({"PROCESSED"}));
    EXPECT_EQ(statusOf("NEBULIZATION"), QStringList({"CANCELLED", "PROCESSED"}));
    const QString page = viewer.printed.simplified();
    // Suture removal and one nebulization stand, which makes 2. The wound dressing and the other
    // nebulization are the 2 cancelled ones.
    EXPECT_TRUE(page.contains("Total processed requests: 2")) << viewer.printed.toStdString();
    EXPECT_TRUE(page.contains("Charges cancelled at the station, not counted: 2"));
}
