/*
 * Drives the chart's list of other departments from the clicked line to the order row or the typed
 * request window. A line first passes the gate of rights, clearance, closed account and cash
 * basis, and then opens a picker or the Request window. A picker's ticks and the orders grid must
 * stay in step both ways, so tests change one and look at the other. Modal windows are answered by
 * scripts set up before the click, because the click does not return until they close. The Request
 * window is replaced by a recorder that keeps what it was handed.
 */
#include "chart_orders_fixture.h"
#include "chart_windows_recorder.h"

#include "chart/central_supply_rules.h"
#include "chart/exam_pickers.h"
#include "chart/tabs/other_departments.h"

#include <QLineEdit>

using chart::OrdersPage;

namespace {

// One department with the names its picker is known by. The same test runs over the whole table,
// so a difference between pickers has to be a field here.
struct PickerCase {
    const char* code;
    const char* department;  // its line in the other departments' list
    // Written into the order row, so that the grid can find the list holding the tick.
    const char* listName;
    const char* window;
    // False means that no amount is asked for and that the row has neither a price nor the charge
    // mark.
    bool priced;
};

const PickerCase kPickers[] = {
    {"CT", "CT-SCAN", "lstListCT", "frmCTfile", true},
    {"HS", "HEART STATION", "lstListHS", "frmHeart", true},
    {"NU", "NUCLEAR MEDICINE", "lstListNuclear", "frmNuclear", true},
    {"PT", "PHYSICAL THERAPY", "lstListPT", "frmPTFile", true},
    {"PA", "PULMONARY", "lstListRTS", "frmRTfile", true},
    {"NE", "NEUROLOGY", "lstListNeuro", "frmNeuRoExams", true},
    {"AU", "AUDIOMETRY", "lstListAudio", "frmAudio", false},
};

// Gives the departments in the table the same exam E7, so one set of steps and expected values
// serves them all.
class ExamPickersTest : public ChartOrdersTest {
protected:
    void SetUp() override {
        ChartOrdersTest::SetUp();
        for (const PickerCase& c : kPickers) {
            // CT is skipped because its department line is expected from the base fixture's
            // hospital; its exam E7 is still added below.
            if (QLatin1String(c.code) != QLatin1String("CT"))
                hospital.insert("BUILD_FILE..tbCoRevenueCode",
                                {{"RevenueID", c.code}, {"ItemName", c.department}});
            // The description holds an apostrophe, as the departments' own names do.
            hospital.insert("BUILD_FILE..tbCoOtherExam", {{"RevenueID", c.code},
                                                          {"ExamID", "E7"},
                                                          {"Description", "PATIENT'S STUDY"},
                                                          {"Status", "A"},
                                                          {"RateB", 850}});
        }
        // Audiometry must be marked as not on cash basis, since an unset mark counts as cash basis
        // and would stop its picker from opening.
        connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyAU = 1"));
    }

    // A department line ends with its two-letter code, so the last two characters identify it
    // whatever the name before them. A missing line is reported as a failure and gives -1.
    static int othersLine(frmFinal* chart, const QString& code) {
        for (int i = 0; i < chart->lstListOthers->ListCount(); ++i)
            if (ui::Right(chart->lstListOthers->List(i), 2) == code) return i;
        ADD_FAILURE() << "no department line " << code.toStdString();
        return -1;
    }
};

}  // namespace

