// The walk-in assessment: a typed name's lines priced, saved under one
// "C…Q" number in one transaction with the slip printed, listed, re-printed
// with the assessment's own date, and revoked.
#include "assessment_fixture.h"
#include "held_length.h"

#include "assessment/assessment_windows.h"
#include "assessment/frm_assessment_entry.h"
#include "assessment/frm_clinical_assessment_remarks.h"
#include "platform/db/error.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using assessment::AssessmentForm;

namespace {

// Drives the walk-in assessment window through its own click handlers and compares the statement
// log, the stored rows and the printed slip with what is expected. The fixture opens the window
// with a name already typed; the tests then type charge lines, save them under one number, and
// list, reprint or revoke them. The slip counter starts at 1234, so a first save is numbered
// C1234Q and leaves 1235. Message boxes and the print viewer are scripted before the click that
// raises them. The header below begins each logged save call, with the apostrophe of O'NEIL
// doubled as SQL requires.
const QString kWalkInHeader = QStringLiteral("'CASH','CASH','O''NEIL, ANA','12/12/2026 09:30:00 AM',");

}  // namespace

class WalkInAssessmentTest : public AssessmentTest {
protected:
    // The rights row has to be stored before the window is opened, because OpenWalkInAssessment
    // returns false without the assessment right. The log is cleared last, so a test does not find
    // the statements of the opening in it.
    void SetUp() override {
        AssessmentTest::SetUp();
        EntryEditMode = true;  // as the main window sets it at start-up
        // There is no WHERE, so every revenue code in the table becomes a station charge,
        // including the PH, NU and MD that the tests type.
        connection().execute("UPDATE BUILD_FILE..tbCoRevenueCode SET IsStationCharge = 1");
        hospital.insert("STATION..tbICUChargeSlip", {{"ChargeSlip", 1234}});
        // The rights are entries parted by bars: here 1 and 9. The 9 is the one that opens the
        // window, as the test with 19 and 90 shows.
        hospital.insert("STATION..tbNurseUserRights", {{"EmployeeID", "N0101"}, {"EmployeeRights", "|1|9"}});
        ASSERT_TRUE(assessment::OpenWalkInAssessment());
        window = ui::forms().get<frmAssessmentEntry>();
        form = window;
        window->txtName->setText(QStringLiteral("O'NEIL, ANA"));
        connection().clearStatementLog();
    }
    // Department, item, quantity and unit price.
    void typeLine(const char* department, const char* item, const char* quantity, const char* price) {
        enter(department);
        enter(item);
        enter(quantity);
        enter(price);
    }
    // The amounts come to 2 x 5 = 10, 2 x 100 = 200 and 1 x 700 = 700, which gives the 910.00
    // looked for on the slip.
    void typeSlip() {
        typeLine("PH", "1001", "2", "5");
        typeLine("NU", "NU01", "2", "100");
        typeLine("MD", "D01", "1", "700");
    }
    // The script must exist before the click, since the boxes come up while Command1_Click is
    // still running. An expected box that did not appear fails the test through allShown.
    void save(std::initializer_list<ui::Script::Entry> boxes) {
        ui::Script script(boxes);
        window->Command1_Click(0);
        EXPECT_TRUE(script.allShown());
    }

    // Handed out by ui::forms() and not owned here. Once a test has unloaded the window, this
    // pointer must not be used again.
    frmAssessmentEntry* window = nullptr;
};

