// The stat or holiday surcharge the nurse answered for a line stays on it
// through the Enter on the unit price that follows, is saved and printed;
// another price typed asks the question again.
#include "assessment_fixture.h"
#include "charge_confirmation.h"

#include "assessment/frm_assessment_clinical.h"
#include "assessment/frm_cash_assessment.h"
#include "assessment/frm_clinical_assessment_remarks.h"

#include <QTest>

using assessment::AssessmentForm;

namespace {

// Each window's surcharge on two nebulizations at 150, and at 200 when retyped.
struct SurchargeCase {
    const char* name;
    const char* stat;
    const char* retypedStat;
    const char* printed;
};
const SurchargeCase kCashSurcharge{"cash", "390", "520", "390.00"};          // 30 % on every unit
const SurchargeCase kClinicalSurcharge{"clinical", "345", "460", "345.00"};  // 30 % of one unit

}  // namespace

class AssessmentStatTest : public AssessmentTest {
protected:
    void SetUp() override {
        AssessmentTest::SetUp();
        EntryEditMode = true;
        Membership = QStringLiteral("PHILHEALTH MEMBER");
        ADMType = QStringLiteral("REGULAR");
        hospitalSettings(true, true, 0, true);
    }
    void open(const SurchargeCase& kind) {
        clinical_ = &kind == &kClinicalSurcharge;
        if (clinical_)
            openFromChart<frmAssessmentClinical>();
        else
            openFromChart<frmCashAssessment>();
    }
    // Two nebulizations, answered stat; the box then stands on the price or the total.
    void typeStatLine() {
        ui::Script boxes;
        if (clinical_)
            boxes.expect(ui::Script::dialog("frmClinicalAssessmentRemarks", [](QDialog& shown) {
                static_cast<frmClinicalAssessmentRemarks&>(shown).cmdOption_Click();
                return int(QDialog::Accepted);
            }));
        boxes.expect(statQuestion(ui::vbYes));
        enter("NU");
        enter("NU01");
        QTest::keyClicks(form->txtEntry, QStringLiteral("2"));
        QTest::keyClick(form->txtEntry, Qt::Key_Return);
        ASSERT_TRUE(boxes.allShown());
    }
    void pressEnter() { QTest::keyClick(form->txtEntry, Qt::Key_Return); }
    void save() {
        ui::Script boxes;
        if (!clinical_) boxes.expect(chargeConfirmation());
        boxes.expect(validatedAs("N0200"));
        boxes.expect(viewer.entry());
        form->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }

    bool clinical_ = false;
};

TEST_F(AssessmentStatTest, TheAnsweredSurchargeStaysThroughTheEnterOnThePriceAndIsSavedAndPrinted) {
    for (const SurchargeCase* kind : {&kCashSurcharge, &kClinicalSurcharge}) {
        SCOPED_TRACE(kind->name);
        open(*kind);
        typeStatLine();
        EXPECT_EQ(cell(1, AssessmentForm::kAmount), kind->stat);
        // The price (where the window takes one) and the total as they stand: Enter on each.
        const bool typesPrice = col() == AssessmentForm::kUnitPrice;
        while (row() == 1 && (col() == AssessmentForm::kUnitPrice || col() == AssessmentForm::kAmount)) {
            pressEnter();
            EXPECT_EQ(cell(1, AssessmentForm::kAmount), kind->stat);
        }
        EXPECT_EQ(typesPrice, kind == &kClinicalSurcharge) << "the cash window's price is not typed in";
        save();
        EXPECT_EQ(hospital.value("BILLING..tbCashAssessment", "Amount").toString(), kind->stat);
        EXPECT_TRUE(viewer.printed.contains(QLatin1String(kind->printed))) << viewer.printed.toStdString();
        connection().execute(QStringLiteral("DELETE FROM BILLING..tbCashAssessment"));
        ui::Unload(form);
    }
}

// Another price is another charge: the question is asked again and its answer
// prices the line (the clinical window, where the price is typed in).
TEST_F(AssessmentStatTest, ARetypedPriceAsksTheSurchargeAgain) {
    for (const SurchargeCase* kind : {&kClinicalSurcharge}) {
        SCOPED_TRACE(kind->name);
        open(*kind);
        typeStatLine();
        ASSERT_EQ(col(), AssessmentForm::kUnitPrice);
        {
            ui::Script boxes{statQuestion(ui::vbYes)};
            form->txtEntry->selectAll();
            QTest::keyClicks(form->txtEntry, QStringLiteral("200"));
            pressEnter();
            EXPECT_TRUE(boxes.allShown());
        }
        EXPECT_EQ(cell(1, AssessmentForm::kAmount), kind->retypedStat);
        ui::Unload(form);
    }
}
