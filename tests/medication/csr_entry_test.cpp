// The central-supply request entry, opened as the nurse opens it (the chart's
// gate): items typed and refused, the save with its checks, and a save
// failing at each of its statements.
#include "../chart/chart_fixture.h"
#include "after_commit_sweep.h"
#include "free_text_cases.h"
#include "program_folder.h"
#include "report_statements.h"

#include "chart/chart_windows.h"
#include "medication/frm_csr_entry.h"
#include "medication/medication_windows.h"
#include "platform/db/error.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/search_objects.h"
#include "platform/report/report.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid_model.h"
#include "shared/exam_order_results.h"
#include "shared/report_printing.h"
#include "shared/settings.h"
#include "unreadable_settings.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Drives the supply entry through a patient chart that SetUp opens on a test hospital holding a
// few priced supplies. A test hands its steps to withEntry, which scripts the modal window, calls
// the chart's CSR() and runs the steps while the window is up. Inside them, type() feeds the entry
// box, row() reads the grid back, and doctor() and validation() answer the dialogs a save raises,
// in that order. The results are then checked in the hospital tables and the connection's
// statement log. The drug, charge list and code search objects belong to the fixture but are
// reached through globals, so they must be set before the window opens and cleared afterwards.
class CsrEntryTest : public ChartTest {
protected:
    // The base SetUp has to run first, since the lines after it use CurrentUser, connection() and
    // hospital.
    void SetUp() override {
        ChartTest::SetUp();
        drugs_.InitConnect(CurrentUser->sqlConnection().ConnectionString());
        DrugClass = &drugs_;
        ChargeItemList = &items_;
        codeSearch_.Connection = &connection();
        CodeSearch = &codeSearch_;
        // A process-wide flag that some tests switch on. Starting from false keeps one test's
        // bypass out of the next.
        IsStatByPass = false;
        registerMedicationWindows();
        // The prices and stocks are what the tests calculate with: 2 x 75 = 150, 3 x 12.5 = 37.5,
        // a stock of 150 that a request for 151 exceeds, and a third item with no stock at all.
        item("CS0001", "IV CANNULA G18", 75, 150);
        item("CS0002", "SYRINGE 5CC", 12.5, 400);
        item("CS0003", "SYRINGE 10CC", 15, 0);
        // Inserted directly because item() sets no Inactive flag. It gives the refusal test a code
        // that exists but may not be requested.
        hospital.insert("INVENTORY..tbInvMaster", {{"ItemID", "909"},
                                                   {"ItemName", "OLD DRESSING"},
                                                   {"SectionID", "21"},
                                                   {"Inactive", true},
                                                   {"UnitPrice", 1}});
        chart_ = open("A0001", "H0001");
    }
    // The globals point into this fixture, so they must not outlive it. CodeSearch stays set while
    // the base class tears down, whereas the other two are already null by then.
    void TearDown() override {
        chart::setWindowOpener(chart::ChartWindow::CSREntry, {});
        DrugClass = nullptr;
        ChargeItemList = nullptr;
        ChartTest::TearDown();
        CodeSearch = nullptr;
    }
    void item(const QString& code, const QString& name, double price, double onHand) {
        hospital.insert("INVENTORY..tbInvMaster", {{"ItemID", code},
                                                   {"ItemName", name},
                                                   {"SectionID", "21"},
                                                   {"UnitPrice", price},
                                                   {"OnHand", onHand}});
    }

