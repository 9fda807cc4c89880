// A late charge of each road (a service, a doctor's fee, a medicine, oxygen by
// its readings) typed on a billed account, posted under one slip number with
// the exact calls, the slip printed and read back; a posting failing at any
// statement, two stations, and the refusals before anything is written.
#include "after_commit_sweep.h"
#include "receivable_fixture.h"

#include "program_folder.h"
#include "rendered_viewer.h"
#include "report_statements.h"
#include "statement_count.h"
#include "station_income.h"
#include "unreadable_read.h"

#include "charges/frm_psi_reading.h"
#include "platform/db/error.h"
#include "platform/report/report.h"
#include "shared/report_printing.h"

#include <QPushButton>

namespace {

const char* const kServiceCall =
    "STATION..Nurse_AppendCharging 'H0001','A0001','SU01','300','2','12/12/2026 09:30:00 "
    "AM','SU','X','N0200',"
    "'NEBULIZATION','I','D','301','SU',' ','C500B',''";
const char* const kDoctorCall =
    "STATION..Nurse_AppendCharging 'H0001','A0001','D01','1500','1','12/12/2026 09:30:00 "
    "AM','MD','X','N0200',"
    "'REYES ,ANA','I','D','301','SU',' ','C500B',''";
const char* const kStockCall =
    "INVENTORY..sp_Nurse_AppendStockCard 'H0001','A0001','1001','12/12/2026 09:30:00 "
    "AM','C500B',3,0,15,'N0200',"
    "'','','PH1','','301',1,'PH','PH',NULL,NULL,NULL,NULL,'I',NULL,NULL,NULL,0";
const char* const kPrintCall = "STATION..sp_RUV_SaveChargePrint '1001','15','3','PH','PARACETAMOL 500MG'";
const char* const kOxygenCall =
    "STATION..Nurse_AppendCharging 'H0001','A0001','OX01','200',' 250','12/12/2026 09:30:00 AM','OX','X',"
    "'N0200','OXYGEN PER 100 PSI','I','D','301','SU',' ','C500B',''";
const char* const kReadingsCall =
    "STATION..sp_Save_Oxygen_Monitoring 'A0001','C500B','OX01',1000,750,'250','200','T-7','N0200','TLM'";
const char* const kLateChargesUpdate =
    " Update Patient_Data..tbPatient  Set LateCharges = 0  Where IDNum ='A0001';";

}  // namespace

class LateChargePostingTest : public ReceivableTest {
protected:
    void SetUp() override {
        ReceivableTest::SetUp();
        report::Report::setReportsFolder(ProgramReportsFolder());
    }
    void TearDown() override {
        CurrentReport.reset();
        report::Report::setReportsFolder({});
        ReceivableTest::TearDown();
    }

    static ui::Script::Entry feePicked() {
        return ui::Script::dialog(QStringLiteral("frmDoctorsFee"), [](QDialog& dialog) {
            auto& picker = static_cast<frmDoctorsFee&>(dialog);
            picker.mshFlexDoctorsFee->setRow(1);
            picker.mshFlexDoctorsFee_DblClick();
            return int(QDialog::Accepted);
        });
    }
    // The PSI dialog saved with 1000 and 750 read on tank T-7.
    static ui::Script::Entry readingsSaved() {
        return ui::Script::dialog(QStringLiteral("frmPSIReading"), [](QDialog&) {
            const int row = frmPSIReading::SelectedRow;
            frmPSIReading::Grid->setTextMatrix(row, 12, QStringLiteral("1000"));
            frmPSIReading::Grid->setTextMatrix(row, 13, QStringLiteral("750"));
            frmPSIReading::Grid->setTextMatrix(row, 14, QStringLiteral("T-7"));
            ConsumedPSI = 250;
            return int(QDialog::Accepted);
        });
    }
    void typeService(const char* quantity = "2") {
        enter("SU");
        enter("SU01");
        enter(quantity);
        enter(cell(window->mshflexEntry->Row(), frmRecievable::kAmount));
    }
    // One line of each road.
    void typeEveryRoad() {
        typeService();
        {
            ui::Script boxes{feePicked()};
            enter("MD");
            enter("D01");
            enter("1");
            enter("1500");
            ASSERT_TRUE(boxes.allShown());
        }
        enter("PH");
        enter("1001");
        enter("3");
        enter("15");
        {
            ui::Script boxes{{"Is this a PSI Oxygen?", ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2,
                              "Message", ui::vbYes},
                             readingsSaved()};
            enter("OX");
            enter("OX01");
            enter("1");
            enter("");  // the amount of a PSI line is its readings'
            ASSERT_TRUE(boxes.allShown());
        }
    }
    qint64 posted() { return hospital.count("BILLING..tbBillDailyBill"); }