TEST_F(WalkInAssessmentTest, ASlipIsPricedSavedPrintedListedReprintedAndRevoked) {
    EXPECT_EQ(window->lblDepartment[2]->text(), "NU - NURSING SERVICES");
    typeSlip();
    EXPECT_EQ(cell(1, AssessmentForm::kLocation), "PH1");
    EXPECT_EQ(cell(2, AssessmentForm::kAmount), "200");
    EXPECT_EQ(cell(3, AssessmentForm::kDescription), "REYES ,ANA");
    EXPECT_EQ(cell(3, AssessmentForm::kAmount), "700");
    // Three lines are filled, so the entry stands on the fourth, still empty one.
    EXPECT_EQ(row(), 4);
    save({viewer.entry()});
    const QStringList& log = connection().statementLog();
    // Each line is saved by a call of its own, and all share the header and the number. The amount
    // sent is the line's total, not the unit price: two of item 1001 at 5 go out as '10'. The log
    // is searched for whole statements, so blanks and quotes must match exactly.
    for (const QString& call : {QStringLiteral("STATION..sp_ICU_AssessmentEntry ") + kWalkInHeader +
                                    "'1001','2','C1234Q','10','N0101','PH','',''",
                                QStringLiteral("STATION..sp_ICU_AssessmentEntry ") + kWalkInHeader +
                                    "'NU01','2','C1234Q','200','N0101','NU','',''",
                                QStringLiteral("STATION..sp_ICU_AssessmentEntry ") + kWalkInHeader +
                                    "'D01','1','C1234Q','700','N0101','MD','',''",
                                QStringLiteral("Delete STATION..tbICUAssessPrint"),
                                QStringLiteral("STATION..sp_ICU_PrintAssessment 'C1234Q'")})
        EXPECT_TRUE(log.contains(call)) << call.toStdString() << "\n" << log.join('\n').toStdString();
    // The slip takes the number the counter held, 1234, and the counter then moves on by one.
    EXPECT_EQ(counter("STATION..tbICUChargeSlip", "ChargeSlip"), "1235");
    EXPECT_EQ(viewer.caption, "Print Assessment Slip");
    for (const char* text : {"C1234Q", "O'NEIL, ANA", "12/12/2026 09:30:00 AM", "ER/OPD", "PARACETAMOL 500MG",
                             "NEBULIZATION", "910.00"})
        EXPECT_TRUE(viewer.printed.contains(QLatin1String(text))) << text << "\n"
                                                                  << viewer.printed.toStdString();
    EXPECT_EQ(window->txtName->text(), "");
    // Two rows are the heading and one blank line, so the saved lines have left the grid.
    EXPECT_EQ(window->mshflexEntry->Rows(), 2);
    EXPECT_FALSE(window->mshflexList->isEnabled()) << "listed only on request";

    // The stored time is moved away from the 12/12/2026 of the save. The reprint can then show
    // 12/01/2026 02:05:09 PM only by reading the assessment's own date.
    connection().execute("UPDATE BILLING..tbCashAssessment SET TransDate = '2026-12-01 14:05:09'");
    window->Command1_Click(3);
    EXPECT_EQ(window->mshflexList->TextMatrix(1, AssessmentForm::kListName), "O'NEIL, ANA");
    window->mshflexList->setRow(2);
    window->mshflexList_Click();
    connection().clearStatementLog();
    {
        ui::Script boxes{viewer.entry()};
        window->cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    // The reprint's call has two blanks before the number where the save's has one, and the
    // comparison is exact.
    EXPECT_TRUE(connection().statementLog().contains("STATION..sp_ICU_PrintAssessment  'C1234Q'"));
    EXPECT_EQ(viewer.caption, "RE-Print Assessment Slip");
    for (const char* text : {"C1234Q", "12/01/2026 02:05:09 PM", "910.00"})
        EXPECT_TRUE(viewer.printed.contains(QLatin1String(text))) << text << "\n"
                                                                  << viewer.printed.toStdString();

    // Read before the double click, so that the expected call does not depend on what the revoke
    // does to the list.
    const QString line = window->mshflexList->TextMatrix(2, AssessmentForm::kListLine);
    window->mshflexList_DblClick();
    EXPECT_TRUE(
        connection().statementLog().contains("STATION..sp_ICU_Revoke_Assessment 'CASH','" + line + "'"));
    // A revoke takes the one line clicked; the other two lines of C1234Q keep their status.
    EXPECT_EQ(lines("RecordStatus = 'R'"), 1);
    // The condition passes over the line just revoked, which stays at 'R' while the lines without
    // a status become 'P'.
    connection().execute(
        "UPDATE BILLING..tbCashAssessment SET RecordStatus = 'P' WHERE RecordStatus IS NULL");
    window->Command1_Click(3);
    window->mshflexList->setRow(1);
    ui::Script boxes{{"Can't revoke this assessment. It is already been PROCESSED BY the CASHIER.",
                      ui::vbExclamation, "Message"}};
    window->cmdOption_Click(1);
    EXPECT_TRUE(boxes.allShown());
}

// A NUL pasted with the name never reaches the box, and a Tab is a blank
// between the words: the slip is saved under the name the nurse sees, not
// refused by the server, its words apart.
TEST_F(WalkInAssessmentTest, AControlCharacterPastedIntoTheNameIsNotTaken) {
    window->show();
    window->txtName->clear();
    window->txtName->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("DELA\tCRUZ,") + QChar(0) + QStringLiteral(" ANA"));
    // The text goes in by the paste key, as a nurse would enter it; setText would not go through
    // the box's paste.
    QTest::keyClick(window->txtName, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->txtName->text(), "DELA CRUZ, ANA");
    typeLine("NU", "NU01", "2", "100");
    save({viewer.entry()});
    EXPECT_TRUE(connection().statementLog().contains(
        "STATION..sp_ICU_AssessmentEntry 'CASH','CASH','DELA CRUZ, ANA','12/12/2026 09:30:00 AM',"
        "'NU01','2','C1234Q','200','N0101','NU','',''"))
        << connection().statementLog().join('\n').toStdString();
    EXPECT_TRUE(viewer.printed.contains(QLatin1String("DELA CRUZ, ANA"))) << viewer.printed.toStdString();
}