// Each picker's road: the department line opens it, a tick adds a priced
// row, an untick takes it out, a second tick puts it back, Close unticks the
// department line; and the row goes with the grid's double-click again.
TEST_F(ExamPickersTest, EachPickerTicksItsExamIntoTheOrdersAndOut) {
    for (const PickerCase& c : kPickers) {
        SCOPED_TRACE(c.code);
        frmFinal* chart = open("A0001", "H0001");
        chart->Form_Initialize();
        ExamPicker* picker = PickerOfDepartment(QString::fromLatin1(c.code));
        ASSERT_NE(picker, nullptr);
        ASSERT_EQ(picker->objectName(), QLatin1String(c.window));
        const int departmentLine = othersLine(chart, QString::fromLatin1(c.code));
        const QString departmentText = chart->lstListOthers->List(departmentLine);
        // Cleared so that the log checks below see this picker's statements and not those of
        // opening the chart or of the previous round.
        connection().clearStatementLog();
        {
            // The steps in this function run while the picker is open, inside clickLine. The
            // remarks window opens on top of it, so its script is nested and checked before the
            // picker closes.
            ui::Script boxes{ui::Script::dialog(QString::fromLatin1(c.window), [&](QDialog&) {
                // The picker is handed the whole department line, not just the code at its end.
                EXPECT_EQ(picker->hiddenBox()->text(), departmentText);
                ui::Script remarksBox{remarks([](frmRemarks& window) {
                    window.Option1[1]->setChecked(true);
                    window.txtRemarks->setPlainText("PT'S REQUEST");
                })};
                click(picker->examList(), "E7");
                EXPECT_TRUE(remarksBox.allShown());
                picker->cmdClose_Click();
                return int(QDialog::Accepted);
            })};
            chart->lstListOthers->clickLine(departmentLine);
            EXPECT_TRUE(boxes.allShown());
        }
        EXPECT_FALSE(chart->lstListOthers->Selected(othersLine(chart, QString::fromLatin1(c.code))))
            << "Close unticks the department line";
        // Close ends the visit to the picker but leaves its ticks, which still stand for rows in
        // the grid.
        EXPECT_TRUE(ticked(picker->examList(), "E7"));
        const QString line = picker->examList()->List(lineOf(picker->examList(), "E7"));
        // PATIENT'S STUDY becomes Patient's study, and the rate of 850 is written with a leading
        // blank. For audiometry price and mark stay empty although a rate is stored. The list
        // name, the line's text and its index lead from the row back to the tick.
        EXPECT_EQ(row(chart, 1),
                  QStringList({c.code, "E7", "Patient's study", "1", c.priced ? " 850" : "", "",
                               c.priced ? "Y" : "", "PT'S REQUEST", c.listName, line,
                               QString::number(lineOf(picker->examList(), "E7")), "0", "0", "0", "0", "0"}));
        const QStringList log = connection().statementLog();
        const QString amount = QStringLiteral("STATION..Nurse_GetExamAmount '%1','B','E7'").arg(c.code);
        // The amount is asked for exactly when the picker is priced, so audiometry must not send
        // this statement at all.
        EXPECT_EQ(log.contains(amount), c.priced);
        // Unlike the amount, the status check is sent for unpriced exams as well.
        EXPECT_TRUE(
            log.contains(QStringLiteral("STATION..Nurse_CheckExamStatus 'A0001','E7','%1'").arg(c.code)));

        click(picker->examList(), "E7");
        EXPECT_TRUE(chart->ordersPage->holdsNoOrders()) << "the untick takes the only row out";
        {
            // The earlier remarks went with the row, so ticking again asks for them again.
            ui::Script boxes{remarks()};
            click(picker->examList(), "E7");
        }
        EXPECT_EQ(chart->mshflexOrders->TextMatrix(1, OrdersPage::kCode), "E7");
        // The double-click handler works on the grid's current row, so the row is selected first.
        // This is the way back: removing the order must clear the tick, or the list would show an
        // exam that is no longer ordered.
        chart->mshflexOrders->setRow(1);
        chart->mshflexOrders_DblClick();
        EXPECT_FALSE(ticked(picker->examList(), "E7")) << "the grid's double-click unticks the picker's line";
        EXPECT_TRUE(chart->ordersPage->holdsNoOrders());
    }
}