    // Opens the entry through the gate; `work` drives the window while it is shown.
    void withEntry(std::function<void(frmCSREntry&)> work,
                   std::initializer_list<ui::Script::Entry> after = {}) {
        // The script must stand before CSR() is called, because the window is driven from inside
        // that call. The cast relies on the scripted name matching the window's class. A save may
        // already have closed the window by the time the steps end, and Rejected is returned
        // either way.
        ui::Script outer{ui::Script::dialog(QStringLiteral("frmCSREntry"), [work](QDialog& dialog) {
            work(static_cast<frmCSREntry&>(dialog));
            return int(QDialog::Rejected);
        })};
        for (const auto& entry : after) outer.expect(entry);
        chart_->CSR();
        EXPECT_TRUE(outer.allShown());
    }
    // The text lands in whichever cell the grid stands on, so calls must follow the entry order:
    // code (column 1), quantity (4), remarks (6), then Y or N (8), after which the grid moves to
    // column 1 of the next row.
    static void type(frmCSREntry& w, const QString& text) {
        w.engine().setBoxText(text);
        w.engine().txtEntry_KeyDown(ui::kKeyReturn);
    }
    // Reads columns 1 to 8, so a list index is the column less one: [3] is the quantity, [4] the
    // amount, [5] the remarks, [6] the unit price and [7] the Y or N.
    static QStringList row(frmCSREntry& w, int r) {
        QStringList cells;
        for (int col = 1; col <= 8; ++col) cells << w.engine().grid().TextMatrix(r, col);
        return cells;
    }
    // Stands in for the user check by setting the global it would leave behind. An empty user also
    // cancels the dialog, which is how a test plays a failed validation.
    static ui::Script::Entry validation(const QString& user) {
        return ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"), [user](QDialog&) {
            ValidatedUserID = user;
            return int(user.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        });
    }
    // `then` runs once the doctor is set and just before the dialog closes, so a test can arrange
    // something that must not take effect until the save has got this far.
    static ui::Script::Entry doctor(std::function<void()> then = {}) {
        return ui::Script::dialog(QStringLiteral("frmRequestingDoctor"), [then](QDialog&) {
            RequestingDoctorCode = QStringLiteral("D01");
            RequestingDoctorName = QStringLiteral("REYES, ANA");
            if (then) then();
            return int(QDialog::Accepted);
        });
    }
    // The filter on RevenueID leaves out log-book rows that are not supply requests.
    int requests() { return hospital.count("STATION..tbNurseLogBook", "RevenueID = 'CS'"); }

    frmFinal* chart_ = nullptr;
    inhouse::clsDrug drugs_;
    inhouse::clsListDrugs items_;
    inhouse::clsCodeSearch codeSearch_;
};

TEST_F(CsrEntryTest, AnItemEntersPricedWithQuantityOneAndTheAmountFollowsTheQuantity) {
    withEntry([](frmCSREntry& w) {
        EXPECT_EQ(w.windowTitle(), "Central Supply Request Entry");
        EXPECT_EQ(w.lblMessage->text(),
                  "Type Item Code or first four letters of Item Name then Press <Enter>.");
        type(w, "CS0002");
        // The code alone fills the row: quantity 1, amount equal to the unit price, and N. The row
        // therefore counts as complete before anything else is typed.
        EXPECT_EQ(row(w, 1), (QStringList{"CS0002", "SYRINGE 5CC", "", "1", "12.5", "", "12.5", "N"}));
        EXPECT_EQ(w.engine().grid().Col(), 4);
        EXPECT_EQ(w.engine().grid().Rows(), 3);  // a blank row below the complete one
        type(w, "3");
        EXPECT_EQ(row(w, 1)[4], "37.5");
        // Column 5 is skipped because the amount is calculated: 3 x 12.5 gives 37.5, while the
        // unit price in column 7 stays 12.5.
        EXPECT_EQ(w.engine().grid().Col(), 6);
        type(w, "FOR IV LINE");
        type(w, "Y");
        EXPECT_EQ(row(w, 1),
                  (QStringList{"CS0002", "SYRINGE 5CC", "", "3", "37.5", "FOR IV LINE", "12.5", "Y"}));
        EXPECT_EQ(w.engine().grid().Row(), 2);
        EXPECT_EQ(w.engine().grid().Col(), 1);
    });
}

