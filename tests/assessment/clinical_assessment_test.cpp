// The clinical departments' assessment: examinations, services, doctors and
// oxygen priced by the admission's rate class, each department line with its
// remarks and specimen, saved as one "SU" slip, printed with the remarks,
// re-printed with every line's remarks and revoked line by line.
#include "assessment_fixture.h"
#include "grid_fit.h"
#include "keyboard.h"
#include "unreadable_read.h"

#include "assessment/assessment_rules.h"
#include "assessment/frm_assessment_clinical.h"
#include "assessment/frm_clinical_assessment_remarks.h"
#include "platform/db/error.h"

#include <QLabel>
#include <QPlainTextEdit>

using assessment::AssessmentForm;

namespace {

// The first four arguments shared by the entry calls below. It ends in a comma so that each
// expected line appends its own values, and the joined text must equal a logged statement to the
// last quote and blank.
const QString kClinicalHeader = QStringLiteral("'H0001','A0001','DELA CRUZ, JUAN','12/12/2026 09:30:00 AM',");

// The remarks dialog answered with the remarks typed, then Ok.
ui::Script::Entry remarks(const char* typed) {
    // The handler keeps only the pointer `typed`, so the text must outlive the script, as the
    // string literals passed here do. Ok is pressed by calling its handler, which takes the
    // remarks from the dialog.
    return ui::Script::dialog("frmClinicalAssessmentRemarks", [typed](QDialog& shown) {
        auto& dialog = static_cast<frmClinicalAssessmentRemarks&>(shown);
        dialog.txtRemarks->setPlainText(QString::fromUtf8(typed));
        dialog.cmdOption_Click();
        return int(QDialog::Accepted);
    });
}

}  // namespace

// Opens the clinical window from a chart hand-over, with one laboratory and one X-ray examination
// on file, and types whole department lines through the dialogs they raise. The rates of class B
// are the ones the tests expect.
class ClinicalAssessmentTest : public AssessmentTest {
protected:
    // The base set-up comes first because the rows go into the hospital it prepares. The
    // examinations are on file before the window opens, and the statement log is emptied last so
    // that it holds nothing from the opening.
    void SetUp() override {
        AssessmentTest::SetUp();
        EntryEditMode = true;  // as the main window sets it at start-up
        // The two rates differ so that a price of 350 proves class B was read; class A would give
        // 300.
        hospital.insert(
            "BUILD_FILE..tbCoLabExam",
            {{"LabexamID", "L001"}, {"Description", "COMPLETE BLOOD COUNT"}, {"RateA", 300}, {"RateB", 350}});
        // With this one specimen on file a line takes S1 without anybody choosing it. A second
        // specimen makes the choice compulsory, as the remarks dialog's own test shows.
        hospital.insert("BUILD_FILE..tbCoLabExamSpecimen",
                        {{"LabexamID", "L001"}, {"Code", "S1"}, {"Description", "WHOLE BLOOD"}});
        // The plain rate is 400; a line answered Yes to the portable machine is expected at 500.
        hospital.insert("BUILD_FILE..tbCoXrayExam",
                        {{"XrayexamID", "X001"}, {"Description", "CHEST PA"}, {"RateB", 400}});
        window = ui::forms().get<frmAssessmentClinical>();
        // The fixture's helpers work on `form`, while `window` reaches the clinical window's own
        // members. Both must point to the same window.
        form = window;
        chart::WindowHandOver handOver = chartHandOver();
        // X-ray is added to the departments handed over before the window opens, so that XR can be
        // typed on a line.
        handOver.departments.append(QPair<QString, QString>("XR", "X-RAY"));
        window->openFromChart(handOver);
        connection().clearStatementLog();
    }
    // A department line through its remarks dialog, then its quantity.
    void typeLine(const char* department, const char* item, const char* quantity, const char* typedRemarks,
                  std::initializer_list<ui::Script::Entry> more = {}) {
        // The remarks are answered with Ok even when `typedRemarks` is empty, because the dialog
        // still has to be expected.
        typeLineAnswering(department, item, quantity, remarks(typedRemarks), more);
    }
    // The same, the remarks dialog answered as `answer` does.
    void typeLineAnswering(const char* department, const char* item, const char* quantity,
                           ui::Script::Entry answer, std::initializer_list<ui::Script::Entry> more = {}) {
        // The script has to stand before the first entry, since the boxes appear while the
        // department, item and quantity are being entered.
        ui::Script boxes;
        // The extra boxes are queued ahead of the remarks dialog, the order in which the X-ray's
        // portable question comes. A box that follows the remarks, such as the stat question,
        // cannot be passed through `more`.
        for (const auto& entry : more) boxes.expect(entry);
        boxes.expect(std::move(answer));
        enter(department);
        enter(item);
        enter(quantity);
        EXPECT_TRUE(boxes.allShown());
        // Where the cursor stops at the unit price, the price already in the cell is entered again
        // unchanged, which finishes the line. Otherwise the line needs no more typing.
        if (col() == AssessmentForm::kUnitPrice) enter(cell(row(), AssessmentForm::kUnitPrice));
    }