    RenderedViewer viewer;
};

TEST_F(LateChargePostingTest, EachRoadIsPostedUnderOneSlipAndPrinted) {
    settings(true, true);
    choose("A0001");
    EXPECT_EQ(window->txtPatient->text(), "DELA CRUZ ,JUAN SANTOS");
    EXPECT_EQ(window->txtAdiet->text(), "SOFT DIET");
    EXPECT_EQ(window->txtBloodType->text(), "O+");
    EXPECT_EQ(receivables::ReceivableMembership, "PHILHEALTH MEMBER");
    EXPECT_EQ(receivables::RoomStation, "TOLEDO WING");
    EXPECT_TRUE(window->Command1[0]->isEnabled());

    typeEveryRoad();
    EXPECT_EQ(cell(1, frmRecievable::kUnitPrice), "150");  // room 301 is class B
    EXPECT_EQ(cell(4, frmRecievable::kQuantity), " 250");
    EXPECT_EQ(cell(4, frmRecievable::kAmount), "200");  // 80 for each 100 PSI
    EXPECT_EQ(window->mshflexEntry->Rows(), 6);

    ui::Script boxes{confirmation(), validatedAs("N0200", "SANTOS, MARIA"), viewer.entry()};
    window->Command1_Click(0);
    EXPECT_TRUE(boxes.allShown());
    const QStringList& log = connection().statementLog();
    for (const char* call : {kServiceCall, kDoctorCall, kStockCall, kPrintCall, kOxygenCall, kReadingsCall})
        EXPECT_TRUE(log.contains(QString::fromLatin1(call))) << call << "\n" << log.join('\n').toStdString();
    EXPECT_EQ(log.count(QString::fromLatin1(kLateChargesUpdate)), 4);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "Refnum = 'C500B' AND IDNum = 'A0001'"), 4);
    EXPECT_EQ(
        hospital.value("PATIENT_DATA..tbPatient", "LateCharges", "IDNum = 'A0001'").toString().toDouble(),
        0.0);
    EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "ChargeSlip").toString(), "501");
    EXPECT_EQ(hospital.count("STATION..tbNurseOxygenMonitoring", "RefNum = 'C500B'"), 1);

    // The slip, on the pre-printed form, lists the four lines of its number.
    EXPECT_EQ(viewer.caption, "Print ChargeSlip");
    for (const char* text :
         {"C500B", "ORIGINAL COPY", "DELA CRUZ ,JUAN SANTOS", "NEBULIZATION", "REYES ,ANA",
          "PARACETAMOL 500MG", "OXYGEN PER 100 PSI", "PHILHEALTH MEMBER", "(N0200) SANTOS, MARIA"})
        EXPECT_TRUE(viewer.printed.contains(QLatin1String(text))) << text << "\n"
                                                                  << viewer.printed.toStdString();
    EXPECT_TRUE(viewer.printed.contains(QLatin1String("2,015.00")));

    // The grid is ready for the next slip; the list shows what was posted.
    EXPECT_EQ(window->mshflexEntry->Rows(), 2);
    EXPECT_EQ(cell(1, frmRecievable::kDepartment), "");
    EXPECT_EQ(window->mshflexList->Rows(), 5);
    EXPECT_EQ(window->mshflexList->TextMatrix(1, 6), "C500B");
    EXPECT_TRUE(window->Command1[0]->isEnabled());
}