TEST_F(CsrEntryTest, RefusedItemsLeaveTheRowAsTheChainSays) {
    // The refusal for no stock further down is expected even with AllowZeroOnHand switched on.
    hospital.insert("PATIENT_DATA..tbHospitalInfo",
                    {{"Company", "TEST HOSPITAL"}, {"AllowZeroOnHand", true}});
    withEntry([](frmCSREntry& w) {
        {
            ui::Script boxes{{"Code does not exist.", ui::vbInformation, "Notification"}};
            type(w, "7777");  // a typed code goes straight to the search
            EXPECT_TRUE(boxes.allShown());
        }
        {
            ui::Script boxes{
                {"Record is inactive. Please check build of items.", ui::vbExclamation, "Notification"}};
            // The code cell is blanked by hand, so the check for an empty row after the next
            // refusal does not depend on what the unknown code left there.
            w.engine().grid().setTextMatrix(1, 1, QString());
            type(w, "909");
            EXPECT_TRUE(boxes.allShown());
            EXPECT_EQ(row(w, 1), QStringList(8, QString()));
        }
        // These four entries complete row 1 and move the grid to row 2, where the duplicate and
        // the item without stock are then tried.
        type(w, "CS0001");
        type(w, "2");
        type(w, "");
        type(w, "N");
        {
            // The duplicate is on the grid's last row: still found.
            ui::Script boxes{{"Can't Request the Same Supply.", ui::vbInformation, "Notification"}};
            type(w, "CS0001");
            EXPECT_TRUE(boxes.allShown());
            EXPECT_EQ(w.engine().grid().Rows(), 3);
            EXPECT_EQ(row(w, 2), QStringList(8, QString()));
        }
        {
            ui::Script boxes{
                {"There is no stock left for SYRINGE 10CC. The system can't process the specified item.",
                 ui::vbCritical, "Notification"}};
            type(w, "CS0003");
            EXPECT_TRUE(boxes.allShown());
            EXPECT_EQ(row(w, 2), QStringList(8, QString()));
        }
        // Makes CS0002, with 400 on hand, the item looked up last. A quantity of 151 would pass
        // against that stock, so the refusal below proves that row 1's own 150 was asked.
        type(w, "CS0002");
        {
            // The stock asked is the row's own item's, not the item looked up last.
            w.engine().grid().setRow(1);
            w.engine().grid().setCol(4);
            ui::Script boxes{{"Stock is not enough for the quantity entered. Remaining stock is: 150",
                              ui::vbInformation, "Notification"}};
            type(w, "151");
            EXPECT_TRUE(boxes.allShown());
            // Too large a quantity empties the cell; it does not go back to the 2 typed earlier.
            EXPECT_EQ(row(w, 1)[3], "");
        }
    });
}

TEST_F(CsrEntryTest, ACompanyAccountPaysTheCompanyPriceAndAnItemWithoutOneItsOwn) {
    hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"Company", "TEST HOSPITAL"}, {"IsCompanyPrice", true}});
    // Only CS0001 gets a company price, so the one account shows both outcomes: 60 in place of 75
    // for it, and the ordinary 12.5 for CS0002.
    connection().execute("UPDATE PATIENT_DATA..tbPatient SET AccountNum = 'C001' WHERE IDNum = 'A0001'");
    connection().execute("UPDATE INVENTORY..tbInvMaster SET CompanyPrice = 60 WHERE ItemID = 'CS0001'");
    // A static member outlives the window, so it is zeroed to keep an earlier entry's price from
    // deciding this one.
    frmCSREntry::LastCompanyPrice = db::Decimal(0);
    withEntry([](frmCSREntry& w) {
        type(w, "CS0001");
        EXPECT_EQ(row(w, 1)[4], "60");
        type(w, "1");
        type(w, "");
        type(w, "N");
        type(w, "CS0002");
        // A company price carried over from the first row would show here as 60.
        EXPECT_EQ(row(w, 2)[4], "12.5");
    });
}

TEST_F(CsrEntryTest, SaveWritesEveryCompleteRowWithOneDateAndCloses) {
    withEntry([](frmCSREntry& w) {
        type(w, "CS0001");
        type(w, "2");
        type(w, "");
        type(w, "N");
        // The second row is left as the code filled it. Quantity 1 and N are enough for the save
        // to take it.
        type(w, "CS0002");
        ui::Script boxes{doctor(), validation("N0101")};
        w.cmdMedOption_Click(frmCSREntry::kSave);
        EXPECT_TRUE(boxes.allShown());
    });
    EXPECT_FALSE(ui::isLoaded<frmCSREntry>());
    EXPECT_EQ(requests(), 2);
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook",
                             "RevenueID = 'CS' AND ItemID = 'CS0001' AND Quantity = 2 AND Amount = 150"),
              1);
    const QStringList sent = connection().statementLog().filter("Nurse_AppendNurseLogBook");
    // An assertion that ends the test, because the lines below index both statements.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(
        sent[0].startsWith("STATION..Nurse_AppendNurseLogBook 'H0001','A0001','I','CS0001','150','2',''"))
        << sent[0].toStdString();
    EXPECT_TRUE(sent[0].endsWith(",'N','0','0','0','0',0,'REYES, ANA'")) << sent[0].toStdString();
    // Counting from 0, the ninth comma-separated piece must match in both statements, which is the
    // one date for the whole save. Splitting on commas works because no earlier argument contains
    // one; the comma in the doctor's name comes later.
    EXPECT_EQ(sent[0].section(',', 8, 8), sent[1].section(',', 8, 8));
}