    frmAssessmentClinical* window = nullptr;
};

// One slip followed through its whole life: three lines of 350, 500 and 300 are typed, saved and
// printed, then re-printed by another nurse, and one of them is revoked twice.
TEST_F(ClinicalAssessmentTest, ASlipWithRemarksIsSavedPrintedReprintedAndALineRevoked) {
    // The quotes in the remarks are typed on purpose: they must reach the grid, the call and the
    // print as backquotes, since a plain quote would end the text inside the SQL statement.
    typeLine("LB", "L001", "1", "FASTING 'AM'");
    EXPECT_EQ(cell(1, AssessmentForm::kUnitPrice), "350");
    EXPECT_EQ(cell(1, AssessmentForm::kSpecimen), "S1");
    EXPECT_EQ(cell(1, AssessmentForm::kRemarks), "FASTING `AM`");
    typeLine("XR", "X001", "1", "",
             {{"Use Portable Machine?", ui::vbYesNo + ui::vbInformation, "Message", ui::vbYes}});
    EXPECT_EQ(cell(2, AssessmentForm::kUnitPrice), "500");
    // Two units at 150 each, which makes the amount of 300 checked next.
    typeLine("NU", "NU01", "2", "");
    EXPECT_EQ(cell(3, AssessmentForm::kAmount), "300");

    // An earlier slip's requesting doctor is not this slip's.
    RequestingDoctorCode = QStringLiteral("D99");
    {
        ui::Script boxes{validatedAs("N0200"), viewer.entry()};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    const QStringList& log = connection().statementLog();
    // Whole statements are compared, so D99 turning up in one of the empty arguments would fail
    // the test. The price argument is the line's amount, not its unit price: NU01 goes out with
    // quantity 2 and 300.
    for (const QString& call : {QStringLiteral("STATION..sp_RUV_AssessmentEntry ") + kClinicalHeader +
                                    "'L001','1','SU7','350','N0200','LB','','','FASTING `AM`','S1'",
                                QStringLiteral("STATION..sp_RUV_AssessmentEntry ") + kClinicalHeader +
                                    "'X001','1','SU7','500','N0200','XR','','','',''",
                                QStringLiteral("STATION..sp_RUV_AssessmentEntry ") + kClinicalHeader +
                                    "'NU01','2','SU7','300','N0200','NU','','','',''",
                                QStringLiteral("STATION..sp_RUV_PrintAssessment 'SU7'")})
        EXPECT_TRUE(log.contains(call)) << call.toStdString() << "\n" << log.join('\n').toStdString();
    // The total is 350 + 500 + 300 = 1,150.00. The remarks are printed as one run in line order,
    // and a department without remarks still has its place in it.
    for (const char* text : {"SU7", "COMPLETE BLOOD COUNT", "CHEST PA", "NEBULIZATION", "1,150.00",
                             "ORIGINAL COPY", "FOR LB: FASTING `AM`, FOR XR: , FOR NU:"})
        EXPECT_TRUE(viewer.printed.contains(QLatin1String(text))) << text << "\n"
                                                                  << viewer.printed.toStdString();
    // The slip took number 7, so the counter now stands at 8.
    EXPECT_EQ(counter(), "8");

    // The re-print sums up every line of the slip, whichever line is current.
    window->mshflexList->setRow(2);
    window->mshflexList_Click();
    // Emptied so that the call looked for below can only come from the re-print.
    connection().clearStatementLog();
    {
        // Another nurse validates the re-print, so the name on the copy shows who re-printed it
        // rather than who saved it.
        ui::Script boxes{validatedAs("N0300", "CRUZ, ANA"), viewer.entry()};
        window->cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    // This call has two blanks before the slip number where the first print's has one; the
    // comparison is exact, so the two are not interchangeable.
    EXPECT_TRUE(connection().statementLog().contains("STATION..sp_RUV_PrintAssessment  'SU7'"));
    for (const char* text : {"REPRINTED COPY", "(N0300) CRUZ, ANA", "FOR LB: FASTING `AM`"})
        EXPECT_TRUE(viewer.printed.contains(QLatin1String(text))) << text << "\n"
                                                                  << viewer.printed.toStdString();

    window->mshflexList->setRow(1);
    // Read before the double click, so that the expected call is built from the row as it stood
    // when it was chosen.
    const QString line = window->mshflexList->TextMatrix(1, AssessmentForm::kListLine);
    window->mshflexList_DblClick();
    EXPECT_TRUE(
        connection().statementLog().contains("STATION..sp_Nurse_Revoke_Assessment 'A0001','" + line + "'"));
    // Just one of the slip's three lines is revoked.
    EXPECT_EQ(lines("RecordStatus = 'R'"), 1);
    {
        // The revoked line stays listed in row 1, so a second double click there is refused with
        // these words instead of revoking again.
        ui::Script boxes{
            {"Can't Revoke this Assessment! It is already been REVOKED..", ui::vbExclamation, "Message"}};
        window->mshflexList->setRow(1);
        window->mshflexList_DblClick();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(CutCells(*window->mshflexList), QStringList());
}

// The window's note tells the nurse to choose with the arrow keys and press
// Enter: the line reached by Up is chosen as a click chooses it, and Enter
// revokes it.
TEST_F(ClinicalAssessmentTest, TheArrowKeysChooseALineAndEnterRevokesIt) {
    // Two lines are needed so that Up has somewhere to go, from row 2 to row 1.
    typeLine("NU", "NU01", "1", "");
    typeLine("LB", "L001", "1", "");
    {
        ui::Script boxes{validatedAs("N0200"), viewer.entry()};
        window->Command1_Click(0);
        ASSERT_TRUE(boxes.allShown());
    }
    ui::FlexGrid& list = *window->mshflexList;
    // The heading row and the two saved lines. The test stops here if they are not listed, because
    // the steps below rely on row 2.
    ASSERT_GE(list.Rows(), 3);
    // Switched off by hand, so that finding it enabled afterwards proves the arrow key chose the
    // line.
    window->cmdOption[1]->setEnabled(false);
    ASSERT_EQ(lineReachedByArrow(list, 2, Qt::Key_Up, window->cmdOption[1]), 1);
    EXPECT_TRUE(window->cmdOption[1]->isEnabled());
    const QString chosen = list.TextMatrix(1, AssessmentForm::kListLine);
    connection().clearStatementLog();
    // The key is sent without naming a widget, so it depends on the focus left by the arrow key
    // step above.
    pressKey(Qt::Key_Enter);
    EXPECT_TRUE(
        connection().statementLog().contains("STATION..sp_Nurse_Revoke_Assessment 'A0001','" + chosen + "'"));
    EXPECT_EQ(lines("RecordStatus = 'R'"), 1);
}

// A line's remarks are its own: what was typed for one line and left with
// Escape is stored nowhere, and the next line's dialog starts empty.
TEST_F(ClinicalAssessmentTest, RemarksLeftWithEscapeNeverReachTheNextLine) {
    // The text is typed with real key strokes and left with Escape, so the dialog's own way of
    // being dismissed is what is tested, not a handler called directly.
    typeLineAnswering("NU", "NU01", "1",
                      ui::Script::dialog("frmClinicalAssessmentRemarks", [](QDialog& shown) {
                          auto& dialog = static_cast<frmClinicalAssessmentRemarks&>(shown);
                          // The key strokes go to whichever widget has the focus, so the remarks
                          // box must be given it first.
                          focusOn(dialog.txtRemarks);
                          QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("RESTING ECG"));
                          pressKey(Qt::Key_Escape);
                          return int(QDialog::Rejected);
                      }));
    // Filled by the handler below while the line is being typed. An unfilled string also equals
    // "", so it is the helper's check that every box was shown which proves the dialog really
    // opened.
    QString offered;
    typeLineAnswering("XR", "X001", "1",
                      ui::Script::dialog("frmClinicalAssessmentRemarks",
                                         [&offered](QDialog& shown) {
                                             auto& dialog = static_cast<frmClinicalAssessmentRemarks&>(shown);
                                             // Taken before anything is typed, to see what the
                                             // dialog offers by itself.
                                             offered = dialog.txtRemarks->toPlainText();
                                             focusOn(dialog.txtRemarks);
                                             QTest::keyClicks(QApplication::focusWidget(),
                                                              QStringLiteral("NPO 4 HRS"));
                                             dialog.cmdOption->click();
                                             return int(QDialog::Accepted);
                                         }),
                      {{"Use Portable Machine?", ui::vbYesNo + ui::vbInformation, "Message", ui::vbNo}});
    EXPECT_EQ(offered, "");
    // Escape gives up the remarks only: the line itself stays in the grid and is saved with the
    // others.
    EXPECT_EQ(cell(1, AssessmentForm::kRemarks), "");
    EXPECT_EQ(cell(2, AssessmentForm::kRemarks), "NPO 4 HRS");
    {
        ui::Script boxes{validatedAs("N0200"), viewer.entry()};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    // Unset and empty remarks both count as none.
    EXPECT_EQ(lines("ItemID = 'NU01' AND (Remarks IS NULL OR Remarks = '')"), 1);
    EXPECT_EQ(lines("ItemID = 'X001' AND Remarks = 'NPO 4 HRS'"), 1);
}

// Another station holds the settings when the PSI line's surcharge is to be
// asked: the line keeps neither its readings nor a price, and is told why.
TEST_F(ClinicalAssessmentTest, APsiLineWhoseSurchargeCannotBeAskedKeepsNoReadings) {
    // With these settings a line goes on to the stat surcharge, which is the step that is made to
    // fail here.
    hospitalSettings(true, true, 1, true);
    // The failure is armed only once the readings are saved. Armed earlier, it would strike a
    // statement before the surcharge and the line would have no readings to lose.
    ui::Script boxes{
        remarks(""), psiQuestion(ui::vbYes),
        PsiReadingsSaved("7", "2000", "1750", [this] { connection().failStatement(1, LockTimeOut()); }),
        standardError("Lock request time out period exceeded.")};
    enter("OX");
    enter("OX03");
    enter("1");
    EXPECT_TRUE(boxes.allShown());
    ExpectPsiLineDropped(*window->mshflexEntry, 1);
}

// Quantities, the stat surcharge, PSI oxygen and a doctor's fee.
TEST_F(ClinicalAssessmentTest, QuantitiesSurchargesOxygenAndDoctorsArePriced) {
    {
        // A laboratory examination is limited to one unit, so a quantity of 2 is refused.
        ui::Script boxes{remarks(""), {"Quantity should be > 0 and <=  1.", ui::vbOKOnly, ""}};
        enter("LB");
        enter("L001");
        enter("2");
        EXPECT_TRUE(boxes.allShown());
    }
    // Clears the entry grid, so that the next line typed is again row 1. Index 0 is the one that
    // saves.
    window->Command1_Click(1);
    // From here on the lines for NU and OX also ask the stat question, which the scripts must
    // expect.
    hospitalSettings(true, true, 1, true);
    {
        ui::Script boxes{remarks(""), statQuestion(ui::vbYes)};
        enter("NU");
        enter("NU01");
        enter("2");
        EXPECT_TRUE(boxes.allShown());
    }
    // Two units at 150 make 300, and the surcharge is 30 % of 150, or 45, however many units are
    // ordered: 345.
    EXPECT_EQ(cell(1, AssessmentForm::kAmount), "345");  // 30 % of one unit price
    window->Command1_Click(1);
    {
        // By the hundred PSI whatever the hospital's computation, then 30 % on that amount.
        ui::Script boxes{remarks(""), psiQuestion(ui::vbYes), readings("7", "2000", "1750"),
                         statQuestion(ui::vbYes)};
        enter("OX");
        enter("OX03");
        enter("1");
        EXPECT_TRUE(boxes.allShown());
    }
    // The quantity is the difference of the readings, 2000 - 1750 = 250, and its text keeps a
    // leading blank.
    EXPECT_EQ(cell(1, AssessmentForm::kQuantity), " 250");
    // Here the surcharge is on the whole amount: 200 + 30 % of 200 = 260.
    EXPECT_EQ(cell(1, AssessmentForm::kAmount), "260");
    {
        // The PSI line's pricing is its own: the next line's typed price counts.
        enter(cell(1, AssessmentForm::kUnitPrice));
        ui::Script boxes{remarks(""), statQuestion(ui::vbNo)};
        enter("NU");
        enter("NU01");
        enter("2");
        EXPECT_TRUE(boxes.allShown());
    }
    ASSERT_EQ(col(), AssessmentForm::kUnitPrice);
    {
        // Another price asks the surcharge again.
        ui::Script boxes{statQuestion(ui::vbNo)};
        enter("120");
        EXPECT_TRUE(boxes.allShown());
    }
    // The typed price replaces the rate: 2 x 120 = 240, with no surcharge because the question was
    // answered No.
    EXPECT_EQ(cell(2, AssessmentForm::kAmount), "240");
    window->Command1_Click(1);
    // Back to settings under which the doctor's line is priced without a stat question.
    hospitalSettings(true, true);
    {
        // A doctor's line asks for the fee instead of remarks and is priced without a quantity
        // being typed.
        ui::Script boxes{pickFirstFee()};
        enter("MD");
        enter("D01");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(cell(1, AssessmentForm::kUnitPrice), "1500");
    EXPECT_EQ(cell(1, AssessmentForm::kAmount), "1500");
}

// Goes through the refusals from left to right: department, item, quantity, unit price, and last
// an item whose rate is zero. Each script holds the exact words, and the grid is cleared where a
// half-typed line would get in the way.
TEST_F(ClinicalAssessmentTest, EachColumnsEnterRefusesWithItsWords) {
    {
        ui::Script boxes{{"Department Code Not Exist.", ui::vbOKOnly, ""}};
        enter("ZZ");
        EXPECT_TRUE(boxes.allShown());
        // The refused code is wiped and the cursor stays, so the next department is typed on the
        // same line.
        EXPECT_EQ(cell(1, AssessmentForm::kDepartment), "");
    }
    {
        ui::Script boxes{{"Code Not Exists.", ui::vbOKOnly, ""}};
        // PH is accepted as a department; only the item is unknown, and no remarks dialog opens
        // for an item that was not found.
        enter("PH");
        enter("9999");
        EXPECT_TRUE(boxes.allShown());
    }
    window->Command1_Click(1);
    {
        ui::Script boxes{remarks(""), {"Quantity should be greater than Zero.", ui::vbOKOnly, ""}};
        enter("NU");
        enter("NU01");
        enter("0");
        EXPECT_TRUE(boxes.allShown());
    }
    {
        ui::Script boxes{{"Quantity should be greater than Zero.", ui::vbOKOnly, ""}};
        // The refused zero kept the cursor from moving on, so it is put on the unit price by hand,
        // still on the same line. A zero price is refused with the same words as a zero quantity.
        grid().setCol(AssessmentForm::kUnitPrice);
        enter("0");
        EXPECT_TRUE(boxes.allShown());
    }
    window->Command1_Click(1);
    // The window is already open when the rate changes, so the refusal below also shows that the
    // rate is read when the item is entered.
    connection().execute("UPDATE BUILD_FILE..tbCoXrayExam SET RateB = 0");
    {
        // Both questions come before the zero amount is noticed. The line is then dropped at the
        // item, before any quantity is typed.
        ui::Script boxes{
            {"Use Portable Machine?", ui::vbYesNo + ui::vbInformation, "Message", ui::vbNo},
            remarks(""),
            {"Record(s) indicate that the amount of the item is zero! \r\nPlease contact EDP for "
             "further assistance.",
             ui::vbCritical, "Message"}};
        enter("XR");
        enter("X001");
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, AssessmentForm::kDepartment), "");
    }
}

// The departments the chart orders through its pickers: each one's examination
// is searched by code or by the beginning of its name, among its own active
// examinations only, and priced by the patient's rate class.
TEST_F(ClinicalAssessmentTest, EachPickerDepartmentsExaminationIsSearchedAndPriced) {
    chart::WindowHandOver handOver = chartHandOver();
    for (const auto& [code, name] :
         {std::pair{"CT", "CT SCAN"}, std::pair{"HS", "HEART STATION"}, std::pair{"NU", "NUCLEAR MEDICINE"},
          std::pair{"PT", "PHYSICAL THERAPY"}, std::pair{"PA", "PULMONARY"}})
        handOver.departments.append(QPair<QString, QString>(code, name));
    // The same window is opened a second time, now with the picker departments added to the
    // chart's own.
    window->openFromChart(handOver);
    struct Exam {
        const char* dept;
        const char* code;
        const char* description;
        int rateB;
        const char* status;
    };
    // RateA is set 100 below RateB, so a price from the wrong class shows at once: 5900 instead of
    // 6000 for C001. C003 is the one inactive examination.
    for (const Exam& e :
         {Exam{"CT", "C001", "CT SCAN BRAIN PLAIN", 6000, "A"},
          Exam{"CT", "C003", "CT SCAN ABDOMEN", 9000, "I"}, Exam{"HS", "H001", "ECG 12 LEADS", 500, "A"},
          Exam{"HS", "H002", "2D ECHO", 3800, "A"}, Exam{"NU", "N001", "THYROID SCAN", 4800, "A"},
          Exam{"PT", "P001", "CHEST PHYSIOTHERAPY", 650, "A"}, Exam{"PA", "R002", "SPIROMETRY", 1300, "A"}})
        hospital.insert("BUILD_FILE..tbCoOtherExam", {{"RevenueID", e.dept},
                                                      {"ExamID", e.code},
                                                      {"Description", e.description},
                                                      {"Status", e.status},
                                                      {"RateA", e.rateB - 100},
                                                      {"RateB", e.rateB}});
    // `typed` is a code or the beginning of a name: "2D" must find H002 by its description, 2D
    // ECHO. When nothing is found, the remaining fields are empty and the grid's cells must be
    // empty too.
    struct Case {
        const char* dept;
        const char* typed;
        const char* code;  // "" when nothing is found
        const char* description;
        const char* price;
    };
    for (const Case& c :
         {Case{"CT", "C001", "C001", "CT SCAN BRAIN PLAIN", "6000"},
          Case{"HS", "H001", "H001", "ECG 12 LEADS", "500"}, Case{"HS", "2D", "H002", "2D ECHO", "3800"},
          Case{"NU", "N001", "N001", "THYROID SCAN", "4800"},
          Case{"PT", "CHEST", "P001", "CHEST PHYSIOTHERAPY", "650"},
          Case{"PA", "SPIRO", "R002", "SPIROMETRY", "1300"},
          // Another department's examination, and an inactive one, are not found.
          Case{"CT", "H001", "", "", ""}, Case{"CT", "C003", "", "", ""}}) {
        SCOPED_TRACE(std::string(c.dept) + " " + c.typed);
        const bool found = *c.code != 0;
        ui::Script boxes;
        // An examination that is not found must not open the remarks dialog, so its script stays
        // empty.
        if (found) boxes.expect(remarks(""));
        enter(c.dept);
        enter(c.typed);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, AssessmentForm::kItem), c.code);
        EXPECT_EQ(cell(1, AssessmentForm::kDescription), c.description);
        EXPECT_EQ(cell(1, AssessmentForm::kUnitPrice), c.price);
        // Before a quantity is entered the amount already stands at one unit's price.
        EXPECT_EQ(cell(1, AssessmentForm::kAmount), c.price);
        // A found examination moves the cursor on to the quantity; otherwise it waits at the item
        // for another try.
        EXPECT_EQ(col(), found ? AssessmentForm::kQuantity : AssessmentForm::kItem);
        // Each case has to begin on an empty row 1, because that is the row checked.
        window->Command1_Click(1);
    }

    // A CT scan and an ECG go on one slip.
    typeLine("CT", "C001", "1", "");
    typeLine("HS", "H001", "1", "");
    {
        ui::Script boxes{validatedAs("N0200"), viewer.entry()};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    // The cashier and the slip read what was assessed by its name.
    for (const char* name : {"CT SCAN BRAIN PLAIN", "ECG 12 LEADS"}) {
        EXPECT_EQ(lines(QStringLiteral("Refnum = 'SU7' AND Description = '%1'").arg(name)), 1) << name;
        EXPECT_TRUE(viewer.printed.contains(QLatin1String(name))) << name;
    }
}

// A laboratory exam leaves only with a specimen; remarks come back on one line.
TEST_F(ClinicalAssessmentTest, TheRemarksDialogAsksALaboratorysSpecimen) {
    // With S1 from the set-up there are now two specimens, so the dialog starts with none chosen.
    hospital.insert("BUILD_FILE..tbCoLabExamSpecimen",
                    {{"LabexamID", "L001"}, {"Code", "S2"}, {"Description", "SERUM"}});
    // The dialog is told its examination and department through these static fields, which must be
    // set before it is fetched because it fills its specimen list from them.
    frmClinicalAssessmentRemarks::ExamID = QStringLiteral("L001");
    frmClinicalAssessmentRemarks::DeptID = QStringLiteral("LB");
    auto* dialog = ui::forms().get<frmClinicalAssessmentRemarks>();
    EXPECT_EQ(dialog->lblSpecimen[1]->text(), "");
    EXPECT_EQ(dialog->mshflexSpecimen->Rows(), 3);
    {
        // A refused Ok leaves the dialog open, and the same dialog is used for the steps that
        // follow.
        ui::Script boxes{{"Please select specimen.", ui::vbExclamation, "Notification"}};
        dialog->cmdOption_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    // Row 0 is the heading, so row 2 is the second specimen, S2.
    dialog->mshflexSpecimen->setRow(2);
    dialog->mshflexSpecimen_Click();
    dialog->txtRemarks->setPlainText(QStringLiteral("LINE ONE\r\nLINE TWO"));
    dialog->cmdOption_Click();
    // The answers are left in these globals, where they can still be read after the dialog has
    // gone.
    EXPECT_EQ(ClinicalSpecimenCode, "S2");
    EXPECT_EQ(ClinicalRemarks, "LINE ONE  LINE TWO");
    // Ok unloads the dialog, so `dialog` must not be used from here on.
    EXPECT_FALSE(ui::isLoaded<frmClinicalAssessmentRemarks>());

    struct Case {
        const char* typed;
        const char* clean;
    };
    // Blanks at both ends are trimmed, a quote becomes a backquote, and a line break turns into
    // two blanks.
    for (const Case& c : {Case{"   ", ""}, Case{"O'NEIL", "O`NEIL"}, Case{" A\nB ", "A  B"}})
        EXPECT_EQ(assessment::cleanRemarks(QString::fromUtf8(c.typed)), c.clean) << c.typed;
}

// Remarks pasted with a Tab and a NUL keep their words apart: the Tab a blank,
// the NUL gone, never "breakfastfastingend".
TEST_F(ClinicalAssessmentTest, PastedRemarksKeepTheirWordsApart) {
    // An X-ray needs no specimen, so Ok goes through at once.
    frmClinicalAssessmentRemarks::ExamID = QStringLiteral("X001");
    frmClinicalAssessmentRemarks::DeptID = QStringLiteral("XR");
    auto* dialog = ui::forms().get<frmClinicalAssessmentRemarks>();
    // The NUL is joined on as a QString because a plain literal would end at it. The escape
    // character at the end must vanish as well.
    dialog->txtRemarks->insertPlainText("breakfast\tfasting" + QString(QChar(0)) + "end\x1B");
    dialog->cmdOption_Click();
    // The Tab leaves one blank, where a line break leaves two.
    EXPECT_EQ(ClinicalRemarks, "breakfast fastingend");
}
