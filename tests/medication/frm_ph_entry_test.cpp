// The medicine request: the chart's pharmacy button through the menu to the
// saved log-book rows, the save failing at each statement, and the slip on paper.
#include "free_text_cases.h"
#include "held_length.h"
#include "pharmacy_fixture.h"
#include "quantity_cases.h"
#include "report_pdf.h"
#include "unreadable_settings.h"

#include "platform/db/error.h"
#include "platform/report/renderer.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/report_viewer.h"
#include "shared/exam_checks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

TEST_F(PharmacyTest, TheChartsPharmacyButtonRequestsAMedicineEndToEnd) {
    frmFinal* chart = open("A0001", "H0001");
    connection().clearStatementLog();
    ui::Script boxes{
        ui::Script::dialog("frmPharmacyRequest",
                           [](QDialog& dialog) {
                               auto& menu = static_cast<frmPharmacyRequest&>(dialog);
                               EXPECT_EQ(menu.lblPharmacy->text(), "Pharmacy Menu");
                               EXPECT_FALSE(menu.cmdRequest[0]->isVisible());
                               menu.cmdRequest_Click(1);
                               menu.cmdRequest_Click(2);
                               return int(QDialog::Accepted);
                           }),
        ui::Script::dialog("frmPHEntry",
                           [](QDialog& dialog) {
                               auto& entry = static_cast<frmPHEntry&>(dialog);
                               enter(entry, "1001");
                               EXPECT_EQ(cell(entry, 1, 2), "PARACETAMOL 500MG TAB");
                               EXPECT_EQ(cell(entry, 1, 5), "5");
                               EXPECT_EQ(cell(entry, 1, 7), "0");
                               EXPECT_EQ(cell(entry, 1, 9), "N");
                               EXPECT_EQ(entry.mshflexEntry->Col(), 3) << "Enter moves on to Freq.";
                               enter(entry, "TID");
                               EXPECT_EQ(cell(entry, 1, 4), "3");
                               EXPECT_EQ(cell(entry, 1, 5), "15") << "the dosage's quantity is priced";
                               enter(entry, "6");
                               EXPECT_EQ(cell(entry, 1, 5), "30");
                               enter(entry, "AFTER MEALS");
                               enter(entry, "N");
                               EXPECT_EQ(entry.mshflexEntry->Rows(), 3) << "a complete row adds one below";
                               EXPECT_EQ(entry.mshflexEntry->Row(), 2);
                               entry.cmdMedOption_Click(0);
                               return int(QDialog::Accepted);
                           }),
        doctor(), validation()};
    chart->cmdNextPatient[1]->click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(pendingRows(), "1");
    EXPECT_TRUE(connection().statementLog().contains(
        "STATION..Nurse_AppendNurseLogBook 'H0001','A0001','I','1001','30','6','TID',' ','12/12/2026 "
        "09:30:00 "
        "AM','PH','D01',' ','N0101','AFTER MEALS','PARACETAMOL 500MG "
        "TAB','TLM','N','0','0','0','0',0,'REYES, "
        "ANA'"));
    db::Recordset row = connection().execute(
        "SELECT Quantity, Amount, Remarks, Stat FROM STATION..tbNurseLogBook WHERE IdNum = 'A0001'");
    EXPECT_EQ(row["Amount"].toDecimal().toString(), "30.00");
    EXPECT_EQ(row["Remarks"].toString(), "AFTER MEALS");

    // The request is now pending: the same medicine is refused with the
    // pending-request message and its row goes away.
    frmPHEntry& again = entryWindow();
    db::Recordset status = connection().execute("STATION..Nurse_CheckExamStatus 'A0001','1001','PH'");
    ASSERT_FALSE(status.eof());
    {
        ui::Script pending{{RequestedMsgHead + ui::Trim(status["Requestdate"].toString()) + RequestedMsgTail,
                            ui::vbOKOnly, "Message "}};
        enter(again, "1001");
        EXPECT_TRUE(pending.allShown());
    }
    EXPECT_EQ(cell(again, 1, 1), "");
}

