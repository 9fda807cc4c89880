// Oxygen in the post-charges window: a PSI line priced by its readings and
// posted with them, the tank a tank line opens, Close Tank, and the colours
// of the posted list.
#include "after_commit_sweep.h"
#include "charge_fixture.h"
#include "held_elsewhere.h"
#include "keyboard.h"
#include "psi_readings.h"
#include "unreadable_settings.h"

#include "charges/frm_psi_reading.h"
#include "platform/db/error.h"
#include "platform/ui/units.h"
#include "shared/parameters.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>
#include <optional>

namespace {

const QColor kOpenGreen = ui::vbColor(0x0080FF80);
const QColor kRed = ui::vbColor(0x000000FF);
const QString kDiskFull = QStringLiteral("Disk is full.");

}  // namespace

class OxygenChargeTest : public ChargeTest {
protected:
    void SetUp() override {
        ChargeTest::SetUp();
        hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "OX"}, {"ItemName", "OXYGEN"}});
        for (const auto& [code, name, rate] :
             {std::tuple{"OX02", "OXYGEN TANK, PIPE-IN", 120}, std::tuple{"OX03", "OXYGEN BY PSI", 60}})
            hospital.insert(
                "BUILD_FILE..tbCoOtherRevenue",
                {{"OtherRevenueID", code}, {"RevenueID", "OX"}, {"OtherRevenue", name}, {"RateB", rate}});
        setParameter("TOLMAllowOpenCloseTank", "1");
        setParameter("TOLMOXTankItemCode", "OX02");
        new QTreeWidgetItem(window->lvwDepartments, {QStringLiteral("OX"), QStringLiteral("OXYGEN")});
        window->Form_Load();
        connection().clearStatementLog();
    }
    void hospitalSettings(int psiComputation, bool stat) {
        hospital.insert("PATIENT_DATA..tbHospitalInfo",
                        {{"PSIOxygenComputationType", psiComputation}, {"isStat", stat ? 1 : 0}});
    }

    static ui::Script::Entry psiQuestion(int answer) {
        return {"Is this a PSI Oxygen?", ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, "Message",
                answer};
    }
    // The PSI dialog answered with a tank and its readings, then "Save".
    static ui::Script::Entry readings(const char* tank, const char* initial, const char* last) {
        return PsiReadingsSaved(QLatin1String(tank), QLatin1String(initial), QLatin1String(last));
    }
    static ui::Script::Entry tankOpened() {
        return {"Oxygen tank successfully opened.", ui::vbInformation, "Notification"};
    }

    void save(std::initializer_list<ui::Script::Entry> after = {}) {
        ui::Script boxes{confirmation(), validatedAs("N0101")};
        for (const auto& entry : after) boxes.expect(entry);
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    // The tank line typed and posted: the tank is open under slip C500B.
    void postTank() {
        enter("OX");
        enter("OX02");
        ui::Script boxes{psiQuestion(ui::vbNo)};
        enter("2");
        save({tankOpened()});
    }
    int listRowOf(const char* item) {
        for (int row = 1; row < window->mshflexList->Rows(); ++row)
            if (window->mshflexList->TextMatrix(row, 2) == QLatin1String(item)) return row;
        return -1;
    }
    QString tank(const char* column) {
        return hospital.value("STATION..tbOpenCloseTank", QLatin1String(column), "IDNum = 'A0001'")
            .toString();
    }
};