TEST_F(ExamPickersTest, TickOfAnExamAlreadyInTheGridAddsNoSecondRowAndAFailedCheckUnticks) {
    frmFinal* chart = open("A0001", "H0001");
    chart->Form_Initialize();
    frmCTfile* picker = ui::forms().get<frmCTfile>();
    {
        ui::Script boxes{remarks()};
        click(picker->lstListCT, "E7");
    }
    // A click on the ticked line again (the keyboard moving onto it is one): no dialog, no row.
    picker->lstListCT->setCurrentIndex(picker->lstListCT->model()->index(lineOf(picker->lstListCT, "E7"), 0));
    // Calls the handler directly, as a click that leaves the tick as it was. The handler has to
    // notice that E7 already has its row.
    picker->lstList_Click();
    // The title row and one order.
    EXPECT_EQ(chart->mshflexOrders->Rows(), 2);
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(1, OrdersPage::kCode), "E7");

    // A check that fails: the nurse is told, and the list holds no tick without its row.
    connection().failStatement(1, db::Error(QStringLiteral("check gone")));
    {
        ui::Script boxes{
            {"check gone\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
        // The list has ticked the line before the check runs, so the failure must take that tick
        // back.
        click(picker->lstListCT, "C01");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_FALSE(ticked(picker->lstListCT, "C01"));
    // E7 from the first part is still the single order; the failed C01 neither added a row nor
    // removed one.
    EXPECT_EQ(chart->mshflexOrders->Rows(), 2);
}

TEST_F(ExamPickersTest, NeurologyCloseBoxActsAsClose) {
    frmFinal* chart = open("A0001", "H0001");
    chart->Form_Initialize();
    frmNeuRoExams* picker = ui::forms().get<frmNeuRoExams>();
    const int departmentLine = othersLine(chart, "NE");
    {
        ui::Script boxes{ui::Script::dialog("frmNeuRoExams", [&](QDialog&) {
            EXPECT_TRUE(chart->lstListOthers->Selected(othersLine(chart, "NE")));
            // Closes the window itself instead of calling cmdClose_Click, so the window's own
            // close handling has to untick the department line.
            picker->close();
            return int(QDialog::Rejected);
        })};
        chart->lstListOthers->clickLine(departmentLine);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_FALSE(chart->lstListOthers->Selected(othersLine(chart, "NE")));
    EXPECT_TRUE(ui::isLoaded<frmNeuRoExams>()) << "the picker stays loaded with its ticks";
}

// The department line's gate, refusal by refusal.
struct OthersRefusalCase {
    // Names the test instance and also picks out NoRight, the case that is arranged without a
    // statement.
    const char* name;
    const char* code;
    const char* arrange;  // one statement on the hospital, or ""
    QString message;
    int style;
    // Whether the department line keeps its tick after the refusal. This is true for the closed
    // account and false for the other cases.
    bool stillTicked;
};

class OthersGateTest : public ExamPickersTest, public ::testing::WithParamInterface<OthersRefusalCase> {};

TEST_P(OthersGateTest, RefusalShowsItsMessageAndOpensNothing) {
    const OthersRefusalCase& c = GetParam();
    frmFinal* chart = open("A0001", "H0001");
    chart->Form_Initialize();
    // The right belongs to the signed-in user and not to the hospital's tables, so it is changed
    // through grantRights.
    if (QLatin1String(c.name) == QLatin1String("NoRight"))
        grantRights("|10|");
    else if (*c.arrange != '\0')
        connection().execute(QString::fromLatin1(c.arrange));
    // With the by-pass allowed, a cash basis refusal can be followed by an offer; switched off,
    // the refusal is the one box to expect.
    IsAllowByPassClinicalDepartmentCashBasis = false;
    {
        ui::Script boxes{{c.message, c.style, "Message"}};
        chart->lstListOthers->clickLine(othersLine(chart, QString::fromLatin1(c.code)));
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(chart->lstListOthers->Selected(othersLine(chart, QString::fromLatin1(c.code))), c.stillTicked);
    EXPECT_TRUE(chart->ordersPage->holdsNoOrders());
    // The picker has already been given the department line when the gate refuses, even though its
    // window never opens. The closed account is left out because its tick stays.
    if (ExamPicker* picker = PickerOfDepartment(QString::fromLatin1(c.code)); picker && !c.stillTicked)
        EXPECT_EQ(ui::Right(picker->hiddenBox()->text(), 2), QString::fromLatin1(c.code));
}

// One case for each kind of refusal, with two for cash basis because the wording differs: physical
// therapy names the Billing Officer, audiometry the Credit & Collection Officer. Those two also
// show that a mark of 0 and a missing mark are both refused. The last argument turns the case name
// into the test's name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Refusals, OthersGateTest,
    ::testing::Values(
        OthersRefusalCase{"NoRight", "CT", "", "Sorry you don't have access right to Request Exams.",
                          ui::vbInformation, false},
        OthersRefusalCase{
            "ClearedCT", "CT",
            "INSERT INTO STATION..tbNurseDepartmentClearance (IdNum, RevenueID, ClearDate) "
            "VALUES ('A0001', 'CT', '2026-12-12 08:00:00')",
            "Patient is already cleared by (CT-Scan  Department). If you have requests to make, "
            "notify the Billing staff immediately for further instructions.....",
            ui::vbInformation, false},
        OthersRefusalCase{
            "ClosedAccount", "HS", "UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 08:00:00'",
            "The patient's account has already been closed . If you have charges to make, notify "
            "the Billing staff immediately for further instructions.....",
            ui::vbExclamation, true},
        OthersRefusalCase{
            "CashBasisPT", "PT", "UPDATE PATIENT_DATA..tbPatient2 SET OkeyPT = 0",
            "The patient's account has been placed under cash basis for ( Physical Therapy Charges ) "
            "by the Billing Officer. Please advise the patient/watcher to see the Billing staff "
            "immediately for further instructions.",
            ui::vbExclamation, false},
        OthersRefusalCase{
            "CashBasisAU", "AU", "UPDATE PATIENT_DATA..tbPatient2 SET OkeyAU = NULL",
            "The patient's account has been placed under cash basis for ( Audiometry Charges ) by "
            "the Credit & Collection Officer. Please refer to Credit & Collection Department for "
            "further instructions.",
            ui::vbExclamation, false}),
    [](const ::testing::TestParamInfo<OthersRefusalCase>& info) { return std::string(info.param.name); });

TEST(OtherDepartments, TableAndCallTexts) {
    // Built like a line of the list: the name, a run of blanks and the code in the last two
    // characters.
    const chart::OtherDepartment mri =
        chart::OtherDepartmentOf(QStringLiteral("MRI") + QString(30, ' ') + "MI");
    EXPECT_EQ(mri.caption, "MRI Request Entry");
    EXPECT_EQ(
        chart::OtherCashBasisRefusal(mri),
        "The patient's account has been placed under cash basis \rfor ( MRI Charges ) by the Credit & "
        "Collection Officer. \rPlease refer to Credit & Collection Department for further instructions.");
    // DC has no caption of its own, so the department's name from the line serves as caption and
    // appears in the messages.
    const chart::OtherDepartment other =
        chart::OtherDepartmentOf(QStringLiteral("DENTAL CLINIC") + QString(30, ' ') + "DC");
    EXPECT_EQ(other.code, "DC");
    EXPECT_EQ(other.caption, "DENTAL CLINIC");
    EXPECT_EQ(chart::OtherDepartmentPick(other).clearedHead,
              "Patient is already cleared by (DENTAL CLINIC Department). ");
    // The second argument replaces the text in the brackets; without it MRI above shows its own
    // charge name.
    EXPECT_EQ(
        chart::OtherCashBasisRefusal(other, "DENTAL"),
        "The patient's account has been placed under cash basis \rfor ( DENTAL ) by the Credit & "
        "Collection Officer. \rPlease refer to Credit & Collection Department for further instructions.");
    EXPECT_EQ(chart::OtherDepartmentOf("NEUROLOGY" + QString(30, ' ') + "NE").window,
              chart::OtherWindow::Neurology);
    // The number is trimmed and its apostrophe doubled, so O'1 with blanks around it becomes
    // 'O''1' and stays inside the quoted text.
    EXPECT_EQ(chart::MriCashBasisQuery(" O'1 "),
              "Select isnull(okeymri,0) OkeyMRI from patient_data..tbpatient2 where idnum ='O''1'");
    // Reads the mammography mark but returns it under the name OkeyMRI, so a reader of either
    // query looks for the same column.
    EXPECT_EQ(chart::WomensCentreCashBasisQuery("A1"),
              "Select isnull(okeymammo,0) OkeyMRI from patient_data..tbpatient2 where idnum ='A1'");
    // The department code is trimmed too: DC with a trailing blank is sent as 'DC'.
    EXPECT_EQ(chart::OtherDeptCashBasisQuery("A1", "DC "),
              "STATION..sp_Nurse_Check_OtherDept_If_CashBasis 'A1','DC'");
}

// MRI on cash basis: the refusal, the by-pass offer, a sign-in that fails and
// one that holds; the typed entry opens under the by-pass only while it is shown.
TEST_F(ExamPickersTest, MriOnCashBasisOpensTheTypedEntryUnderASupervisorsByPass) {
    hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "MI"}, {"ItemName", "MRI"}});
    // 0 puts the account on cash basis for MRI, which starts the refusal.
    connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyMRI = 0"));
    frmFinal* chart = open("A0001", "H0001");
    chart->Form_Initialize();
    IsAllowByPassClinicalDepartmentCashBasis = true;
    // Takes the place of the window openers until the end of the test, so it has to exist before
    // the line is clicked.
    RecordedWindows windows;
    bool byPassWhileOpen = false;
    // Reads the flag at the moment the window opens, because after the click it has already been
    // cleared and could not be checked.
    windows.whileOpen(chart::ChartWindow::Request,
                      [&](const chart::WindowHandOver&) { byPassWhileOpen = IsStatByPass; });
    // Plays the supervisor's sign-in: it leaves the ID in the global SupervisorID and closes. An
    // empty ID stands for a sign-in that fails and closes as rejected.
    const auto supervisor = [](const char* id) {
        return ui::Script::dialog(QStringLiteral("frmSupervisorAccessCode"), [id](QDialog&) {
            SupervisorID = QString::fromLatin1(id);
            return int(*id == '\0' ? QDialog::Rejected : QDialog::Accepted);
        });
    };
    connection().clearStatementLog();
    {
        // The order matters: refusal, offer, failed sign-in, offer to try again, successful
        // sign-in. Both questions are answered yes, since the second sign-in is reached through
        // the second yes.
        ui::Script boxes{
            {"The patient's account has been placed under cash basis \rfor ( MRI Charges ) by the Credit & "
             "Collection Officer. \rPlease refer to Credit & Collection Department for further "
             "instructions.",
             ui::vbExclamation, "Message"},
            {chart::kStatByPassOffer, ui::vbYesNo + ui::vbInformation, "Message", ui::vbYes},
            supervisor(""),
            {central_supply::kByPassAgain, ui::vbYesNo + ui::vbInformation, "Message", ui::vbYes},
            supervisor("SUP01")};
        chart->lstListOthers->clickLine(othersLine(chart, "MI"));
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(connection().statementLog().contains(
        "Select isnull(okeymri,0) OkeyMRI from patient_data..tbpatient2 where idnum ='A0001'"));
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].window, chart::ChartWindow::Request);
    EXPECT_EQ(windows.opened[0].handOver.caption, "MRI Request Entry");
    EXPECT_EQ(windows.opened[0].handOver.lblDeptCode, "MI");
    EXPECT_TRUE(byPassWhileOpen);
    // The by-pass covers one opening of the window; left set, it would reach the next request too.
    EXPECT_FALSE(IsStatByPass);
    EXPECT_EQ(ValidatedUserID, "SUP01");
    EXPECT_EQ(chart->ordersByPass.supervisorID, "SUP01") << "kept with the orders for the send's note";
    EXPECT_EQ(SupervisorID, "") << "no other action takes it for its own";
    EXPECT_FALSE(chart->lstListOthers->Selected(othersLine(chart, "MI")));
}

