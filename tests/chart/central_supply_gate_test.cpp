// The central-supply gate: the closed account, cash basis and the STAT
// by-pass under a supervisor's sign-in; what the entry is opened with and
// what the gate leaves behind.
#include "chart_fixture.h"

#include "chart/central_supply_rules.h"
#include "chart/chart_windows.h"
#include "chart/tabs/request_status_page.h"
#include "platform/db/error.h"
#include "platform/vb/vb.h"
#include "shared/exam_order_results.h"

namespace {

// One account as the gate sees it. An empty billingDate means not billed; an empty okeyCS means
// that nobody recorded whether the account may be charged, which is not the same input as false.
struct GateCase {
    const char* name;
    QDateTime billingDate;
    std::optional<bool> okeyCS;
    central_supply::Gate gate;
};

// The billing date is looked at first, so a billed account is closed whatever okeyCS says. Only an
// account without a real billing date gets as far as okeyCS, and there anything but a plain true
// means cash basis.
TEST(CentralSupplyRules, TheClosedAccountComesBeforeCashBasis) {
    using central_supply::Gate;
    const QDateTime billed(QDate(2026, 12, 11), QTime(17, 0));
    const GateCase cases[] = {
        {"open account that may be charged", {}, true, Gate::Open},
        {"open account paying cash", {}, false, Gate::CashBasis},
        {"nobody said: cash", {}, std::nullopt, Gate::CashBasis},
        {"VB's zero date is no billing date", ui::ZeroDate(), true, Gate::Open},
        {"billed, may be charged", billed, true, Gate::AccountClosed},
        {"billed and paying cash", billed, false, Gate::AccountClosed},
    };
    for (const GateCase& c : cases)
        EXPECT_EQ(central_supply::GateOf(c.billingDate, c.okeyCS), c.gate) << c.name;
}

// What the entry saw when it was opened.
struct EntrySeen {
    // Copied while the entry is open: the gate clears IsStatByPass and SupervisorID before CSR()
    // returns, so a test that read them afterwards would not learn what the entry was given.
    bool statByPass;
    QString validatedUserID;
    QString supervisorID;
};

// Stands in for the central-supply entry with an opener that records the sign-in globals, so the
// tests can tell whether the gate opened the entry and in what state.
class CentralSupplyGateTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"Company", "TEST HOSPITAL"}});
        // A global that outlives each test; it is reset here and again in TearDown so that no
        // by-pass leaks from one test into another.
        IsStatByPass = false;
        // The opener holds `this`, so it must not outlast the fixture; TearDown takes it away.
        chart::setWindowOpener(chart::ChartWindow::CSREntry, [this](const chart::WindowHandOver&) {
            seen.push_back({IsStatByPass, ValidatedUserID, SupervisorID});
            // Thrown after the record is made, so a failed entry still counts as opened.
            if (entryFails) throw db::Error(QStringLiteral("Stock card locked"));
        });
        chart_ = open("A0001", "H0001");
    }
    // The opener goes first, while the fixture it points to is still whole.
    void TearDown() override {
        chart::setWindowOpener(chart::ChartWindow::CSREntry, {});
        IsStatByPass = false;
        ChartTest::TearDown();
    }
    // Puts A0001 on cash basis for central supplies and says whether the hospital lets that be
    // by-passed.
    void cashBasis(bool byPassAllowed) {
        connection().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyCS = 0 WHERE IDNum = 'A0001'");
        allowByPass(byPassAllowed);
    }
    // An UPDATE only, so it relies on the tbHospitalInfo row inserted in SetUp; without that row
    // it would change nothing.
    void allowByPass(bool allowed) {
        connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET "
                                            "IsAllowByPassClinicalDepartmentCashBasis = %1")
                                 .arg(allowed ? 1 : 0));
    }
    // Counts the request-list queries in the statement log since it was last cleared, so a test
    // clears the log before the call it measures.
    int listReads() {
        return int(connection().statementLog().filter("FROM STATION..tbNurseLogBook L").size());
    }

    // The supervisor's sign-in: an id signs in, "" closes the dialog without one.
    static ui::Script::Entry supervisor(const QString& id) {
        return ui::Script::dialog(QStringLiteral("frmSupervisorAccessCode"), [id](QDialog&) {
            SupervisorID = id;
            return int(id.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        });
    }
    static inline const ui::Script::Entry kCashBasis{
        "The patient's account has been placed under cash basis for ( Central Supply Charges ) by the "
        "Billing "
        "Officer. Please advise the patient/watcher to see the Billing staff immediately for further "
        "instructions.",
        ui::vbExclamation, "Message"};
    // The offer answered with Yes. A test that needs No builds its own entry from these fields.
    static inline const ui::Script::Entry kOffer{
        "Note: You can by pass the cash basis condition if the request is really a 'STAT'.\n\r"
        "Provided that you will enter the reason for the STAT request and a Supervisor Log-in.\n\r\n\r"
        "Do you want to proceed?",
        ui::vbYesNo + ui::vbInformation, "Message", ui::vbYes};
    // The question that follows a sign-in given up: Yes brings the sign-in back, No ends the gate.
    static ui::Script::Entry again(int answer) {
        return {
            "Selected transaction will not continue! \r\nAre you sure you want to by pass the cash basis "
            "condition if the request is really a 'STAT'?",
            ui::vbYesNo + ui::vbInformation, "Message", answer};
    }

    frmFinal* chart_ = nullptr;
    std::vector<EntrySeen> seen;
    // Read when the opener runs, so a test can set it after SetUp.
    bool entryFails = false;
};