TEST_F(OxygenChargeTest, APsiLineIsPricedByItsReadingsAndPostedWithThem) {
    hospitalSettings(2, false);
    enter("OX");
    enter("OX03");
    {
        ui::Script boxes{psiQuestion(ui::vbYes), readings("", "2000", "1500")};
        enter("1");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(cell(1, frmCharge::kQuantity), " 500");
    EXPECT_EQ(cell(1, frmCharge::kAmount), "300");  // 60 the hundred PSI
    EXPECT_EQ(cell(1, frmCharge::kApprovedBy), "1");
    EXPECT_EQ(cell(1, frmCharge::kInitialPsi), "2000");
    save();
    // No tank number typed: the record says so with NULL rather than a broken statement.
    EXPECT_TRUE(connection().statementLog().contains(
        "STATION..sp_Save_Oxygen_Monitoring 'A0001','C500B','OX03',2000,1500,'500','300',NULL,'N0101','TLM'"))
        << connection().statementLog().join('\n').toStdString();
    EXPECT_EQ(hospital.count("STATION..tbNurseOxygenMonitoring",
                             "RefNum = 'C500B' AND InitialPSI = 2000 AND LastPSI = 1500 AND "
                             "isnull(TankNumber, '') = ''"),
              1);
}

TEST_F(OxygenChargeTest, APsiLineLeftWithoutReadingsIsOneUnitAndPostsNone) {
    for (int computation : {1, 2}) {
        SCOPED_TRACE(computation);
        connection().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbHospitalInfo"));
        hospitalSettings(computation, false);
        grid().setRow(1);
        grid().setCol(frmCharge::kDepartment);
        enter("OX");
        enter("OX03");
        ui::Script boxes{psiQuestion(ui::vbYes), ui::Script::dialog("frmPSIReading", [](QDialog& shown) {
                             static_cast<frmPSIReading&>(shown).imgLegend_Click();
                             return int(QDialog::Rejected);
                         })};
        enter("1");
        EXPECT_EQ(cell(1, frmCharge::kQuantity), "1");
        EXPECT_EQ(cell(1, frmCharge::kAmount), "60");
        EXPECT_EQ(cell(1, frmCharge::kApprovedBy), "0");
        window->cmdIgnore_Click();
    }
}

// The way the readings are priced is read once the dialog has written them:
// when that read fails (another station's lock, or the settings out of
// reach), the line keeps neither the readings nor a quantity, so nothing of
// it can post, and the nurse is told why.
TEST_F(OxygenChargeTest, APsiLineThatCannotBePricedKeepsNoReadings) {
    hospitalSettings(2, false);
    for (const bool timeOut : {true, false}) {
        SCOPED_TRACE(timeOut ? "timed out" : "unreadable");
        window->cmdIgnore_Click();
        grid().setCol(frmCharge::kDepartment);
        enter("OX");
        enter("OX03");
        std::optional<UnreadableTable> unreadable;
        const ui::Script::Entry error = [&] {
            if (timeOut) return StandardErrorOf(kLockTimeOutText);
            const UnreadableTable table(connection(), kHospitalInfoTable);
            return table.standardError();
        }();
        ui::Script boxes{psiQuestion(ui::vbYes),
                         PsiReadingsSaved("T-7", "2000", "1500",
                                          [&] {
                                              if (timeOut)
                                                  connection().failStatement(1, LockTimeOut());
                                              else
                                                  unreadable.emplace(connection(), kHospitalInfoTable);
                                          }),
                         error};
        enter("1");
        EXPECT_TRUE(boxes.allShown());
        unreadable.reset();
        ExpectPsiLineDropped(*window->mshflexEntry, 1);
    }
}

TEST_F(OxygenChargeTest, TheStatSurchargeOfAPsiLineGoesOnItsOwnAmount) {
    hospitalSettings(2, true);
    for (const auto& [answer, amount] : {std::pair{ui::vbYes, "390"}, std::pair{ui::vbNo, "300"}}) {
        SCOPED_TRACE(amount);
        grid().setRow(1);
        grid().setCol(frmCharge::kDepartment);
        enter("OX");
        enter("OX03");
        ui::Script boxes{psiQuestion(ui::vbYes),
                         readings("7", "2000", "1500"),
                         {"Is it Stat/Holiday?", ui::vbYesNo + ui::vbQuestion, QString(), answer}};
        enter("1");
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, frmCharge::kAmount), amount);
        window->cmdIgnore_Click();
    }
}

TEST_F(OxygenChargeTest, AfterAPsiLineAnotherLinesPriceIsStillCheckedAgainstItsListPrice) {
    hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"PSIOxygenComputationType", 2}, {"IsShowAmount", 1}});
    IsShowAmount = true;
    EntryEditMode = true;
    enter("OX");
    enter("OX03");
    {
        ui::Script boxes{psiQuestion(ui::vbYes), readings("7", "2000", "1500")};
        enter("1");
    }
    enter(cell(1, frmCharge::kUnitPrice));
    ASSERT_EQ(window->mshflexEntry->Row(), 2);
    enter("NU");
    enter("NU01");
    enter("2");
    ui::Script boxes{{"Unit Price should be greater >= 150", ui::vbOKOnly}};
    enter("120");
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(cell(2, frmCharge::kUnitPrice), "150");
}