// A clinical department of its own (neither a picker's nor MRI's): the
// department's word on the admission decides; no word passes it over.
TEST_F(ExamPickersTest, AnotherClinicalDepartmentOpensTheTypedEntryUnlessItsCashBasisRefuses) {
    hospital.insert("BUILD_FILE..tbCoRevenueCode",
                    {{"RevenueID", "DC"}, {"ItemName", "DENTAL CLINIC"}, {"IsClinical", true}});
    struct Case {
        // An empty value means no row in the cash basis table, which is a different case from a
        // row that says false, though both let the window open.
        std::optional<bool> cashBasis;  // the billing officer's mark; none: charged to the account
        bool opens;
    };
    for (const Case& c : {Case{std::nullopt, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.cashBasis ? int(*c.cashBasis) : -1);
        // The rounds share one hospital, so the previous round's mark is removed first; otherwise
        // the case without a mark would depend on the order of the cases.
        connection().execute(QStringLiteral("DELETE FROM BILLING..tbBillDepartmentCashBasis"));
        if (c.cashBasis)
            hospital.insert("BILLING..tbBillDepartmentCashBasis",
                            {{"IDNum", "A0001"}, {"RevenueID", "DC"}, {"CashBasis", *c.cashBasis}});
        frmFinal* chart = open("A0001", "H0001");
        chart->Form_Initialize();
        // A new recorder for each round, so the count of opened windows starts at zero.
        RecordedWindows windows;
        connection().clearStatementLog();
        {
            // Starts with no boxes expected and gains one for the refusal. No by-pass offer is
            // listed, because this kind of department does not make one.
            ui::Script boxes;
            if (!c.opens)
                boxes.expect(
                    {"The patient's account has been placed under cash basis \rfor ( DENTAL CLINIC ) by "
                     "the Credit & Collection Officer. \rPlease refer to Credit & Collection Department "
                     "for further instructions.",
                     ui::vbExclamation, "Message"});
            chart->lstListOthers->clickLine(othersLine(chart, "DC"));
            EXPECT_TRUE(boxes.allShown());
        }
        // The department is asked in all three rounds, also when no mark is stored.
        EXPECT_TRUE(connection().statementLog().contains(
            "STATION..sp_Nurse_Check_OtherDept_If_CashBasis 'A0001','DC'"));
        ASSERT_EQ(windows.opened.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(windows.opened[0].handOver.caption, "DENTAL CLINIC");
            EXPECT_EQ(windows.opened[0].handOver.lblDeptCode, "DC");
        }
        // The line is unticked both after the entry has opened and after a refusal.
        EXPECT_FALSE(chart->lstListOthers->Selected(othersLine(chart, "DC")));
    }
}