// No requesting after the final notice, on when last read and unreadable now:
// the save stops with the standard error and requests nothing.
TEST_F(CsrEntryTest, AnUnreadableFinalNoticeSettingStopsTheSaveWithTheStandardError) {
    hospital.insert("STATION..tbNursing_Settings", {{"NoRequestingAfterFinalNotice", true}});
    withEntry([this](frmCSREntry& w) {
        type(w, "CS0001");
        type(w, "2");
        // Made unreadable only after the typing, so it is the save that meets the failure.
        const UnreadableSettings unreadable(connection(), kNursingSettingsTable);
        const ui::Script::Entry standardError = unreadable.standardError();
        // Clearing the log here leaves only the save's statements for the check on writes. Neither
        // the doctor nor the user dialog is scripted, as the save is expected to stop before both.
        connection().clearStatementLog();
        ui::Script boxes{standardError};
        w.cmdMedOption_Click(frmCSREntry::kSave);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(WritesIn(connection().statementLog()), QStringList());
    });
    EXPECT_EQ(requests(), 0);
}

// Where decimal quantities are allowed they are taken as one number the
// request's columns hold: "1/2" is refused at entry rather than requested as
// 1 while it shows "1/2"; 1.5 is priced, saved and noted as 1.5.
TEST_F(CsrEntryTest, ADecimalQuantityIsOneNumberTheRequestHolds) {
    hospital.insert("STATION..tbNurseSetup",
                    {{"Field", "NurseAllowDecimalQty"}, {"value", "1"}, {"status", "1"}});
    withEntry([](frmCSREntry& w) {
        // With the bypass on and a supervisor set, the save is expected to write one billing
        // adjustment note for each requested item, checked at the end of the test.
        IsStatByPass = true;
        SupervisorID = QStringLiteral("S0001");
        type(w, "CS0002");
        // Each text breaks the rule in its own way: a fraction, an exponent, two points, three
        // decimals, trailing letters, and eleven digits where ten are allowed.
        for (const char* typed : {"1/2", "1e3", "1..5", "1.234", "2abc", "99999999999"}) {
            SCOPED_TRACE(typed);
            ui::Script boxes{
                {"Please type the quantity as one number of up to ten digits and two decimal "
                 "places, like 2 or 1.5.",
                 ui::vbInformation, "Notification"}};
            type(w, typed);
            EXPECT_TRUE(boxes.allShown());
            EXPECT_EQ(row(w, 1)[3], "1");
            // The grid stays on the quantity after a refusal, which lets the next text in the loop
            // go to the same cell without moving back.
            EXPECT_EQ(w.engine().grid().Col(), 4);
        }
        type(w, "1.5");
        EXPECT_EQ(row(w, 1)[3], "1.5");
        // 1.5 x 12.5 = 18.75. The same figure must then appear in the log book and in the note.
        EXPECT_EQ(row(w, 1)[4], "18.75");
        ui::Script boxes{doctor(), validation("N0101")};
        w.cmdMedOption_Click(frmCSREntry::kSave);
        EXPECT_TRUE(boxes.allShown());
    });
    IsStatByPass = false;
    EXPECT_FALSE(ui::isLoaded<frmCSREntry>());
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook",
                             "RevenueID = 'CS' AND ItemID = 'CS0002' AND Quantity = 1.5 AND Amount = 18.75"),
              1);
    const QStringList notes = connection().statementLog().filter("sp_Nurse_Append_tbBillAdjustInfo");
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(
        notes[0].startsWith("STATION..sp_Nurse_Append_tbBillAdjustInfo 'A0001','CS','CS0002',18.75,"
                            "'S0001',1.5,"))
        << notes[0].toStdString();
}