// Without the assessment right (19 and 90 are other rights) nothing opens and nothing is read.
TEST_F(WalkInAssessmentTest, OnlyTheAssessmentRightOpensTheWindow) {
    // SetUp has already opened the window, so it is closed first; otherwise the isLoaded check
    // below would find that one.
    ui::Unload(window);
    // Both 19 and 90 contain the digit 9, so a plain search of the text for it would wrongly grant
    // the right.
    connection().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|1|19|90'");
    connection().clearStatementLog();
    {
        ui::Script boxes{
            {"Sorry you don't have access right for Assessment Entry.", ui::vbInformation, "Message"}};
        EXPECT_FALSE(assessment::OpenWalkInAssessment());
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_FALSE(ui::isLoaded<frmAssessmentEntry>());
    // The log is joined because contains on the list itself matches whole statements, not a part
    // of one.
    EXPECT_FALSE(connection().statementLog().join('\n').contains("ChargingCodes"));
}

TEST_F(WalkInAssessmentTest, RefusalsOfTheSaveAndOfEachColumn) {
    window->txtName->clear();
    // Both the name and the charges are missing here, and the box expected is the one about the
    // name.
    save({{"Please Enter the Patient`s name.", ui::vbExclamation, ""}});
    window->txtName->setText(QStringLiteral("CRUZ, ANA"));
    save({{"Can't Save a Blank Charge. Enter a Charge first.", ui::vbExclamation, ""}});
    struct Case {
        QStringList typed;
        ui::Script::Entry refusal;
    };
    // In each case the last entry is the one refused and those before it are accepted. "1e3" is
    // refused although it could be read as 1000, and "1/2" is not taken as a half.
    const Case cases[] = {
        {{"XR"}, {"Department code does not exist.", ui::vbInformation, "Notification"}},
        {{"PH", "9999"}, {"Code does not exist.", ui::vbInformation, "Notification"}},
        {{"NU", "NU01", "0"}, {"Quantity should be greater than zero.", ui::vbInformation, "Notification"}},
        {{"NU", "NU01", "-2"}, {"Quantity should be greater than zero.", ui::vbInformation, "Notification"}},
        {{"NU", "NU01", "1/2"},
         {"Please type the quantity as one number of up to ten digits and two decimal places, like 2 or 1.5.",
          ui::vbInformation, "Notification"}},
        {{"NU", "NU01", "1e3"},
         {"Please type the quantity as one number of up to ten digits and two decimal places, like 2 or 1.5.",
          ui::vbInformation, "Notification"}},
        {{"NU", "NU01", "1", "0"},
         {"Amount should be greater than zero.", ui::vbInformation, "Notification"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.join(' ').toStdString());
        // The case before was refused in some column; the first entry of this one has to land in
        // the department column again.
        window->Command1_Click(1);
        // Types all but the last entry, before any box is scripted. For {"XR"} the loop does not
        // run at all.
        for (int i = 0; i + 1 < c.typed.size(); ++i) enter(c.typed[i]);
        ui::Script boxes{c.refusal};
        enter(c.typed.last());
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(lines(), 0);
}

// Every statement of the save up to its print rows failing in turn: nothing
// stays, the nurse is told, and saving again saves once.
TEST_F(WalkInAssessmentTest, ASaveFailingAtAnyStatementLeavesNothingAndARetrySavesOnce) {
    // The server's time, the number, the print table, three lines and the print rows.
    constexpr int kStatementsOfTheSave = 9;
    // Typed once for all the passes: the lines have to survive each failed save for the last one
    // to store them.
    typeSlip();
    // Passes 1 to 9 fail at the statement of that number; pass 10 has no failure set and must
    // save.
    for (int k = 1; k <= kStatementsOfTheSave + 1; ++k) {
        SCOPED_TRACE(k);
        const bool fails = k <= kStatementsOfTheSave;
        if (fails) {
            connection().failStatement(k, db::Error(QStringLiteral("Disk is full.")));
            save({standardError("Disk is full.")});
        } else {
            save({viewer.entry()});
            break;
        }
        EXPECT_EQ(lines(), 0);
        EXPECT_EQ(hospital.count("STATION..tbICUAssessPrint"), 0);
        // The counter is back at 1234, so a failed save uses up no number.
        EXPECT_EQ(counter("STATION..tbICUChargeSlip", "ChargeSlip"), "1234");
        // Five rows are the heading, the three typed lines and the blank one, so nothing has to be
        // typed again.
        EXPECT_EQ(window->mshflexEntry->Rows(), 5);
    }
    // Three lines and not more: none of the nine failed attempts left a copy behind.
    EXPECT_EQ(lines("Refnum = 'C1234Q'"), 3);
    EXPECT_EQ(counter("STATION..tbICUChargeSlip", "ChargeSlip"), "1235");
}

// The walk-in's name holds what the slip's PatientName column holds, and the
// clinical remarks what the slip prints of them.
TEST_F(WalkInAssessmentTest, TheFreeTextBoxesHoldWhatTheirColumnsHold) {
    EXPECT_EQ(HeldLength(window->txtName), 100);
    // The item and department are static members, set before the remarks window is asked for.
    frmClinicalAssessmentRemarks::ExamID = QStringLiteral("NU01");
    frmClinicalAssessmentRemarks::DeptID = QStringLiteral("NU");
    EXPECT_EQ(HeldLength(ui::forms().get<frmClinicalAssessmentRemarks>()->txtRemarks), 100);
    ui::Unload(ui::forms().get<frmClinicalAssessmentRemarks>());
}