// A late charge is posted under "SU", as billing knows late charges, and is
// the income of the station its admission's room lies at: on that station's
// reports, detailed and summed, whichever station posted it, and on no other's.
TEST_F(LateChargePostingTest, LateChargesAreTheIncomeOfTheStationOfTheAdmissionsRoom) {
    hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "ICU"}, {"Station", "INTENSIVE CARE"}});
    hospital.insert("BUILD_FILE..tbCoRoom",
                    {{"RoomID", "ICU-2"}, {"RoomClassID", "B"}, {"StationID", "ICU"}});
    connection().execute("UPDATE PATIENT_DATA..tbPatient SET RoomID = 'ICU-2' WHERE IDNum = 'A0002'");
    settings(true, true);
    for (const auto& [idNum, quantity] : {std::pair{"A0001", "3"}, std::pair{"A0002", "5"}}) {
        choose(idNum);
        typeService(quantity);
        ui::Script boxes{confirmation(), validatedAs("N0200", "SANTOS, MARIA"), viewer.entry()};
        window->Command1_Click(0);
        ASSERT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "ItemID = 'SU01' AND StationID = 'SU'"), 2);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "StationID <> 'SU'"), 0);

    const struct {
        const char* station;
        const char *listed, *slip, *amount;
        const char *other, *otherSlip;
    } stations[] = {{"TLM", "A0001", "C500B", "450.00", "A0002", "C501B"},
                    {"ICU", "A0002", "C501B", "750.00", "A0001", "C500B"}};
    for (const auto& s : stations) {
        SCOPED_TRACE(s.station);
        const QString detailed =
            PrintedStationIncome(kIncomeDetailed, kServerNow.date(), QLatin1String(s.station));
        for (const char* text : {"NURSING SERVICES", s.slip, s.listed, "NEBULIZATION", s.amount})
            EXPECT_TRUE(detailed.contains(QLatin1String(text))) << text << "\n" << detailed.toStdString();
        for (const char* text : {s.other, s.otherSlip})
            EXPECT_FALSE(detailed.contains(QLatin1String(text))) << text << "\n" << detailed.toStdString();
        const QString summary =
            PrintedStationIncome(kIncomeSummary, kServerNow.date(), QLatin1String(s.station));
        EXPECT_TRUE(summary.contains(QLatin1String("NURSING SERVICES"))) << summary.toStdString();
        EXPECT_TRUE(summary.contains(QLatin1String(s.amount))) << summary.toStdString();
        EXPECT_FALSE(summary.contains(QLatin1String("1,200.00"))) << summary.toStdString();
    }
}

// Each statement of the posting failing in turn (from the validation on):
// nothing stays, the nurse is told, the lines stay, and saving again posts
// them once under one number.
TEST_F(LateChargePostingTest, APostingFailingAtAnyStatementLeavesNothingAndARetryPostsOnce) {
    choose("A0001");
    typeEveryRoad();
    int k = 1;
    for (; k < 200; ++k) {
        SCOPED_TRACE(k);
        ui::Script boxes(
            ui::Script::AnyOrder{},
            {confirmation(), ui::Script::dialog("frmTransaction_UserValidation", [this, k](QDialog&) {
                 ValidatedUserID = QStringLiteral("N0200");
                 connection().failStatement(k, db::Error(QStringLiteral("Disk is full.")));
                 return int(QDialog::Accepted);
             })});
        window->Command1_Click(0);
        const QStringList told = PromptsOf(boxes).mid(1);
        if (posted() > 0) {
            // Past the commit the fault, if met, is told as after the posting.
            if (told.isEmpty()) {
                SpendArmedFault(connection(), 200);
            } else {
                EXPECT_EQ(told.size(), 1) << told.join('|').toStdString();
                EXPECT_TRUE(told.first().startsWith("The charges were posted but "))
                    << told.first().toStdString();
            }
            break;
        }
        EXPECT_EQ(told, QStringList{"Disk is full.\n\nPlease notify your IT department."});
        EXPECT_EQ(hospital.count("INVENTORY..tbInvStockCard"), 0);
        EXPECT_EQ(hospital.count("STATION..tbNurseOxygenMonitoring"), 0);
        EXPECT_EQ(hospital.count("STATION..tbRUVChargePrint"), 0);
        EXPECT_EQ(
            hospital.value("PATIENT_DATA..tbPatient", "LateCharges", "IDNum = 'A0001'").toString().toDouble(),
            1.0);
        EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "ChargeSlip").toString(), "500");
        EXPECT_EQ(window->mshflexEntry->Rows(), 6);
    }
    EXPECT_GT(k, 15);  // every statement of the four lines was made to fail
    EXPECT_EQ(posted(), 4);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "Refnum = 'C500B'"), 4);
}

