// The chart's cash assessment: lines of every kind priced, saved under one
// "SU" number in one transaction, the slip printed and re-printed, lines
// revoked; the refusals of the line entry and of the save.
#include "assessment_fixture.h"
#include "charge_confirmation.h"
#include "held_elsewhere.h"
#include "renamed_columns.h"

#include "grid_fit.h"
#include "keyboard.h"
#include "renamed_columns.h"
#include "workspace_front.h"

#include "assessment/frm_cash_assessment.h"
#include "platform/db/error.h"
#include "shared/charge_entry_answers.h"
#include "shared/selected_patient.h"

#include <QTest>
#include <QTreeWidget>

using assessment::AssessmentForm;

namespace {

const QString kCashHeader = QStringLiteral("'H0001','A0001','DELA CRUZ, JUAN','12/12/2026 09:30:00 AM',");

}  // namespace

class CashAssessmentTest : public AssessmentTest {
protected:
    void SetUp() override {
        AssessmentTest::SetUp();
        Membership = QStringLiteral("PHILHEALTH MEMBER");
        ADMType = QStringLiteral("REGULAR");
        window = openFromChart<frmCashAssessment>();
        connection().clearStatementLog();
    }

    // One line: department, item, quantity; with amounts shown the amount is kept as priced.
    void typeLine(const QString& department, const QString& item, const QString& quantity) {
        enter(department);
        enter(item);
        enter(quantity);
        if (col() == AssessmentForm::kAmount) enter(cell(row(), AssessmentForm::kAmount));
    }
    static ui::Script::Entry confirmation(int answer = ui::vbYes) { return chargeConfirmation(answer); }
    void save(std::initializer_list<ui::Script::Entry> after = {}) {
        ui::Script boxes{confirmation(), validatedAs("N0200")};
        for (const auto& entry : after) boxes.expect(entry);
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    int listRowOf(const char* item) {
        for (int r = 1; r < window->mshflexList->Rows(); ++r)
            if (window->mshflexList->TextMatrix(r, 4) == QLatin1String(item)) return r;
        return -1;
    }

    // The nurse's click on a line of the list.
    void clickListRow(int row) {
        ui::FlexGrid& list = *window->mshflexList;
        const QModelIndex cell = list.grid().index(row - list.FixedRows(), AssessmentForm::kListName);
        list.scrollTo(cell);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(cell).center());
    }
    // The window comes back to the front, as when a re-print's viewer closes.
    void activate() {
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activation);
    }
    void insertLine(const char* item, const char* made) {
        hospital.insert("BILLING..tbCashAssessment", {{"Refnum", "SU3"},
                                                      {"IDNum", "A0001"},
                                                      {"HospNum", "H0001"},
                                                      {"RevenueID", "NU"},
                                                      {"ItemID", item},
                                                      {"Quantity", 1},
                                                      {"Amount", 150},
                                                      {"TransDate", made},
                                                      {"UserID", "N0200"}});
    }

    frmCashAssessment* window = nullptr;
};