TEST_F(OxygenChargeTest, ATankLineOpensATankListedGreenAndNoSecondOneWhileItIsOpen) {
    postTank();
    const QStringList& log = connection().statementLog();
    EXPECT_TRUE(log.contains(
        "Station..sp_OpenCloseTank 'TLM', 'H0001', 'A0001','OX02','12/12/2026 09:30:00 AM','N0101', '0'"))
        << log.join('\n').toStdString();
    EXPECT_TRUE(
        log.contains("Update Station..tbOpenClosetank Set Refnum = 'C500B', Quantity = '2', Amount = "
                     "'120' Where IDNum = 'A0001' And Status = 1"));
    EXPECT_EQ(tank("Status"), "1");
    EXPECT_EQ(tank("RefNum"), "C500B");
    EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "Amount", "Refnum = 'C500B'").toDouble(), 240.0);
    const int row = listRowOf("OX02");
    ASSERT_GT(row, 0);
    EXPECT_EQ(window->mshflexList->CellBackColor(row, 3), kOpenGreen);

    enter("OX");
    ui::Script boxes{{"This Item has been POSTED TODAY AT 12/12/2026 9:30:00 AM! Do you wish to REPEAT it ?",
                      ui::vbYesNo + ui::vbCritical, "Message ", ui::vbYes},
                     {"Sorry, patient still has an open oxygen tank.", ui::vbCritical, "Warning"}};
    enter("OX02");
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(cell(1, frmCharge::kItem), "OX02");
    EXPECT_EQ(window->mshflexEntry->Col(), frmCharge::kItem);
}

// The tanks' setting on when last read and unreadable now: the tank line is
// not posted (its tank would not open), with the standard error.
TEST_F(OxygenChargeTest, AnUnreadableTankSettingStopsThePostWithTheStandardError) {
    enter("OX");
    enter("OX02");
    {
        ui::Script boxes{psiQuestion(ui::vbNo)};
        enter("2");
    }
    const UnreadableSettings unreadable(connection(), kNurseSetupTable);
    const ui::Script::Entry standardError = unreadable.standardError();
    connection().clearStatementLog();
    ui::Script boxes{standardError};
    window->Command1_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(hospital.count("STATION..tbOpenCloseTank"), 0);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 0);
    EXPECT_EQ(WritesIn(connection().statementLog()), QStringList());
}

TEST_F(OxygenChargeTest, WithNoInitialChargeTheOpeningLineCostsNothing) {
    setParameter("PipeOXNoInitialCharge", "1");
    postTank();
    EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "Amount", "Refnum = 'C500B'").toDouble(), 0.0);
    EXPECT_EQ(hospital.value("STATION..tbNurseLogBook", "Amount", "ReferenceNum = 'C500B'").toDouble(), 0.0);
}