// The slip's setting cannot be read after the posting (whichever of its three
// reads fails, another station's lock too): the charges stay posted, the slip
// is not printed, and the nurse reads so with how to print it, never that the
// save failed; the list's Re-print ChargeSlip then prints it.
TEST_F(LateChargePostingTest, ASlipWhoseSettingCannotBeReadIsPostedAndToldHowToPrintIt) {
    settings(true, false);
    choose("A0001");
    typeService();
    // Where the slip's reads fall: after the posting and the entry's own reload, before the list.
    const int whole = StatementsOf(connection(), [this] {
        ui::Script boxes{confirmation(), validatedAs("N0200", "SANTOS, MARIA")};
        window->Command1_Click(0);
    });
    const int list = StatementsOf(connection(), [this] { window->Load_EntryList(); });
    const int slipReads = whole - list - 2;
    settings(true, true);
    const struct {
        int read;
        db::Error error;
    } failures[] = {{0, db::Error(QStringLiteral("Connection lost"))},
                    {1, db::Error(QStringLiteral("Connection lost"))},
                    {2, db::Error(QStringLiteral("Connection lost"))},
                    {0, LockTimeOut()}};
    for (int n = 0; n < int(std::size(failures)); ++n) {
        const auto& [read, error] = failures[n];
        SCOPED_TRACE(n);
        const QString slip = QStringLiteral("C%1B").arg(501 + n);
        typeService();
        connection().clearStatementLog();
        {
            ui::Script boxes{confirmation(),
                             validatedAs("N0200", "SANTOS, MARIA"),
                             {"The charges were posted but charge slip " + slip +
                                  " was not printed: " + error.description() +
                                  "\n\nTo print it, click the charge in the List of Charges Entered and "
                                  "press Re-print ChargeSlip.",
                              ui::vbInformation, "Notification"}};
            connection().failStatement(slipReads + read, error);
            window->Command1_Click(0);
            EXPECT_TRUE(boxes.allShown());
        }
        EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "Refnum = '" + slip + "'"), 1);
        EXPECT_EQ(window->mshflexEntry->Rows(), 2);
        int listed = -1;
        for (int row = 1; row < window->mshflexList->Rows(); ++row)
            if (window->mshflexList->TextMatrix(row, 6) == slip) listed = row;
        ASSERT_GT(listed, 0) << "the charge is listed";

        window->mshflexList->setRow(listed);
        window->mshflexList_Click();
        ASSERT_TRUE(window->cmdOption[0]->isEnabled());
        ui::Script boxes{{"Re-print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper",
                          ui::vbYesNo + ui::vbInformation + ui::vbDefaultButton2, "Message", ui::vbYes},
                         viewer.entry()};
        window->cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(viewer.printed.contains(slip)) << viewer.printed.toStdString();
        EXPECT_TRUE(viewer.printed.contains(QLatin1String("NEBULIZATION")));
    }
}