TEST_F(CashAssessmentTest, ASlipOfEveryKindIsPricedSavedPrintedReprintedAndRevoked) {
    // The patient list moves on to another patient: the slip stays the window's admission's.
    Membership = QStringLiteral("OTHER PATIENT'S MEMBERSHIP");
    typeLine("PH", "1001", "3");
    EXPECT_EQ(cell(1, AssessmentForm::kUnitPrice), "5");
    EXPECT_EQ(cell(1, AssessmentForm::kLocation), "PH1");
    typeLine("NU", "NU01", "2");
    EXPECT_EQ(cell(2, AssessmentForm::kUnitPrice), "150");  // room 301 is class B
    {
        ui::Script boxes{pickFirstFee()};
        typeLine("MD", "D01", "1");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(cell(3, AssessmentForm::kDescription), "REYES ,ANA");
    EXPECT_EQ(cell(3, AssessmentForm::kAmount), "1500");
    {
        enter("OX");
        enter("OX03");
        ui::Script boxes{psiQuestion(ui::vbYes), readings("7", "2000", "1750")};
        enter("1");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(cell(4, AssessmentForm::kQuantity), " 250");
    EXPECT_EQ(cell(4, AssessmentForm::kAmount), "200");  // 80 for each hundred PSI
    EXPECT_EQ(cell(4, AssessmentForm::kPsiFlag), "1");

    save({viewer.entry()});
    const QStringList& log = connection().statementLog();
    for (const QString& call :
         {QStringLiteral("STATION..sp_RUV_AssessmentEntry ") + kCashHeader +
              "'1001','3','SU7','15','N0200','PH','',''",
          QStringLiteral("STATION..sp_RUV_AssessmentEntry ") + kCashHeader +
              "'NU01','2','SU7','300','N0200','NU','',''",
          QStringLiteral("STATION..sp_RUV_AssessmentEntry ") + kCashHeader +
              "'D01','1','SU7','1500','N0200','MD','',''",
          QStringLiteral("STATION..sp_RUV_AssessmentEntry ") + kCashHeader +
              "'OX03',' 250','SU7','200','N0200','OX','',''",
          QStringLiteral("STATION..sp_Save_Oxygen_Monitoring "
                         "'A0001','SU7','OX03',2000,1750,'250','200','7','N0200','TLM'"),
          QStringLiteral("Delete STATION..tbRUVAssessPrint"),
          QStringLiteral("STATION..sp_RUV_PrintAssessment 'SU7'")})
        EXPECT_TRUE(log.contains(call)) << call.toStdString() << "\n" << log.join('\n').toStdString();
    EXPECT_EQ(lines("Refnum = 'SU7'"), 4);
    EXPECT_EQ(hospital.count("STATION..tbNurseOxygenMonitoring", "RefNum = 'SU7' AND TankNumber = '7'"), 1);
    EXPECT_EQ(counter(), "8");
    EXPECT_EQ(viewer.caption, "Print Assessment Slip");
    for (const char* text : {"ASSESSMENT SLIP", "SU7", "DELA CRUZ, JUAN", "45 / M", "PHILHEALTH MEMBER",
                             "REGULAR", "PARACETAMOL 500MG", "NEBULIZATION", "REYES, ANA", "OXYGEN BY PSI",
                             "2,015.00", "(N0200) SANTOS, MARIA", "ORIGINAL COPY", "12/12/2026 09:30:00 AM"})
        EXPECT_TRUE(viewer.printed.contains(QLatin1String(text))) << text << "\n"
                                                                  << viewer.printed.toStdString();
    // The grid is empty for the next slip; the list shows the four lines.
    EXPECT_EQ(window->mshflexEntry->Rows(), 2);
    EXPECT_EQ(window->mshflexList->Rows(), 5);
    EXPECT_EQ(window->mshflexList->TextMatrix(1, AssessmentForm::kListNumber), "SU7");

    // Re-printed in the name of whoever validates, dated as the assessment was made.
    connection().execute("UPDATE BILLING..tbCashAssessment SET TransDate = '2026-12-01 14:05:09'");
    window->Load_EntryList();
    window->mshflexList->setRow(2);
    window->mshflexList_Click();
    ASSERT_TRUE(window->cmdOption[0]->isEnabled());
    connection().clearStatementLog();
    {
        ui::Script boxes{validatedAs("N0300", "CRUZ, ANA"), viewer.entry()};
        window->cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(connection().statementLog().contains("STATION..sp_RUV_PrintAssessment  'SU7'"));
    EXPECT_EQ(viewer.caption, "RE-Print Assessment Slip");
    for (const char* text : {"REPRINTED COPY", "(N0300) CRUZ, ANA", "12/01/2026 02:05:09 PM", "2,015.00"})
        EXPECT_TRUE(viewer.printed.contains(QLatin1String(text))) << text << "\n"
                                                                  << viewer.printed.toStdString();

    // A revoke asks nothing; the list shows the line revoked and the slip leaves it out.
    const int oxygen = listRowOf("OX03");
    window->mshflexList->setRow(oxygen);
    const QString line = window->mshflexList->TextMatrix(oxygen, AssessmentForm::kListLine);
    connection().clearStatementLog();
    {
        ui::Script none;
        window->cmdOption_Click(1);
        EXPECT_TRUE(none.shown().empty());
    }
    EXPECT_TRUE(
        connection().statementLog().contains("STATION..sp_RUV_Revoke_Assessment 'A0001','" + line + "'"));
    EXPECT_FALSE(window->cmdOption[1]->isEnabled());
    EXPECT_EQ(window->mshflexList->TextMatrix(listRowOf("OX03"), AssessmentForm::kListStatus), "REVOKED");
    EXPECT_EQ(lines("RecordStatus = 'R'"), 1);
}

// The list is read again each time the window comes to the front: the line the
// nurse clicked stays the current one wherever the re-read puts it, and a line
// gone from the list leaves none current, so Cancel revokes nothing in its stead.
// The list's columns are read by position, whatever the procedure calls them.
TEST_F(CashAssessmentTest, TheLineChosenStaysCurrentThroughAReread) {
    RenamedResultColumns renamed(QStringLiteral("STATION"), QStringLiteral("sp_RUV_AssessmentStatus"));
    insertLine("NU01", "2026-12-12 08:00:00");
    insertLine("NU02", "2026-12-12 08:10:00");
    insertLine("NU03", "2026-12-12 08:20:00");
    activate();
    ASSERT_EQ(listRowOf("NU01"), 3);
    clickListRow(3);
    ASSERT_TRUE(window->cmdOption[1]->isEnabled());
    const QString chosen = window->mshflexList->TextMatrix(3, AssessmentForm::kListLine);
    insertLine("NU04", "2026-12-12 08:30:00");  // another nurse's line, listed first
    activate();
    EXPECT_EQ(window->mshflexList->Row(), 4);
    connection().clearStatementLog();
    {
        ui::Script none;
        window->cmdOption_Click(1);
        EXPECT_TRUE(none.shown().empty());
    }
    EXPECT_TRUE(
        connection().statementLog().contains("STATION..sp_RUV_Revoke_Assessment 'A0001','" + chosen + "'"));
    EXPECT_EQ(lines("RecordStatus = 'R'"), 1);
    EXPECT_EQ(lines("RecordStatus = 'R' AND ItemID = 'NU01'"), 1);

    clickListRow(listRowOf("NU03"));
    connection().execute("DELETE FROM BILLING..tbCashAssessment WHERE ItemID = 'NU03'");
    activate();
    EXPECT_EQ(window->mshflexList->Row(), 0);
    EXPECT_TRUE(window->mshflexList->selectionModel()->selectedIndexes().isEmpty());
    activate();
    EXPECT_EQ(window->mshflexList->Row(), 0) << "a further re-read picks no line either";
    connection().clearStatementLog();
    window->cmdOption_Click(1);
    window->mshflexList_DblClick();
    EXPECT_FALSE(connection().statementLog().join('\n').contains("Revoke"));
    EXPECT_EQ(lines("RecordStatus = 'R'"), 1);
}

// Back in front of the workspace's other window, whichever way the nurse
// brings it (another program's window, Ctrl+Tab, a click), the window reads
// its list again: another nurse's new line shows.
TEST_F(CashAssessmentTest, EveryWayBackToTheFrontReadsTheListAgain) {
    insertLine("NU01", "2026-12-12 08:00:00");
    Workspace workspace;
    ASSERT_NO_FATAL_FAILURE(workspace.open(window));
    const char* added[] = {"NU11", "NU12", "NU13"};
    int next = 0;
    for (const BackToFront way : kWaysBackToFront) {
        SCOPED_TRACE(nameOf(way));
        const char* item = added[next++];
        insertLine(item, "2026-12-12 09:00:00");
        ASSERT_EQ(listRowOf(item), -1);
        ASSERT_NO_FATAL_FAILURE(workspace.sendBackAndBringFront(window, way));
        EXPECT_NE(listRowOf(item), -1);
    }
}

// Coming back to the front while another station holds the assessments asks
// the nurse for nothing: no word of the lock, and the lines and the one she
// chose as they were.
TEST_F(CashAssessmentTest, AnActivationWhileTheAssessmentsAreHeldElsewhereKeepsTheListAndSaysNothing) {
    insertLine("NU01", "2026-12-12 08:00:00");
    insertLine("NU02", "2026-12-12 08:10:00");
    activate();
    clickListRow(listRowOf("NU02"));
    ExpectAnActivationHeldElsewhereKeepsTheList(
        connection(), *window, [&] { activate(); }, [&] { return listRowOf("NU02"); });
    EXPECT_NE(listRowOf("NU01"), -1);
}

// "Use the Arrow Keys to choose and then press the Enter Key": the line
// reached by Down is chosen as a click chooses it, and Enter revokes it.
TEST_F(CashAssessmentTest, TheArrowKeysChooseAnAssessmentAndEnterRevokesIt) {
    insertLine("NU01", "2026-12-12 08:00:00");
    insertLine("NU02", "2026-12-12 08:10:00");
    ui::FlexGrid& list = *window->mshflexList;
    ASSERT_EQ(lineReachedByArrow(list, 1, Qt::Key_Down, window->cmdOption[1]), 2);
    EXPECT_TRUE(window->cmdOption[0]->isEnabled());
    EXPECT_TRUE(window->cmdOption[1]->isEnabled());
    const QString chosen = list.TextMatrix(2, AssessmentForm::kListLine);
    const QString item = list.TextMatrix(2, 4);
    connection().clearStatementLog();
    {
        ui::Script none;
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(none.shown().empty());
    }
    EXPECT_TRUE(
        connection().statementLog().contains("STATION..sp_RUV_Revoke_Assessment 'A0001','" + chosen + "'"));
    EXPECT_EQ(lines("RecordStatus = 'R'"), 1);
    EXPECT_EQ(lines("RecordStatus = 'R' AND ItemID = '" + item + "'"), 1);
}

// Tab into the list: its first line is current but not chosen (Revoke still
// off), and Enter revokes nothing; Down on the only line chooses it.
TEST_F(CashAssessmentTest, EnterRevokesNothingUntilTheNurseChoosesALine) {
    insertLine("NU01", "2026-12-12 08:00:00");
    activate();
    ui::FlexGrid& list = *window->mshflexList;
    ASSERT_EQ(list.Row(), 1);
    ASSERT_NO_FATAL_FAILURE(tabInto(&list));
    ASSERT_FALSE(window->cmdOption[1]->isEnabled());
    connection().clearStatementLog();
    {
        ui::Script none;
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Enter);
        EXPECT_TRUE(none.shown().empty());
    }
    EXPECT_FALSE(connection().statementLog().join('\n').contains("Revoke"));
    EXPECT_EQ(lines("RecordStatus = 'R'"), 0);
    EXPECT_FALSE(window->cmdOption[1]->isEnabled());

    pressKey(Qt::Key_Down);
    ASSERT_EQ(list.Row(), 1);
    EXPECT_TRUE(window->cmdOption[1]->isEnabled());
    pressKey(Qt::Key_Return);
    EXPECT_EQ(lines("RecordStatus = 'R' AND ItemID = 'NU01'"), 1);
}

// A line chosen by the keys is chosen among the lines listed then: once the
// list is read again (a save, the window back to the front) the line stays
// current, yet Enter on it revokes nothing until the nurse chooses again.
TEST_F(CashAssessmentTest, AReadOfTheListEndsTheChoiceOfALine) {
    insertLine("NU01", "2026-12-12 08:00:00");
    insertLine("NU02", "2026-12-12 08:10:00");
    activate();
    ui::FlexGrid& list = *window->mshflexList;
    const std::pair<const char*, std::function<void()>> rereads[] = {
        {"a slip saved",
         [&] {
             typeLine("NU", "NU01", "1");
             save({viewer.entry()});
         }},
        {"the window back to the front", [&] { activate(); }}};
    for (const auto& [reread, readAgain] : rereads) {
        SCOPED_TRACE(reread);
        focusOn(&list);
        list.setRow(1);
        pressKey(Qt::Key_Down);
        const QString chosen = list.TextMatrix(list.Row(), 4);
        readAgain();
        ASSERT_EQ(list.TextMatrix(list.Row(), 4), chosen) << "the line stays current";
        ASSERT_NO_FATAL_FAILURE(tabInto(&list));
        connection().clearStatementLog();
        {
            ui::Script none;
            pressKey(Qt::Key_Return);
            EXPECT_TRUE(none.shown().empty());
        }
        EXPECT_FALSE(connection().statementLog().join('\n').contains("Revoke"));
        EXPECT_EQ(lines("RecordStatus = 'R'"), 0);
    }
    // Down chooses again, and Enter acts on the line it chose.
    const int from = list.Row();
    pressKey(Qt::Key_Down);
    ASSERT_EQ(list.Row(), from + 1);
    const QString item = list.TextMatrix(list.Row(), 4);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(lines("RecordStatus = 'R'"), 1);
    EXPECT_EQ(lines("RecordStatus = 'R' AND ItemID = '" + item + "'"), 1);
}

// The list's headings are the procedure's names: each one, and each line's
// date and status, shows whole.
TEST_F(CashAssessmentTest, TheListsHeadingsAndTextsShowWhole) {
    insertLine("NU01", "2026-12-12 08:00:00");
    insertLine("NU02", "2026-12-12 18:10:00");
    connection().execute("UPDATE BILLING..tbCashAssessment SET RecordStatus = 'R' WHERE ItemID = 'NU01'");
    window->Load_EntryList();
    ASSERT_EQ(window->mshflexList->TextMatrix(0, AssessmentForm::kListNumber), "ASSESSMENT #");
    EXPECT_EQ(CutCells(*window->mshflexList), QStringList());
}

// A line the cashier processed, or one revoked already, stays; any other status
// (another case included) is still open.
TEST_F(CashAssessmentTest, RevokeRefusesWhatTheCashierProcessedOrWasRevoked) {
    typeLine("NU", "NU01", "1");
    save({viewer.entry()});
    struct Case {
        const char* status;
        const char* message;
    };
    for (const Case& c :
         {Case{"P", "Can't Revoke this Assessment. It is already been PROCESSED BY the CASHIER."},
          Case{"R", "Can't Revoke this Assessment. It is already been REVOKED."}}) {
        SCOPED_TRACE(c.status);
        connection().execute(
            QStringLiteral("UPDATE BILLING..tbCashAssessment SET RecordStatus = '%1'").arg(c.status));
        window->Load_EntryList();
        connection().clearStatementLog();
        ui::Script boxes{{c.message, ui::vbExclamation, "Message"}};
        window->mshflexList_DblClick();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_FALSE(connection().statementLog().join('\n').contains("Revoke"));
    }
}

TEST_F(CashAssessmentTest, EachColumnsEnterRefusesWithItsWords) {
    hospitalSettings(true, false);
    window->Form_Load();
    struct Case {
        const char* department;
        const char* item;
        const char* quantity;
        ui::Script::Entry refusal;
    };
    const Case cases[] = {
        {"XX", nullptr, nullptr, {"Department code not exist.", ui::vbInformation, "Notification"}},
        {"PH", "9999", nullptr, {"Code does not exist.", ui::vbInformation, "Notification"}},
        {"PH", "1001", "0", {"Quantity should be greater than zero.", ui::vbInformation, "Notification"}},
        {"NU", "NU01", "X", {"Quantity should be greater than zero.", ui::vbInformation, "Notification"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.department + std::string(" ") + (c.item ? c.item : ""));
        window->Command1_Click(1);
        ui::Script boxes;
        if (!c.item) boxes.expect(c.refusal);
        enter(c.department);
        if (c.item) {
            if (!c.quantity) boxes.expect(c.refusal);
            enter(c.item);
        }
        if (c.quantity) {
            boxes.expect(c.refusal);
            enter(c.quantity);
        }
        EXPECT_TRUE(boxes.allShown());
    }
    // The same item twice under one department, and a zero price while prices are hidden.
    window->Command1_Click(1);
    enter("PH");
    enter("1001");
    enter("1");
    {
        ui::Script boxes{{"Can't charge the same Medicine/Supply.", ui::vbInformation, "Notification"}};
        enter("PH");
        enter("1001");
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(2, AssessmentForm::kDescription), "");
    }
    connection().execute("UPDATE BUILD_FILE..tbCoOtherRevenue SET RateB = 0 WHERE OtherRevenueID = 'NU01'");
    window->Command1_Click(1);
    {
        ui::Script boxes{
            {"Record(s) indicate that the amount of the item is zero! \r\nPlease contact EDP for "
             "further assistance.",
             ui::vbCritical, "Message"}};
        enter("NU");
        enter("NU01");
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, AssessmentForm::kDepartment), "");
    }
}