// Two STAT by-pass rows make a save of log-book rows, request-number reads and
// by-pass notes: failing any statement of it leaves nothing, tells the nurse
// after the rollback, keeps the window and its rows, and the retry posts once.
TEST_F(PharmacyTest, ASaveFailingAtEachStatementLeavesNothingAndTheRetryPostsOnce) {
    IsStatByPass = true;
    SupervisorID = QStringLiteral("S0001");
    ValidationRemarks = QStringLiteral("Allowed ");
    frmPHEntry& entry = entryWindow();
    ui::FlexGrid& grid = *entry.mshflexEntry;
    grid.setRows(3);
    const QStringList rows[] = {{"1001", "PARACETAMOL 500MG TAB", "TID", "6", "30", "", "0", "5", "Y"},
                                {"1003", "CEFUROXIME 750MG VIAL", "BID", "2", "760", "IV", "0", "380", "Y"}};
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 9; ++col) grid.setTextMatrix(row, col, rows[row - 1][col - 1]);

    const auto notes = [this] { return hospital.count("BILLING..tbBillAdjustInfo", "IDNum = 'A0001'"); };
    bool saved = false;
    int savedAt = 0;
    for (int k = 1; k <= 80 && !saved; ++k) {
        SCOPED_TRACE(k);
        // Counted from the user's validation: the save's own statements.
        ui::Script boxes{doctor(),
                         ui::Script::dialog("frmTransaction_UserValidation",
                                            [this, k](QDialog&) {
                                                ValidatedUserID = QStringLiteral("N0101");
                                                connection().failStatement(
                                                    k, db::Error(QStringLiteral("Connection lost")));
                                                return int(QDialog::Accepted);
                                            }),
                         {"Error While Saving Pharmacy Requests  Connection lost", ui::vbOKOnly, ""}};
        entry.cmdMedOption_Click(0);
        EXPECT_FALSE(connection().inTransaction());
        saved = boxes.shown().size() == 2;
        if (saved) savedAt = k;
        if (saved) break;
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(pendingRows(), "0");
        EXPECT_EQ(notes(), 0);
        EXPECT_TRUE(ui::isLoaded<frmPHEntry>());
        EXPECT_EQ(grid.TextMatrix(2, 1), "1003");
    }
    ASSERT_TRUE(saved);
    // The server's clock, then per row the log-book call with its own writes,
    // the request number and the note: every one of them was made to fail.
    EXPECT_GT(savedAt, 7);
    // The fault armed past the end of the save is spent here.
    for (int i = 0; i < 80; ++i) {
        try {
            connection().execute("SELECT 1 AS One");
        } catch (const db::Error&) {
            break;
        }
    }
    EXPECT_EQ(pendingRows(), "2");
    EXPECT_EQ(notes(), 2);
    db::Recordset note = connection().execute(
        "SELECT UserID, Amount, Quantity, Remarks FROM BILLING..tbBillAdjustInfo WHERE ItemID = '1003'");
    EXPECT_EQ(note["UserID"].toString(), "S0001");
    EXPECT_EQ(note["Remarks"].toString(), "Allowed Note: By pass Cash Basis Condition For STAT Request.");
}

