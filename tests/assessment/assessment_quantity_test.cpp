// The quantity of an assessment line, typed or pasted, in the cash, the
// clinical departments' and the walk-in windows: read by the one quantity
// rule, refused at entry in each window's own box (the line then has no
// quantity, and saves nothing), and saved as the number the grid shows.
#include "assessment_fixture.h"
#include "quantity_cases.h"

#include "assessment/assessment_windows.h"
#include "assessment/frm_assessment_clinical.h"
#include "assessment/frm_assessment_entry.h"
#include "assessment/frm_cash_assessment.h"
#include "assessment/frm_clinical_assessment_remarks.h"
#include "charges/charge_rules.h"

#include <QPlainTextEdit>

using assessment::AssessmentForm;
using namespace quantity_cases;

namespace {

const char* const kNotANumberText =
    "Please type the quantity as one number of up to ten digits and two decimal places, like 2 or 1.5.";

// Each window's words for a quantity not above zero, the box of its quantity
// refusals, its words for a save with no complete line, and the nebulization's price.
struct Window {
    const char* name;
    const char* zeroText;
    int style;
    const char* title;
    const char* blankSave;
    int price;
};
const Window kCash{"cash",
                   "Quantity should be greater than zero.",
                   ui::vbInformation,
                   "Notification",
                   "Can't Save a Blank Charge!! Enter a Charge first.....",
                   150};
const Window kClinical{"clinical",
                       "Quantity should be greater than Zero.",
                       ui::vbOKOnly,
                       "",
                       "Can't Save a Blank Charge!! Enter a Charge first.....",
                       150};
// The walk-in is priced at the first rate.
const Window kWalkIn{"walk-in",
                     "Quantity should be greater than zero.",
                     ui::vbInformation,
                     "Notification",
                     "Can't Save a Blank Charge. Enter a Charge first.",
                     100};

ui::Script::Entry remarksOk() {
    return ui::Script::dialog("frmClinicalAssessmentRemarks", [](QDialog& shown) {
        static_cast<frmClinicalAssessmentRemarks&>(shown).cmdOption_Click();
        return int(QDialog::Accepted);
    });
}

}  // namespace

class AssessmentQuantityTest : public AssessmentTest {
protected:
    void SetUp() override {
        AssessmentTest::SetUp();
        EntryEditMode = true;
        hospitalSettings(false, true);
    }
    void open(const Window& kind) {
        window_ = &kind;
        if (&kind == &kWalkIn) {
            connection().execute("UPDATE BUILD_FILE..tbCoRevenueCode SET IsStationCharge = 1");
            hospital.insert("STATION..tbICUChargeSlip", {{"ChargeSlip", 1234}});
            hospital.insert("STATION..tbNurseUserRights",
                            {{"EmployeeID", "N0101"}, {"EmployeeRights", "|1|9"}});
            ASSERT_TRUE(assessment::OpenWalkInAssessment());
            form = ui::forms().get<frmAssessmentEntry>();
        } else if (&kind == &kCash) {
            Membership = QStringLiteral("PHILHEALTH MEMBER");
            ADMType = QStringLiteral("REGULAR");
            openFromChart<frmCashAssessment>();
        } else {
            openFromChart<frmAssessmentClinical>();
        }
    }
    bool clinical() const { return window_ == &kClinical; }
    bool walkIn() const { return window_ == &kWalkIn; }

    // A nebulization (at 150 for room 301's class B), the box on its quantity.
    void startLine() {
        form->Command1_Click(1);
        // A save empties the walk-in's name.
        if (walkIn()) static_cast<frmAssessmentEntry*>(form)->txtName->setText(QStringLiteral("O'NEIL, ANA"));
        connection().execute(QStringLiteral("DELETE FROM BILLING..tbCashAssessment"));
        ui::Script boxes;
        if (clinical()) boxes.expect(remarksOk());
        enter("NU");
        enter("NU01");
        ASSERT_TRUE(boxes.allShown());
        ASSERT_EQ(col(), AssessmentForm::kQuantity);
    }
    ui::Script::Entry refusal(const char* outcome) const {
        return {QString::fromLatin1(outcome == kNotAboveZero ? window_->zeroText : kNotANumberText),
                window_->style, QString::fromLatin1(window_->title)};
    }
    // What a save asks on the way, answered to go on.
    void saveBoxes(ui::Script& boxes) const {
        if (walkIn()) {
            // The walk-in's slip is shown at once, with no question asked.
            boxes.expect(
                ui::Script::dialog("frmReportViewer", [](QDialog&) { return int(QDialog::Rejected); }));
            return;
        }
        if (!clinical())
            boxes.expect(
                {"Please verify that the item(s) entered are true and correct. Especially the "
                 "Department Code and the Item Code of the Procedure/Item.\n\rDo you want to proceed "
                 "in saving this charge(s)?",
                 ui::vbYesNo + ui::vbInformation, "Important Message", ui::vbYes});
        boxes.expect(validatedAs("N0200"));
    }
    void save() {
        ui::Script boxes;
        saveBoxes(boxes);
        form->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }

    void expectOutcome(const QString& box, const char* outcome) {
        EXPECT_EQ(form->txtEntry->text(), box);
        if (Refused(outcome)) {
            ui::Script boxes{refusal(outcome)};
            QTest::keyClick(form->txtEntry, Qt::Key_Return);
            EXPECT_TRUE(boxes.allShown());
            // What the nurse sees is what the line holds: no quantity, no amount.
            EXPECT_EQ(col(), AssessmentForm::kQuantity);
            EXPECT_EQ(form->txtEntry->text(), "");
            EXPECT_EQ(cell(1, AssessmentForm::kQuantity), "");
            EXPECT_EQ(cell(1, AssessmentForm::kAmount), "");
            {
                ui::Script blank{{QString::fromLatin1(window_->blankSave), ui::vbExclamation}};
                form->Command1_Click(0);
                EXPECT_TRUE(blank.allShown());
            }
            EXPECT_EQ(lines(), 0);
            // A quantity taken completes the line again.
            Type(form->txtEntry, QStringLiteral("3"));
            QTest::keyClick(form->txtEntry, Qt::Key_Return);
            EXPECT_EQ(cell(1, AssessmentForm::kQuantity), "3");
            EXPECT_EQ(cell(1, AssessmentForm::kAmount),
                      charges::plainNumber(db::Decimal(3 * window_->price)));
            return;
        }
        QTest::keyClick(form->txtEntry, Qt::Key_Return);
        EXPECT_EQ(cell(1, AssessmentForm::kQuantity), box);
        const db::Decimal quantity = db::Decimal::parse(QString::fromLatin1(outcome)).value();
        const db::Decimal amount = quantity * db::Decimal(window_->price);
        EXPECT_EQ(cell(1, AssessmentForm::kAmount), charges::plainNumber(amount));
        save();
        ASSERT_EQ(lines(), 1);
        EXPECT_EQ(hospital.value("BILLING..tbCashAssessment", "Quantity").toString(),
                  charges::plainNumber(quantity));
        EXPECT_EQ(hospital.value("BILLING..tbCashAssessment", "Amount").toString(),
                  charges::plainNumber(amount));
    }

    void runEveryCase() {
        RunGridCases(
            form->txtEntry, [&] { startLine(); },
            [&](const QString& box, const char* outcome) { expectOutcome(box, outcome); });
    }

    // A quantity filled around the entry is read at the save by the same rule.
    void saveRefusesWhatTheRuleRefuses() {
        for (const char* filled : {"1e3", "1/2", "-2", "0x10", "1,000", "1.234"}) {
            SCOPED_TRACE(filled);
            startLine();
            form->mshflexEntry->setTextMatrix(1, AssessmentForm::kQuantity, QString::fromLatin1(filled));
            ui::Script boxes{refusal(kNotANumber)};
            form->Command1_Click(0);
            EXPECT_TRUE(boxes.allShown());
            EXPECT_EQ(lines(), 0);
        }
    }

    // A quantity typed over the line's 1 and left without Enter: Save writes what the box shows.
    void saveTakesTheQuantityLeftInTheBox() {
        PendingEntryWindow pending;
        pending.box = form->txtEntry;
        pending.save = form->Command1[0];
        pending.price = window_->price;
        pending.startLine = [&] { startLine(); };
        pending.refusal = [&](const char* outcome) { return refusal(outcome); };
        pending.saveBoxes = [&](ui::Script& boxes) { saveBoxes(boxes); };
        pending.lines = [&] { return int(lines()); };
        pending.written = [&](const char* column) {
            return hospital.value("BILLING..tbCashAssessment", column).toString();
        };
        if (walkIn())
            pending.blankSave = ui::Script::Entry{QString::fromLatin1(window_->blankSave), ui::vbExclamation};
        ExpectSaveTakesWhatTheBoxShows(pending);
    }

private:
    const Window* window_ = nullptr;
};

TEST_F(AssessmentQuantityTest, EveryWindowReadsEveryQuantityByTheOneRule) {
    for (const Window* kind : {&kCash, &kClinical, &kWalkIn}) {
        SCOPED_TRACE(kind->name);
        open(*kind);
        runEveryCase();
        // The walk-in's line has no amount before its quantity is entered: no complete line to save.
        if (!walkIn()) saveRefusesWhatTheRuleRefuses();
        ui::Unload(form);
    }
}

TEST_F(AssessmentQuantityTest, EveryWindowSavesTheQuantityLeftInTheBox) {
    for (const Window* kind : {&kCash, &kClinical, &kWalkIn}) {
        SCOPED_TRACE(kind->name);
        open(*kind);
        saveTakesTheQuantityLeftInTheBox();
        ui::Unload(form);
    }
}

// Oxygen without readings takes any number, 0 too, but a number.
TEST_F(AssessmentQuantityTest, OxygenWithoutReadingsTakesOnlyANumber) {
    for (const Window* kind : {&kCash, &kClinical}) {
        SCOPED_TRACE(kind->name);
        open(*kind);
        form->Command1_Click(1);
        {
            ui::Script boxes;
            if (clinical()) boxes.expect(remarksOk());
            enter("OX");
            enter("OX03");
            ASSERT_TRUE(boxes.allShown());
        }
        const ui::Script::Entry noReadings = psiQuestion(ui::vbNo);
        {
            ui::Script boxes{noReadings, refusal(kNotANumber)};
            Paste(form->txtEntry, "1/2");
            QTest::keyClick(form->txtEntry, Qt::Key_Return);
            EXPECT_TRUE(boxes.allShown());
            EXPECT_EQ(cell(1, AssessmentForm::kQuantity), "");
        }
        ui::Script boxes{noReadings};
        Paste(form->txtEntry, "0");
        QTest::keyClick(form->txtEntry, Qt::Key_Return);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, AssessmentForm::kQuantity), "0");
        ui::Unload(form);
    }
}