TEST_F(CashAssessmentTest, TypedPricesAndTotalsFollowTheirRules) {
    typeLine("NU", "NU01", "3");
    window->mshflexEntry->setRow(1);
    grid().setCol(AssessmentForm::kAmount);
    struct Case {
        const char* typed;
        const char* refusal;  // nullptr: accepted
        const char* amount;
    };
    for (const Case& c :
         {Case{"0", "Amount should be greater than Zero.", "450"},
          Case{"449.99", "Total Amount should be greater than or equal to QTY * Unit Price.", "450"},
          Case{"500", nullptr, "500"}}) {
        SCOPED_TRACE(c.typed);
        grid().setCol(AssessmentForm::kAmount);
        window->mshflexEntry->setRow(1);
        ui::Script boxes;
        if (c.refusal)
            boxes.expect(c.typed == std::string("0")
                             ? ui::Script::Entry{c.refusal, ui::vbOKOnly, ""}
                             : ui::Script::Entry{c.refusal, ui::vbInformation, "Notification"});
        enter(c.typed);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, AssessmentForm::kAmount), c.amount);
    }
}

// Stat carries 30 % on the line; on a PSI line it goes on the amount the
// readings priced, not on the pressure taken as a quantity.
TEST_F(CashAssessmentTest, TheStatSurchargeGoesOnTheLinesAmount) {
    hospitalSettings(true, true, 0, true);
    {
        enter("NU");
        enter("NU01");
        ui::Script boxes{statQuestion(ui::vbYes)};
        enter("2");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(cell(1, AssessmentForm::kAmount), "390");
    EXPECT_EQ(StatHolidayAnswer, "Y");
    EXPECT_EQ(cell(1, AssessmentForm::kUnitPrice), "150");
    window->Command1_Click(1);
    {
        enter("OX");
        enter("OX03");
        ui::Script boxes{psiQuestion(ui::vbYes), readings("7", "2000", "1750"), statQuestion(ui::vbYes)};
        enter("1");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(cell(1, AssessmentForm::kAmount), "260");
}

// Every statement of the save up to its commit, the number's included,
// failing in turn: nothing stays, the nurse is told, the lines stay, and
// saving again saves once.
TEST_F(CashAssessmentTest, ASaveFailingAtAnyStatementLeavesNothingAndARetrySavesOnce) {
    // After the settings (a failure there posts without the slip: see below),
    // the server's time, the number, the print table, two lines, the oxygen
    // readings and the slip's print rows.
    constexpr int kSettings = 3;
    constexpr int kStatementsOfTheSave = 13;
    typeLine("PH", "1001", "3");
    {
        enter("OX");
        enter("OX03");
        ui::Script boxes{psiQuestion(ui::vbYes), readings("7", "2000", "1750")};
        enter("1");
    }
    connection().clearStatementLog();
    for (int k = kSettings + 1; k <= kStatementsOfTheSave + 1; ++k) {
        SCOPED_TRACE(k);
        const bool fails = k <= kStatementsOfTheSave;
        if (fails) connection().failStatement(k, db::Error(QStringLiteral("Disk is full.")));
        ui::Script boxes{confirmation(), validatedAs("N0200")};
        if (fails)
            boxes.expect(standardError("Disk is full."));
        else
            boxes.expect(viewer.entry());
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
        if (!fails) break;
        EXPECT_EQ(lines(), 0);
        EXPECT_EQ(hospital.count("STATION..tbNurseOxygenMonitoring"), 0);
        EXPECT_EQ(hospital.count("STATION..tbRUVAssessPrint"), 0);
        EXPECT_EQ(counter(), "7");
        EXPECT_EQ(window->mshflexEntry->Rows(), 4);
    }
    EXPECT_EQ(lines("Refnum = 'SU7'"), 2);
    EXPECT_EQ(counter(), "8");
}

// The slip's setting cannot be read (whichever of its three reads fails): the
// assessment is posted whole, its slip is not printed, and the nurse reads so
// with how to print it; the list's Re-print then prints it.
TEST_F(CashAssessmentTest, ASlipWhoseSettingCannotBeReadIsPostedAndToldHowToPrintIt) {
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const QString number = QStringLiteral("SU%1").arg(6 + k);
        typeLine("PH", "1001", "3");
        typeLine("NU", "NU01", "2");
        connection().clearStatementLog();
        connection().failStatement(k, db::Error(QStringLiteral("Connection lost")));
        {
            ui::Script boxes{
                confirmation(),
                validatedAs("N0200"),
                {"The assessment was posted but assessment slip " + number +
                     " was not printed: Connection lost\n\nTo print it, click the assessment in the List of "
                     "Assessment Entered and press Re-print Assessment Slip.",
                 ui::vbInformation, "Notification"}};
            window->Command1_Click(0);
            EXPECT_TRUE(boxes.allShown());
        }
        EXPECT_EQ(lines("Refnum = '" + number + "'"), 2);
        EXPECT_EQ(counter(), QString::number(7 + k));
        EXPECT_FALSE(
            connection().statementLog().contains("STATION..sp_RUV_PrintAssessment '" + number + "'"));
        EXPECT_EQ(window->mshflexEntry->Rows(), 2);
        int listed = -1;
        for (int r = 1; r < window->mshflexList->Rows(); ++r)
            if (window->mshflexList->TextMatrix(r, AssessmentForm::kListNumber) == number) listed = r;
        ASSERT_GT(listed, 0) << "the slip is listed";

        window->mshflexList->setRow(listed);
        window->mshflexList_Click();
        ASSERT_TRUE(window->cmdOption[0]->isEnabled());
        ui::Script boxes{validatedAs("N0200"), viewer.entry()};
        window->cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(viewer.printed.contains(number)) << viewer.printed.toStdString();
        EXPECT_TRUE(viewer.printed.contains("PARACETAMOL 500MG"));
    }
}

// Two stations saving at once: the one that read the counter second takes the next number.
TEST_F(CashAssessmentTest, TwoStationsNeverShareANumber) {
    // Another station took SU7 between this station's read and its write.
    hospital.insert("BILLING..tbCashAssessment", {{"Refnum", "SU7"}, {"IDNum", "A0009"}});
    typeLine("NU", "NU01", "1");
    save({viewer.entry()});
    EXPECT_EQ(lines("Refnum = 'SU8' AND IDNum = 'A0001'"), 1);
    EXPECT_EQ(counter(), "9");
}

TEST_F(CashAssessmentTest, NothingIsSavedOrPrintedWithoutACompleteLineOrACounter) {
    {
        ui::Script boxes{{"Can't Save a Blank Charge!! Enter a Charge first.....", ui::vbExclamation, ""}};
        enter("NU");
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    window->Command1_Click(1);
    connection().execute("DELETE FROM STATION..tbRUVChargeSlip");
    typeLine("NU", "NU01", "1");
    save({standardError(assessment::NoAssessmentCounterMessage)});
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(window->mshflexEntry->Rows(), 3);
}

// The window opened for another admission starts afresh, its departments listed
// once; the slip is of the window's own admission, its name quoted whole.
TEST_F(CashAssessmentTest, AnotherAdmissionStartsAfreshAndItsNameIsQuotedWhole) {
    typeLine("NU", "NU01", "1");
    window->openFromChart(chartHandOver());
    EXPECT_EQ(window->mshflexEntry->Rows(), 3) << "the same admission keeps its lines";
    window->openFromChart(chartHandOver("A0002", "O'BRIEN, MARY"));
    EXPECT_EQ(window->mshflexEntry->Rows(), 2);
    EXPECT_EQ(window->lvwDepartments->topLevelItemCount(), 5);
    typeLine("NU", "NU01", "1");
    connection().clearStatementLog();
    save({viewer.entry()});
    EXPECT_TRUE(
        connection().statementLog().contains("STATION..sp_RUV_AssessmentEntry 'H0001','A0002','O''BRIEN, "
                                             "MARY','12/12/2026 09:30:00 AM','NU01','1','SU7',"
                                             "'150','N0200','NU','',''"));
    EXPECT_EQ(lines("PatientName = 'O''BRIEN, MARY'"), 1);
}

// A medicine sells at its in-patient price to patient type "I" and at its
// out-patient price to any other, whatever letter the admission number ends in;
// the stock look-up's columns are read by place, whatever the server calls them.
TEST_F(CashAssessmentTest, AMedicineIsPricedByThePatientType) {
    RenamedResultColumns renamed("INVENTORY", "sp_Nurse_StockItem");
    hospital.insert(
        "INVENTORY..tbInvMaster",
        {{"ItemID", "1002"}, {"ItemName", "CEFUROXIME 750MG"}, {"UnitPrice", 380}, {"OutPatientPrice", 420}});
    hospital.insert("INVENTORY..tbInvOnHand", {{"ItemID", "1002"}, {"LocationID", "PH1"}, {"OnHand", 10}});
    const struct {
        const char* patientType;
        const char* admission;
        const char* price;
    } cases[] = {{"I", "A0002B", "380"}, {"O", "A0003", "420"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.patientType);
        SelectedPatient.PatientType = QLatin1String(c.patientType);
        window->openFromChart(chartHandOver(QLatin1String(c.admission)));
        typeLine("PH", "1002", "2");
        EXPECT_EQ(cell(1, AssessmentForm::kUnitPrice), c.price);
        EXPECT_EQ(cell(1, AssessmentForm::kAmount), QString::number(2 * QString(c.price).toInt()));
    }
}

// A list that cannot be read is emptied, its columns still headed as last read.
TEST_F(CashAssessmentTest, AListThatCannotBeReadKeepsItsHeadings) {
    insertLine("NU01", "2026-12-12 08:00:00");
    window->Load_EntryList();
    const auto headings = [this] {
        QStringList texts;
        for (int col = 0; col < window->mshflexList->Cols(); ++col)
            texts << window->mshflexList->TextMatrix(0, col);
        return texts;
    };
    const QStringList read = headings();
    ASSERT_TRUE(read.contains("ASSESSMENT #"));
    connection().failStatement(1, db::Error(QStringLiteral("Connection lost")));
    ui::Script boxes{
        {"Connection lost\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
    window->Command1_Click(3);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(headings(), read);
    EXPECT_EQ(window->mshflexList->TextMatrix(1, AssessmentForm::kListNumber), "");
}