// A remark pasted into the grid's Remarks cell keeps its words apart and no
// control character: one line on the slip, and no NUL to refuse the request.
TEST_F(CsrEntryTest, ARemarkPastedIntoItsCellIsStoredWithItsWordsOnOneLine) {
    const std::vector<FreeTextCase>& cases = FreeTextCases();
    // One item for each case, because the grid refuses the same supply twice.
    for (size_t i = 0; i < cases.size(); ++i)
        item(QStringLiteral("CS01%1").arg(i), QStringLiteral("GAUZE %1").arg(i), 10, 100);
    withEntry([&cases](frmCSREntry& w) {
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].what);
            type(w, QStringLiteral("CS01%1").arg(i));
            type(w, "1");
            // Inside a lambda this returns from the lambda only. The checks after withEntry still
            // run.
            ASSERT_EQ(w.engine().grid().Col(), 6) << "the box stands on Remarks";
            // The text goes in through the line edit itself, not through setBoxText, so the entry
            // meets it as a paste.
            PasteOver(w.txtEntry, cases[i].pasted);
            w.engine().txtEntry_KeyDown(ui::kKeyReturn);
            EXPECT_EQ(row(w, int(i) + 1)[5], cases[i].oneLine);
            type(w, "N");
        }
        ui::Script boxes{doctor(), validation("N0101")};
        w.cmdMedOption_Click(frmCSREntry::kSave);
        EXPECT_TRUE(boxes.allShown());
    });
    // The stored remark is compared with the same text the grid showed, so the save may not alter
    // it further.
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(
            hospital.value("STATION..tbNurseLogBook", "Remarks", QStringLiteral("ItemID = 'CS01%1'").arg(i))
                .toString(),
            cases[i].oneLine)
            << cases[i].what;
}

TEST_F(CsrEntryTest, TheSaveRefusesAnEmptyListAndAMissingQuantity) {
    withEntry([](frmCSREntry& w) {
        {
            ui::Script boxes{{"Please enter supplies to request.", ui::vbInformation, "Notification"}};
            w.cmdMedOption_Click(frmCSREntry::kSave);
            EXPECT_TRUE(boxes.allShown());
        }
        type(w, "CS0001");
        // Written straight into the grid, past the checks made on typing, so that the save's own
        // check has to find the gap.
        w.engine().grid().setTextMatrix(1, 4, QString());
        {
            ui::Script boxes{
                {"Please enter quantity to request for IV CANNULA G18.", ui::vbInformation, "Notification"}};
            w.cmdMedOption_Click(frmCSREntry::kSave);
            EXPECT_TRUE(boxes.allShown());
        }
        w.engine().grid().setTextMatrix(1, 4, "1");
        {
            // The longest way to a refusal: the doctor is accepted, the user is not, and answering
            // No to the question ends the save with the window open and nothing written.
            ui::Script boxes{doctor(),
                             validation(""),
                             {"You entered invalid user information. Entered request(s) will not be saved. \n"
                              "Do you want to save the request(s)?",
                              ui::vbQuestion + ui::vbYesNo, "Confirmation", ui::vbNo}};
            w.cmdMedOption_Click(frmCSREntry::kSave);
            EXPECT_TRUE(boxes.allShown());
        }
        EXPECT_TRUE(ui::isLoaded<frmCSREntry>());
    });
    EXPECT_EQ(requests(), 0);
}

TEST_F(CsrEntryTest, ASaveFailingAtAnyStatementLeavesNothingAndARetryPostsOnce) {
    withEntry([this](frmCSREntry& w) {
        // While the bypass is on, the Y or N is not typed: after the remark, the next text is
        // already the next item's code.
        IsStatByPass = true;
        SupervisorID = QStringLiteral("S0001");
        type(w, "CS0001");
        type(w, "2");
        type(w, "");
        type(w, "CS0002");
        type(w, "1");
        type(w, "");
        int failures = 0;
        // Round k lets the statement k places after the dialogs fail. Every failed save must leave
        // the window and its list for the next round, and the loop ends when a save gets through
        // and closes the window.
        for (int k = 1; ui::isLoaded<frmCSREntry>(); ++k) {
            SCOPED_TRACE(k);
            // Bounds the loop, which would otherwise run forever if no save ever closed the
            // window.
            ASSERT_LT(k, 60);
            // The fault is planned once the dialogs are answered: it falls on the save's own statements.
            ui::Script boxes{
                doctor([this, k] { connection().failStatement(k, db::Error("Disk full")); }),
                validation("N0101"),
                {"Error while saving requested supplies.  Disk full", ui::vbCritical, "Warning"}};
            w.cmdMedOption_Click(frmCSREntry::kSave);
            EXPECT_FALSE(connection().inTransaction());
            // The error box tells the two outcomes apart: if it was shown the save failed, and if
            // it is left over the save went through before reaching statement k.
            if (boxes.allShown()) {
                EXPECT_EQ(requests(), 0);
                EXPECT_EQ(hospital.count("BILLING..tbBillAdjustInfo"), 0);
                EXPECT_TRUE(ui::isLoaded<frmCSREntry>());
                ++failures;
                continue;
            }
            // Saved: the planned fault lies beyond the save's statements; spend it.
            for (int i = 0; i < k; ++i) try {
                    // At most k statements are needed, since the fault was planned k statements
                    // ahead and the save has already used some of them.
                    connection().execute("SELECT 1");
                } catch (const db::Error&) {
                    break;
                }
        }
        // The server date, two log-book rows, two request numbers and two notes at least.
        EXPECT_GE(failures, 7);
    });
    // Two requests after all those rounds means that no failed attempt left a row behind and the
    // successful one posted each item once.
    EXPECT_EQ(requests(), 2);
    EXPECT_EQ(hospital.count("BILLING..tbBillAdjustInfo", "UserID = 'S0001'"), 2);
    IsStatByPass = false;
}