// The tank is opened with its line or not at all, and the nurse hears of it
// only once it is.
TEST_F(OxygenChargeTest, APostingFailingAtAnyStatementOpensNoTank) {
    constexpr int kStatementsOfTheSave = 11;
    enter("OX");
    enter("OX02");
    {
        ui::Script boxes{psiQuestion(ui::vbNo)};
        enter("2");
    }
    for (int k = 1; k <= kStatementsOfTheSave; ++k) {
        SCOPED_TRACE(k);
        connection().failStatement(k, db::Error(kDiskFull));
        save({{"Disk is full.\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}});
        EXPECT_EQ(hospital.count("STATION..tbOpenCloseTank"), 0);
        EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 0);
    }
    save({tankOpened()});
    EXPECT_EQ(hospital.count("STATION..tbOpenCloseTank", "Status = 1 AND RefNum = 'C500B'"), 1);
}

class CloseTankTest : public OxygenChargeTest {
protected:
    void SetUp() override {
        OxygenChargeTest::SetUp();
        // Opened at 5:10 this morning for its first hour: four more hours to charge.
        hospital.insert("STATION..tbOpenCloseTank", {{"StationID", "TLM"},
                                                     {"IDNum", "A0001"},
                                                     {"ItemID", "OX02"},
                                                     {"OpeningTime", "2026-12-12 05:10:00"},
                                                     {"RefNum", "C400B"},
                                                     {"Quantity", 1},
                                                     {"Amount", 120},
                                                     {"Status", 1}});
        hospital.insert("BILLING..tbBillDailyBill", {{"Refnum", "C400B"},
                                                     {"IDNum", "A0001"},
                                                     {"RevenueID", "OX"},
                                                     {"ItemID", "OX02"},
                                                     {"Description", "OXYGEN TANK, PIPE-IN"},
                                                     {"Quantity", 1},
                                                     {"Amount", 120},
                                                     {"StationID", "TLM"}});
        window->Load_EntryList();
        chooseTank();
        connection().clearStatementLog();
    }
    // The nurse clicks the tank line: Close Tank acts only on a line she chose.
    void chooseTank() { clickLine(*window->mshflexList, listRowOf("OX02")); }
    static ui::Script::Entry confirmClose(int answer = ui::vbYes) {
        return {"Are you sure you want to close this tank?",
                ui::vbYesNo + ui::vbInformation + ui::vbDefaultButton2, "Confirmation", answer};
    }
    static ui::Script::Entry alreadyClosed() {
        return {"Sorry, this tank is already closed.", ui::vbCritical, "Warning"};
    }
    qint64 pipeOxygenCharged() { return hospital.count("BILLING..tbBillDailyBill", "UserID = 'AUTO'"); }
    // The nurse confirms, signs and is told the tank is closed, as it is.
    void closeConfirmed() {
        ui::Script boxes{confirmClose(),
                         validatedAs("N0102"),
                         {"Tank successfully closed.", ui::vbInformation, "Notification"}};
        window->cmdCloseTank_Click();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(tank("Status"), "0");
    }
};

TEST_F(CloseTankTest, ClosingChargesThePipeOxygenAndPaintsTheLineRed) {
    EXPECT_TRUE(window->cmdCloseTank->isEnabled());
    ui::Script boxes{confirmClose(),
                     validatedAs("N0102"),
                     {"Tank successfully closed.", ui::vbInformation, "Notification"}};
    window->cmdCloseTank_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(connection().statementLog().contains("Station..Nurse_ComputePipeOxygen 'A0001'"));
    EXPECT_TRUE(connection().statementLog().contains(
        "Update Station..tbOpenCloseTank Set CloseBy = 'N0102', Status = '0', ClosingTime = "
        "'2026-12-12T09:30:00.000' Where IDNum = 'A0001' and RefNum = 'C400B' And Status = 1"));
    EXPECT_EQ(tank("Status"), "0");
    EXPECT_EQ(tank("CloseBy"), "N0102");
    EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "Quantity", "UserID = 'AUTO'").toDouble(), 4.0);
    EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "Amount", "UserID = 'AUTO'").toDouble(), 480.0);
    EXPECT_FALSE(window->cmdCloseTank->isEnabled());
    const int tankRow = listRowOf("OX02");
    EXPECT_EQ(window->mshflexList->CellBackColor(tankRow, 1), kRed);
    // The computed hours are their own line, never painted nor closed as a tank.
    for (int row = 1; row < window->mshflexList->Rows(); ++row) {
        if (window->mshflexList->TextMatrix(row, 8) != QLatin1String("AUTO")) continue;
        EXPECT_NE(window->mshflexList->CellBackColor(row, 1), kRed);
        window->mshflexList->setRow(row);
        window->mshflexList_Click();
        EXPECT_FALSE(window->cmdCloseTank->isEnabled());
    }
}