TEST_F(PharmacyTest, TheSaveRefusesInGridOrderBeforeAskingForTheDoctor) {
    frmPHEntry& entry = entryWindow();
    ui::FlexGrid& grid = *entry.mshflexEntry;
    {
        ui::Script boxes{{"Please enter medicines to request.", ui::vbInformation, kNotification}};
        entry.cmdMedOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    grid.setRows(3);
    grid.setTextMatrix(1, 1, "1001");
    grid.setTextMatrix(1, 2, "PARACETAMOL 500MG TAB");
    grid.setTextMatrix(1, 3, "TID");
    grid.setTextMatrix(2, 1, "1003");
    grid.setTextMatrix(2, 2, "CEFUROXIME 750MG VIAL");
    {
        ui::Script boxes{{"Please enter quantity to request for PARACETAMOL 500MG TAB.", ui::vbInformation,
                          kNotification}};
        entry.cmdMedOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    grid.setTextMatrix(1, 4, "3");
    {
        ui::Script boxes{
            {"Please provide dosage for CEFUROXIME 750MG VIAL.", ui::vbInformation, kNotification}};
        entry.cmdMedOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(pendingRows(), "0");
}

// Each setting a medicine request is gated by, on when last read and
// unreadable now: the item entry (PNF, unused medicines, high alert) or the
// save (final notice, S2 licence) stops with the standard error, unwritten.
struct MedicineGate {
    const char* setting;
    const QString* table;
    const char* switchOn;  // the statement that turns the setting on
    bool atSave;           // else at the item's entry
};

class MedicineGateTest : public PharmacyTest, public ::testing::WithParamInterface<MedicineGate> {};

TEST_P(MedicineGateTest, AnUnreadableGateStopsTheRequestWithTheStandardError) {
    const MedicineGate& gate = GetParam();
    connection().execute(QString::fromLatin1(gate.switchOn));
    frmPHEntry& entry = entryWindow();
    if (gate.atSave)
        for (const char* typed : {"1001", "TID", "6", "AFTER MEALS", "N"}) enter(entry, typed);
    const UnreadableSettings unreadable(connection(), *gate.table);
    const ui::Script::Entry standardError = unreadable.standardError();
    connection().clearStatementLog();
    {
        ui::Script boxes{standardError};
        if (gate.atSave)
            entry.cmdMedOption_Click(0);
        else
            enter(entry, "1003");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(pendingRows(), "0");
    EXPECT_EQ(WritesIn(connection().statementLog()), QStringList());
    if (!gate.atSave) EXPECT_EQ(cell(entry, 1, 2), "");
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MedicineGateTest,
    ::testing::Values(
        MedicineGate{"CheckPNF", &kNurseSetupTable,
                     "INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('CheckPNF', '1', '1')",
                     false},
        MedicineGate{"ValidateUnusedMedClearance", &kNursingSettingsTable,
                     "UPDATE STATION..tbNursing_Settings SET ValidateUnusedMedClearance = 1", false},
        MedicineGate{"HighAlert", &kHospitalInfoTable,
                     "UPDATE PATIENT_DATA..tbHospitalInfo SET HighAlert = 1", false},
        MedicineGate{"NoRequestingAfterFinalNotice", &kNursingSettingsTable,
                     "UPDATE STATION..tbNursing_Settings SET NoRequestingAfterFinalNotice = 1", true},
        MedicineGate{"CheckS2LicenseForRegulatedDrugs", &kNurseSetupTable,
                     "INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES "
                     "('CheckS2LicenseForRegulatedDrugs', '1', '1')",
                     true}),
    [](const ::testing::TestParamInfo<MedicineGate>& info) { return std::string(info.param.setting); });

// The stock checks of Freq. and Quantity look at the row's own item, not at
// whichever item was looked up last, and a dosage prices its quantity.
TEST_F(PharmacyTest, QuantityChecksUseTheRowsOwnItem) {
    connection().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET AllowZeroOnHand = 1");
    frmPHEntry& entry = entryWindow();
    enter(entry, "1002");  // insulin, 3 on hand
    enter(entry, "BID");
    enter(entry, "2");
    enter(entry, "");
    enter(entry, "N");
    ASSERT_EQ(entry.mshflexEntry->Row(), 2);
    enter(entry, "1001");  // paracetamol, 100 on hand: now the drug object's item
    // Back on the insulin row, 5 is more than its 3.
    entry.grid().setRow(1);
    entry.grid().setCol(4);
    {
        ui::Script boxes{{"Stock is not enough for the quantity entered. Remaining stock is: 3",
                          ui::vbInformation, kNotification}};
        enter(entry, "5");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(cell(entry, 1, 4), "");
    EXPECT_EQ(entry.mshflexEntry->Col(), 4);
    {
        ui::Script boxes{{"Quantity should be greater than zero(0).", ui::vbInformation, kNotification}};
        enter(entry, "0");
        EXPECT_TRUE(boxes.allShown());
    }
    enter(entry, "3");
    EXPECT_EQ(cell(entry, 1, 5), "1950");
}

// A medicine typed again is refused wherever the first one stands, the last row included.
TEST_F(PharmacyTest, TheSameMedicineIsRefusedAlsoWhenItStandsInTheLastRow) {
    frmPHEntry& entry = entryWindow();
    enter(entry, "1001");
    ui::FlexGrid& grid = *entry.mshflexEntry;
    grid.setRows(3);
    // The first row is being typed over; the item stands in the last row.
    grid.setTextMatrix(2, 1, "1003");
    grid.setTextMatrix(2, 2, "CEFUROXIME 750MG VIAL");
    entry.grid().setRow(1);
    entry.grid().setCol(1);
    ui::Script boxes{{"Can't request the same medicine. Please check previous requests.", ui::vbInformation,
                      kNotification}};
    enter(entry, "1003");
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(grid.Rows(), 2) << "the refused row goes";
    EXPECT_EQ(grid.TextMatrix(1, 1), "1003");
}

// The slip of Save/Print as the nurse gets it on paper: the request just saved.
TEST_F(PharmacyTest, TheSavedRequestPrintsOnThePharmacyRequestForm) {
    connection().execute("UPDATE STATION..tbNursing_Settings SET PrintPHCSRequest = 1");
    Load_HospitalSettings();
    frmFinal* chart = open("A0001", "H0001");
    (void)chart;
    frmPHEntry& entry = entryWindow();
    EXPECT_EQ(entry.cmdMedOption[0]->text(), "Save/&Print");
    ui::FlexGrid& grid = *entry.mshflexEntry;
    const QStringList line{"1003", "CEFUROXIME 750MG VIAL", "BID", "2", "760", "IV PUSH", "0", "380", "N"};
    for (int col = 1; col <= 9; ++col) grid.setTextMatrix(1, col, line[col - 1]);
    QTemporaryDir scratch;
    QString caption, printed;
    ui::Script boxes{doctor(), validation(), ui::Script::dialog("frmReportViewer", [&](QDialog& dialog) {
                         caption = dialog.windowTitle();
                         printed = RenderedReportText(RunCurrentReport(),
                                                      scratch.filePath(QStringLiteral("ph-request.pdf")));
                         return int(QDialog::Rejected);
                     })};
    entry.cmdMedOption_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(caption, "PHARMACY REQUEST FORM");
    for (const char* text : {"PH REQUEST FORM", "ORIGINAL COPY", "CEFUROXIME 750MG VIAL", "IV PUSH", "BID",
                             "H0001", "A0001", "MACAPAGAL, ROSALINDA S.", "Items requested: 1"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(text))) << text << "\n" << printed.toStdString();
}

// The slip is of this save: a request still waiting from another nurse, or
// from the same nurse on another day, went on its own slip and is not
// printed again under this save's requester.
TEST_F(PharmacyTest, TheRequestSlipListsOnlyTheLinesOfThisSave) {
    connection().execute("UPDATE STATION..tbNursing_Settings SET PrintPHCSRequest = 1");
    Load_HospitalSettings();
    for (const auto& [number, description, nurse, when] :
         {std::tuple{"N00000901", "AMOXICILLIN 500MG CAPSULE", "N0103", "2026-12-12 06:00:00"},
          std::tuple{"N00000902", "ASCORBIC ACID 500MG TABLET", "N0101", "2026-12-09 09:30:00"}})
        hospital.insert("STATION..tbNurseLogBook", {{"RequestNum", number},
                                                    {"IdNum", "A0001"},
                                                    {"HospNum", "H0001"},
                                                    {"ItemID", "9999"},
                                                    {"RevenueID", "PH"},
                                                    {"Description", description},
                                                    {"Quantity", 1},
                                                    {"RequestDate", when},
                                                    {"RequestBy", nurse},
                                                    {"StationID", "TLM"}});
    frmFinal* chart = open("A0001", "H0001");
    (void)chart;
    frmPHEntry& entry = entryWindow();
    ui::FlexGrid& grid = *entry.mshflexEntry;
    const QStringList line{"1003", "CEFUROXIME 750MG VIAL", "BID", "2", "760", "IV PUSH", "0", "380", "N"};
    for (int col = 1; col <= 9; ++col) grid.setTextMatrix(1, col, line[col - 1]);
    QTemporaryDir scratch;
    QString printed;
    ui::Script boxes{doctor(), validation(), ui::Script::dialog("frmReportViewer", [&](QDialog&) {
                         printed = RenderedReportText(RunCurrentReport(),
                                                      scratch.filePath(QStringLiteral("ph-request.pdf")));
                         return int(QDialog::Rejected);
                     })};
    entry.cmdMedOption_Click(0);
    ASSERT_TRUE(boxes.allShown());
    EXPECT_TRUE(printed.contains("CEFUROXIME 750MG VIAL")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("MACAPAGAL, ROSALINDA S. (N0101)"));
    EXPECT_FALSE(printed.contains("AMOXICILLIN")) << "another nurse's request";
    EXPECT_FALSE(printed.contains("ASCORBIC ACID")) << "an older request of the same nurse";
    EXPECT_TRUE(printed.contains("Items requested: 1"));
}

// A company-billed account takes an item's company price; an item without one
// keeps its own price, never the one found for an earlier item or patient.
TEST_F(PharmacyTest, AnItemWithoutACompanyPriceKeepsItsOwnPrice) {
    connection().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET IsCompanyPrice = 1");
    connection().execute("UPDATE PATIENT_DATA..tbPatient SET AccountNum = 'C0001' WHERE IDNum = 'A0001'");
    connection().execute("UPDATE INVENTORY..tbInvMaster SET CompanyPrice = 4.5 WHERE ItemID = '1001'");
    frmPHEntry& entry = entryWindow();
    enter(entry, "1001");
    EXPECT_EQ(cell(entry, 1, 5), "4.5");
    EXPECT_EQ(cell(entry, 1, 8), "4.5");
    enter(entry, "TID");
    enter(entry, "2");
    EXPECT_EQ(cell(entry, 1, 5), "9");
    enter(entry, "");
    enter(entry, "N");
    enter(entry, "1003");
    EXPECT_EQ(cell(entry, 2, 5), "380");
    EXPECT_EQ(cell(entry, 2, 8), "380");
    EXPECT_TRUE(connection().statementLog().contains("INVENTORY..sp_Get_CompanyPrice '1003','20'"));
}

// Home and End move one editable column; End in Remarks, with nothing
// editable up to column 7, stays where it is.
TEST_F(PharmacyTest, HomeAndEndMoveOneEditableColumnAndEndStaysInRemarks) {
    frmPHEntry& entry = entryWindow();
    enter(entry, "1001");
    ASSERT_EQ(entry.mshflexEntry->Col(), 3);
    entry.txtEntry_KeyDown(ui::kKeyHome);
    EXPECT_EQ(entry.mshflexEntry->Col(), 1) << "Item Description is passed over";
    entry.txtEntry_KeyDown(ui::kKeyHome);
    EXPECT_EQ(entry.mshflexEntry->Col(), 1);
    entry.txtEntry_KeyDown(ui::kKeyEnd);
    EXPECT_EQ(entry.mshflexEntry->Col(), 3);
    entry.grid().setCol(6);
    entry.txtEntry_KeyDown(ui::kKeyEnd);
    EXPECT_EQ(entry.mshflexEntry->Col(), 6);
}

// A row with no item yet takes nothing but its item: End on the empty Code
// cell leaves the box there (it never opens on Freq. or Quantity of that
// row), so Enter cannot write a frequency or a quantity without a medicine.
// Once the item is in, End goes to Freq. as before.
TEST_F(PharmacyTest, TheBoxOpensOnARowWithoutItsItemOnlyOverTheItem) {
    frmPHEntry& entry = entryWindow();
    entry.show();
    QTest::keyClick(entry.txtEntry, Qt::Key_End);
    EXPECT_EQ(entry.mshflexEntry->Col(), 1);
    EXPECT_TRUE(entry.txtEntry->isVisible());
    EXPECT_EQ(entry.grid().box().col, 1);
    // Down onto the blank row from a column of a complete row brings the box back to Code.
    enter(entry, "1001");
    ASSERT_EQ(entry.mshflexEntry->Col(), 3);
    enter(entry, "BID");
    ASSERT_EQ(entry.mshflexEntry->Col(), 4);
    ASSERT_EQ(entry.mshflexEntry->Rows(), 3);
    QTest::keyClick(entry.txtEntry, Qt::Key_Down);
    EXPECT_EQ(entry.mshflexEntry->Row(), 2);
    EXPECT_EQ(entry.mshflexEntry->Col(), 1);
    EXPECT_TRUE(entry.txtEntry->isVisible());
    QTest::keyClick(entry.txtEntry, Qt::Key_End);
    EXPECT_EQ(entry.mshflexEntry->Col(), 1);
    QTest::keyClick(entry.txtEntry, Qt::Key_Up);
    EXPECT_EQ(entry.mshflexEntry->Row(), 1);
    QTest::keyClick(entry.txtEntry, Qt::Key_End);
    EXPECT_EQ(entry.mshflexEntry->Col(), 3) << "a row with its medicine opens on Freq.";
    EXPECT_EQ(entry.grid().box().col, 3);
}

// The request's remark holds what the request screens take of it, well within
// the columns it is saved to.
TEST_F(PharmacyTest, TheRemarksCellHoldsWhatARequestsRemarkTakes) {
    frmPHEntry& entry = entryWindow();
    enter(entry, "1001");
    entry.grid().setCol(6);
    entry.txtEntry_KeyDown(ui::kKeyEnd);
    ASSERT_EQ(entry.mshflexEntry->Col(), 6);
    EXPECT_EQ(HeldLength(entry.txtEntry), 30);
}

// A remark pasted into the Remarks cell keeps its words apart and no control
// character: one line on the slip, and no NUL to refuse the whole request.
TEST_F(PharmacyTest, ARemarkPastedIntoItsCellIsStoredWithItsWordsOnOneLine) {
    const std::vector<FreeTextCase>& cases = FreeTextCases();
    for (size_t i = 0; i < cases.size(); ++i)
        item(QStringLiteral("20%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("VITAMIN %1").arg(i), 5,
             100);
    frmPHEntry& entry = entryWindow();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        enter(entry, QStringLiteral("20%1").arg(i, 2, 10, QLatin1Char('0')));
        enter(entry, "TID");
        enter(entry, "6");
        ASSERT_EQ(entry.mshflexEntry->Col(), 6) << "the box stands on Remarks";
        PasteOver(entry.txtEntry, cases[i].pasted);
        entry.txtEntry_KeyDown(ui::kKeyReturn);
        EXPECT_EQ(cell(entry, int(i) + 1, 6), cases[i].oneLine);
        enter(entry, "N");
    }
    ui::Script boxes{doctor(), validation()};
    entry.cmdMedOption_Click(0);
    EXPECT_TRUE(boxes.allShown());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(hospital
                      .value("STATION..tbNurseLogBook", "Remarks",
                             QStringLiteral("ItemID = '20%1'").arg(i, 2, 10, QLatin1Char('0')))
                      .toString(),
                  cases[i].oneLine)
            << cases[i].what;
}

// The quantity box takes a quantity whole, pasted or typed with its grouping:
// never cut short without a word. What the request cannot hold is refused
// when it is entered, in the rule's words.
TEST_F(PharmacyTest, TheQuantityBoxTakesAQuantityWhole) {
    struct Case {
        const char* input;
        bool pasted;
        const char* quantity;  // "" when refused
        const char* amount;
    };
    frmPHEntry& entry = entryWindow();
    enter(entry, "1001");  // 5 a tablet
    for (const Case& c : {Case{"1500", true, "1500", "7500"}, Case{"1,000", false, "1000", "5000"},
                          Case{"99999999999", true, "", ""}}) {
        SCOPED_TRACE(c.input);
        entry.grid().setRow(1);
        entry.grid().setCol(4);
        const QString input = QString::fromLatin1(c.input);
        c.pasted ? quantity_cases::Paste(entry.txtEntry, input) : quantity_cases::Type(entry.txtEntry, input);
        ui::Script boxes;
        if (!*c.quantity)
            boxes.expect(
                {"Please type the quantity as one number of up to ten digits and two decimal places, "
                 "like 2 or 1.5.",
                 ui::vbInformation, kNotification});
        QTest::keyClick(entry.txtEntry, Qt::Key_Return);
        EXPECT_TRUE(boxes.allShown());
        if (*c.quantity) {
            EXPECT_EQ(cell(entry, 1, 4), c.quantity);
            EXPECT_EQ(cell(entry, 1, 5), c.amount);
        } else {
            EXPECT_EQ(cell(entry, 1, 4), "1000") << "the quantity taken before stays";
        }
    }
}