// The slip's report, then the list read again, failing statement by statement
// after the posting: the charges stay posted once, and the nurse reads that
// they were posted, never that the save failed.
TEST_F(LateChargePostingTest, ASlipOrListFailingAfterThePostingSaysTheChargesWerePosted) {
    settings(true, true);
    choose("A0001");
    int report = 0;
    typeService();
    {
        ui::Script boxes{confirmation(), validatedAs("N0200", "SANTOS, MARIA"), ViewerCountingReport(report)};
        window->Command1_Click(0);
        ASSERT_TRUE(boxes.allShown());
    }
    ASSERT_GT(report, 0);
    typeService();
    int whole = 0;
    {
        ui::Script boxes{confirmation(), validatedAs("N0200", "SANTOS, MARIA"), ViewerClosed()};
        whole = StatementsOf(connection(), [this] { window->Command1_Click(0); });
        ASSERT_TRUE(boxes.allShown());
    }
    const int list = StatementsOf(connection(), [this] { window->Load_EntryList(); });
    ASSERT_GT(list, 0);
    qint64 lines = posted();
    for (int k = whole - list - report + 1; k <= whole; ++k) {
        SCOPED_TRACE(k);
        const bool listing = k > whole - list;
        typeService();
        ui::Script boxes{confirmation(), validatedAs("N0200", "SANTOS, MARIA")};
        if (listing) boxes.expect(ViewerClosed());
        boxes.expect(
            {QStringLiteral("The charges were posted but ") +
                 (listing
                      ? QStringLiteral("the list could not be read again: Disk is full.")
                      : QStringLiteral("charge slip C%1B could not be printed: Disk is full.\n\nTo print it, "
                                       "click the charge in the List of Charges Entered and press "
                                       "Re-print ChargeSlip.")
                            .arg(500 + 2 + (k - (whole - list - report + 1)))),
             ui::vbInformation, "Notification"});
        connection().failStatement(k, db::Error(QStringLiteral("Disk is full.")));
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_FALSE(SpendArmedFault(connection(), whole));
        EXPECT_EQ(posted(), ++lines);
        EXPECT_EQ(window->mshflexEntry->Rows(), 2);
    }
}

TEST_F(LateChargePostingTest, TwoStationsNeverShareANumber) {
    // Another station took 500 since the counter was read here: it stands on a bill.
    hospital.insert("BILLING..tbBillDailyBill", {{"Refnum", "C000500B"}, {"IDNum", "A0009"}});
    setParameter("CSlipFormat", "000000");
    choose("A0001");
    typeService();
    ui::Script boxes{confirmation(), validatedAs("N0200")};
    window->Command1_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "Refnum = 'C000501B' AND IDNum = 'A0001'"), 1);
    EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "ChargeSlip").toString(), "502");
}