TEST_F(CentralSupplyGateTest, AnOpenAccountThatMayBeChargedOpensTheEntryAndRefreshesTheLists) {
    // The list has pointed the shared object at a patient who pays cash meanwhile.
    select("A0002", "H0002");
    connection().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyCS = 0 WHERE IDNum = 'A0002'");
    connection().clearStatementLog();
    chart_->requestStatusPage->ensureBuilt();
    chart_->CSR();
    ASSERT_EQ(seen.size(), 1u) << "the chart's own admission may be charged";
    EXPECT_FALSE(seen[0].statByPass);
    // The three reads come from CSR() and not from building the page: the accepted by-pass test
    // clears the log after ensureBuilt() and counts three as well.
    EXPECT_EQ(listReads(), 3);
}

TEST_F(CentralSupplyGateTest, AClosedAccountIsRefusedBeforeCashBasis) {
    // Cash basis with the by-pass allowed is set up too, so a gate that asked in the other order
    // would show the cash-basis box, which is not in the script.
    cashBasis(true);
    connection().execute(
        "UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-11 17:00:00' WHERE IDNum = 'A0001'");
    ui::Script boxes{
        {"The patient's account has already been closed. If you have charges to make, notify the "
         "Billing staff immediately for further instructions.",
         ui::vbExclamation, ""}};
    chart_->CSR();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(seen.empty());
}

// The by-pass setting is read from the database at each refusal.
TEST_F(CentralSupplyGateTest, CashBasisEndsThereUnlessTheHospitalAllowsTheByPass) {
    // The database forbids the by-pass while the global below still says it is allowed; a gate
    // that trusted the global would go on to make the offer.
    cashBasis(false);
    IsAllowByPassClinicalDepartmentCashBasis = true;  // as an earlier load left it
    {
        ui::Script boxes{kCashBasis};
        chart_->CSR();
        EXPECT_TRUE(boxes.allShown());
    }
    // Same chart, not opened again: the changed setting alone brings the offer at the next press.
    allowByPass(true);
    {
        ui::Script boxes{kCashBasis, {kOffer.prompt, kOffer.style, kOffer.title, ui::vbNo}};
        chart_->CSR();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(IsStatByPass);
}

TEST_F(CentralSupplyGateTest, AnAcceptedByPassOpensASTATEntryAndIsSpentWhenItReturns) {
    cashBasis(true);
    chart_->requestStatusPage->ensureBuilt();
    connection().clearStatementLog();
    // The first sign-in is given up, Yes to the second question asks for it again, and N0201 then
    // signs.
    ui::Script boxes{kCashBasis, kOffer, supervisor(""), again(ui::vbYes), supervisor("N0201")};
    chart_->CSR();
    EXPECT_TRUE(boxes.allShown());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].statByPass);
    // The scripted dialog sets SupervisorID alone, so this value shows that the gate hands the
    // supervisor on as the validated user.
    EXPECT_EQ(seen[0].validatedUserID, "N0201");
    EXPECT_EQ(seen[0].supervisorID, "N0201") << "the entry's save writes its note from it";
    EXPECT_FALSE(IsStatByPass);
    EXPECT_EQ(SupervisorID, "") << "no later send writes a by-pass note";
    EXPECT_EQ(listReads(), 3);
}

TEST_F(CentralSupplyGateTest, ASignInGivenUpEndsTheGateWithoutTheEntry) {
    cashBasis(true);
    ui::Script boxes{kCashBasis, kOffer, supervisor(""), again(ui::vbNo)};
    chart_->CSR();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(IsStatByPass);
}

// An entry that fails still spends the by-pass; the nurse gets the standard message.
TEST_F(CentralSupplyGateTest, AFailedEntrySpendsTheByPassToo) {
    cashBasis(true);
    entryFails = true;
    // The error reaches the nurse as a box and does not leave CSR(), so the by-pass must be
    // cleared on the failing path as well as on the normal return.
    ui::Script boxes{
        kCashBasis,
        kOffer,
        supervisor("N0201"),
        {"Stock card locked\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
    chart_->CSR();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_FALSE(IsStatByPass);
    EXPECT_EQ(SupervisorID, "");
}

// Without a central-supply entry in the program the gate runs its checks and
// opens nothing.
TEST_F(CentralSupplyGateTest, WithoutTheEntryWindowTheGateOpensNothing) {
    // Takes away the recorder that SetUp installed.
    chart::setWindowOpener(chart::ChartWindow::CSREntry, {});
    chart_->requestStatusPage->ensureBuilt();
    connection().clearStatementLog();
    chart_->CSR();
    // The lists are read again even though no window opened.
    EXPECT_EQ(listReads(), 3);
    EXPECT_FALSE(IsStatByPass);
}

}  // namespace