// The requests sent and their slip printed: every statement after the commit
// failing in turn, or meeting another station's lock, is told as sent and
// what failed, and the requests stand once.
TEST_F(CsrEntryTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsSent) {
    hospital.insert("STATION..tbNursing_Settings", {{"PrintPHCSRequest", true}});
    Load_HospitalSettings();
    report::Report::setReportsFolder(ProgramReportsFolder());
    frmCSREntry* entry = nullptr;
    int typed = 0;
    // The sweep gets a step that prepares a fresh window, the save to run, a count of requests to
    // compare, the dialogs to answer and the wording that must report the requests as sent.
    // `entry` and `typed` are captured by reference, so each save acts on the window its own round
    // opened.
    SweepAfterCommit(connection(), {"supply request",
                                    [this, &entry, &typed] {
                                        // An item not yet requested, in a window typed anew: the save
                                        // closes it.
                                        const QString code =
                                            QStringLiteral("CS1%1").arg(++typed, 3, 10, QLatin1Char('0'));
                                        // The counter is padded to three digits, giving CS1001,
                                        // CS1002 and so on, so each round requests an item of its
                                        // own.
                                        item(code, "GAUZE 4X4", 5, 500);
                                        entry = ui::forms().get<frmCSREntry>();
                                        type(*entry, code);
                                        type(*entry, "2");
                                    },
                                    [&entry] { entry->cmdMedOption_Click(frmCSREntry::kSave); },
                                    [this] { return qint64(requests()); },
                                    {doctor(), validation("N0101"), ViewerClosed()},
                                    QStringLiteral("The request(s) were sent")});
    // The window may still be loaded after the last round. It is unloaded here because this test
    // does not open it through withEntry.
    if (ui::isLoaded<frmCSREntry>()) ui::Unload(ui::forms().get<frmCSREntry>());
    CurrentReport.reset();
    report::Report::setReportsFolder({});
}

// The window has no close box: Escape and the title bar leave the typed list
// where it is, and only Close or a save end it.
TEST_F(CsrEntryTest, EscapeKeepsTheWindowAndItsTypedList) {
    withEntry([](frmCSREntry& w) {
        EXPECT_TRUE(w.windowFlags() & Qt::CustomizeWindowHint);
        EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
        w.show();
        type(w, "CS0002");
        // Escape is sent both to the box and to the window, since either could handle the key.
        QTest::keyClick(w.txtEntry, Qt::Key_Escape);
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(ui::isLoaded<frmCSREntry>());
        EXPECT_EQ(row(w, 1)[1], "SYRINGE 5CC");
        w.cmdMedOption_Click(frmCSREntry::kClose);
        EXPECT_FALSE(ui::isLoaded<frmCSREntry>());
    });
}

}  // namespace

namespace {

// F7 opens the supply window; Escape there is Close while nothing is typed.
TEST_F(CsrEntryTest, EscapeClosesTheSupplyWindowOpenedByF7WhileNothingIsTyped) {
    // Starts as true so that the test fails if the scripted steps never run.
    bool loadedAfterEscape = true;
    ui::Script boxes{ui::Script::dialog(QStringLiteral("frmCSREntry"), [&](QDialog& dialog) {
        dialog.show();
        // The key below goes to the application's focus widget, so the dialog has to be the active
        // window first.
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Read before the script returns Rejected, so that only Escape can account for the window
        // being gone.
        loadedAfterEscape = ui::isLoaded<frmCSREntry>();
        return int(QDialog::Rejected);
    })};
    QTest::keyClick(chart_->txtPatient, Qt::Key_F7);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_FALSE(loadedAfterEscape);
}

}  // namespace