// What is refused before anything is written: no complete line, a medicine
// without its dosage (named by its own line), a station without its counter.
TEST_F(LateChargePostingTest, RefusalsBeforeAnythingIsWritten) {
    setParameter("TOLMShowDosagePostMedicines", "1");
    choose("A0001");
    {
        ui::Script boxes{{"Can't Save a Blank Charge!! Enter a Charge first.....", ui::vbExclamation}};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    typeService();
    // A pharmacy line whose dosage was never chosen, below a complete service line.
    window->mshflexEntry->setTextMatrix(2, frmRecievable::kDepartment, QStringLiteral("PH"));
    window->mshflexEntry->setTextMatrix(2, frmRecievable::kDescription, QStringLiteral("PARACETAMOL 500MG"));
    {
        ui::Script boxes{
            {"DOSAGE ID for PARACETAMOL 500MG is empty. The system can't process the specified item.",
             ui::vbCritical, "Notification"}};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    window->mshflexEntry->setTextMatrix(2, frmRecievable::kDepartment, QString());
    connection().execute("DELETE FROM STATION..tbRUVChargeSlip");
    {
        ui::Script boxes{
            {"There is no charge slip counter for this station.", ui::vbExclamation, "Notification"}};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(posted(), 0);
    EXPECT_EQ(window->mshflexEntry->Rows(), 3);
}

// One complete line is a charge; Save waits for an admission whose header loaded.
TEST_F(LateChargePostingTest, ASingleCompleteLineIsPostedForALoadedAdmission) {
    EXPECT_FALSE(window->Command1[0]->isEnabled());
    {
        // A patient whose admission the patient object does not know loads no header.
        ui::Script boxes{ui::Script::dialog("frmSearchRecievable", [](QDialog&) {
            receivables::ReceivableHospNum = QStringLiteral("H0404");
            receivables::ReceivableIdNum = QStringLiteral("A0404");
            return int(QDialog::Accepted);
        })};
        window->Command1_Click(3);
    }
    EXPECT_FALSE(window->Command1[0]->isEnabled());
    choose("A0001");
    typeService();
    {
        ui::Script boxes{
            {"Row cannot be deleted because there are no entries yet.", ui::vbInformation, "MESSAGE"}};
        window->Command1_Click(4);  // the current row is the new empty line
        EXPECT_TRUE(boxes.allShown());
    }
    ASSERT_EQ(window->mshflexEntry->Rows(), 3);
    {
        ui::Script boxes{
            {"Are you sure to delete the request?", ui::vbYesNo + ui::vbQuestion, "MESSAGE", ui::vbYes}};
        window->mshflexEntry->setRow(2);
        window->mshflexEntry->setTextMatrix(2, 1, QStringLiteral("SU"));
        window->Command1_Click(4);
    }
    ASSERT_EQ(window->mshflexEntry->Rows(), 2);
    ui::Script boxes{confirmation(), validatedAs("N0200")};
    window->Command1_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(posted(), 1);
}

// A service whose name holds an apostrophe is posted whole: every value goes
// into the statement through the quoting helper.
TEST_F(LateChargePostingTest, AnApostropheInANameIsPostedAsTyped) {
    connection().execute(
        "UPDATE BUILD_FILE..tbCoOtherRevenue SET OtherRevenue = 'NURSE''S ROUND' "
        "WHERE OtherRevenueID = 'SU01'");
    choose("A0001");
    typeService("1");
    ui::Script boxes{confirmation(), validatedAs("N0200")};
    window->Command1_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(connection().statementLog().join('\n').contains("'NURSE''S ROUND'"));
    EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "Description", "Refnum = 'C500B'").toString(),
              "NURSE'S ROUND");
}

// Every statement after the posting's commit failing in turn, or meeting
// another station's lock: told as posted, each slip stored once.
TEST_F(LateChargePostingTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsPosted) {
    settings(true, true);
    choose("A0001");
    SweepAfterCommit(connection(), {"late charges",
                                    [this] { typeService(); },
                                    [this] { window->Command1_Click(0); },
                                    [this] { return posted(); },
                                    {confirmation(), validatedAs("N0200", "SANTOS, MARIA"), ViewerClosed()},
                                    QStringLiteral("The charges were posted")});
}

// Another station holds the data from the commit on: the nurse reads once
// what stands and all that did not follow, and the lock is waited for once.
TEST_F(LateChargePostingTest, APostingLockedAfterItsCommitIsToldInOneBoxAndWaitsOnce) {
    settings(true, true);
    choose("A0001");
    const LockedAfterCommit locked =
        SaveLockedAfterCommit(connection(), {"late charges",
                                             [this] { typeService(); },
                                             [this] { window->Command1_Click(0); },
                                             [this] { return posted(); },
                                             {confirmation(), validatedAs("N0200", "SANTOS, MARIA")},
                                             QStringLiteral("The charges were posted")});
    ExpectToldOnceWaitingOnce(
        locked, "The charges were posted",
        "The charges were posted but the entry could not be made ready again, charge slip C501B "
        "was not printed and the list could not be read again: " +
            db::LockHeldElsewhere(db::ActionStage::AfterCommit) +
            "\n\nTo print it, click the charge in the List of Charges Entered and press "
            "Re-print ChargeSlip.");
}