TEST_F(CloseTankTest, RefusalsChangeNothing) {
    {
        ui::Script boxes{confirmClose(ui::vbNo)};
        window->cmdCloseTank_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    {
        ui::Script boxes{confirmClose(), validatedAs("")};
        window->cmdCloseTank_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(tank("Status"), "1");
    hospital.insert("BILLING..tbBillDailyBill", {{"Refnum", "C401B"},
                                                 {"IDNum", "A0001"},
                                                 {"RevenueID", "NU"},
                                                 {"ItemID", "NU01"},
                                                 {"StationID", "TLM"}});
    window->Load_EntryList();
    window->mshflexList->setRow(listRowOf("NU01"));
    ui::Script boxes{{"Please select oxygen tank to close.", ui::vbInformation, "Notification"}};
    window->cmdCloseTank_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(pipeOxygenCharged(), 0);
}

// The tank line stays current when the list is read again (the window back
// at the front, a refresh) or the window is loaded afresh, but the nurse
// chose it among lines she no longer sees: Close Tank waits for her choice
// and, pressed meanwhile, tells her to choose a tank.
TEST_F(CloseTankTest, CloseTankActsOnlyOnATankLineChosenSinceTheListWasRead) {
    const struct {
        const char* ending;
        std::function<void()> endChoice;
    } cases[] = {{"the list read again", [this] { window->Load_EntryList(); }},
                 {"the window back at the front",
                  [this] {
                      QEvent activation(QEvent::WindowActivate);
                      QCoreApplication::sendEvent(window, &activation);
                  }},
                 {"the window loaded afresh", [this] {
                      window->Form_Load();
                      window->Load_EntryList();
                      window->mshflexList->setRow(listRowOf("OX02"));
                  }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending);
        chooseTank();
        ASSERT_TRUE(window->cmdCloseTank->isEnabled());
        c.endChoice();
        ASSERT_EQ(window->mshflexList->Row(), listRowOf("OX02"));
        EXPECT_FALSE(window->cmdCloseTank->isEnabled());
        ui::Script boxes{{"Please select oxygen tank to close.", ui::vbInformation, "Notification"}};
        window->cmdCloseTank_Click();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(tank("Status"), "1");
        EXPECT_EQ(pipeOxygenCharged(), 0);
    }
}

// The check that the tank is still open, failing (held by another station, or
// any other failure), stops the close with the standard error before the
// nurse is asked anything; she closes it when she tries again.
TEST_F(CloseTankTest, ACheckThatFailsStopsTheCloseBeforeTheQuestion) {
    const struct {
        db::Error failure;
        QString told;
    } cases[] = {{HeldElsewhere(), db::LockHeldElsewhere(db::ActionStage::Writing)},
                 {db::Error(kDiskFull), kDiskFull + "\n\nPlease notify your IT department."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told.toStdString());
        connection().failStatement(1, c.failure);
        ui::Script boxes{{c.told, ui::vbInformation, "Notification"}};
        window->cmdCloseTank_Click();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(tank("Status"), "1");
        EXPECT_EQ(pipeOxygenCharged(), 0);
    }
    closeConfirmed();
}

// Another station closes the tank while the nurse confirms: nothing is charged
// and she is told it was closed already, not that she closed it.
TEST_F(CloseTankTest, ATankClosedElsewhereMeanwhileIsNotClosedTwice) {
    ui::Script boxes{
        confirmClose(),
        ui::Script::dialog("frmTransaction_UserValidation",
                           [this](QDialog&) {
                               hospital.connection().execute(QStringLiteral(
                                   "UPDATE STATION..tbOpenCloseTank SET Status = 0, CloseBy = 'N0999'"));
                               ValidatedUserID = QStringLiteral("N0102");
                               return int(QDialog::Accepted);
                           }),
        alreadyClosed()};
    window->cmdCloseTank_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(tank("CloseBy"), "N0999");
    EXPECT_EQ(pipeOxygenCharged(), 0);

    chooseTank();
    ui::Script again{alreadyClosed()};
    window->cmdCloseTank_Click();
    EXPECT_TRUE(again.allShown());
}

TEST_F(CloseTankTest, AClosingFailingAtAnyStatementLeavesTheTankOpenAndUncharged) {
    // The first statement is the check, whose failure stops the close before the question.
    constexpr int kStatementsOfTheClosing = 8;
    for (int k = 2; k <= kStatementsOfTheClosing; ++k) {
        SCOPED_TRACE(k);
        connection().failStatement(k, db::Error(kDiskFull));
        ui::Script boxes{
            confirmClose(),
            validatedAs("N0102"),
            {"Disk is full.\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
        window->cmdCloseTank_Click();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(tank("Status"), "1");
        EXPECT_EQ(pipeOxygenCharged(), 0);
    }
    closeConfirmed();
    EXPECT_EQ(pipeOxygenCharged(), 1);
}

// The list read again after the closing has committed: whatever fails there,
// among them the tank checks that paint the list, the nurse reads that the
// tank was closed, and its hours are charged once (each closing starts from
// the tank open again and its hours not yet charged).
TEST_F(CloseTankTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsClosed) {
    SweepAfterCommit(
        connection(),
        {"tank closed",
         [this] {
             connection().execute("DELETE FROM BILLING..tbBillDailyBill WHERE UserID = 'AUTO'");
             connection().execute("DELETE FROM STATION..tbNurseLogBook WHERE RequestBy = 'AUTO'");
             connection().execute("UPDATE STATION..tbOpenCloseTank SET Status = 1, CloseBy = NULL");
             window->Load_EntryList();
             chooseTank();
         },
         [this] { window->cmdCloseTank_Click(); },
         [this] { return pipeOxygenCharged(); },
         {confirmClose(),
          validatedAs("N0102"),
          {"Tank successfully closed.", ui::vbInformation, "Notification"}},
         QStringLiteral("The tank was closed")});
}
