// The three assessment windows a table of cases runs through (the cash, the
// clinical departments' and the walk-in), each opened as the nurse opens it,
// with its own words and the save's questions answered to go on.
#pragma once

#include "assessment_fixture.h"
#include "charge_confirmation.h"

#include "assessment/assessment_windows.h"
#include "assessment/frm_assessment_clinical.h"
#include "assessment/frm_assessment_entry.h"
#include "assessment/frm_cash_assessment.h"
#include "assessment/frm_clinical_assessment_remarks.h"

// Each window's words for a quantity not above zero, the box of its quantity
// refusals, its words for a save with no complete line, the nebulization's
// price, and its refusal of a department not in its list.
struct AssessmentKind {
    const char* name;
    const char* zeroText;
    int style;
    const char* title;
    const char* blankSave;
    int price;
    ui::Script::Entry unknownDepartment;
    bool keepsRefusedCode;  // the refused department stays in its cell
};
inline const AssessmentKind kCash{"cash",
                                  "Quantity should be greater than zero.",
                                  ui::vbInformation,
                                  "Notification",
                                  "Can't Save a Blank Charge!! Enter a Charge first.....",
                                  150,
                                  {"Department code not exist.", ui::vbInformation, "Notification"},
                                  true};
inline const AssessmentKind kClinical{"clinical",
                                      "Quantity should be greater than Zero.",
                                      ui::vbOKOnly,
                                      "",
                                      "Can't Save a Blank Charge!! Enter a Charge first.....",
                                      150,
                                      {"Department Code Not Exist.", ui::vbOKOnly, ""},
                                      false};
// The walk-in is priced at the first rate.
inline const AssessmentKind kWalkIn{"walk-in",
                                    "Quantity should be greater than zero.",
                                    ui::vbInformation,
                                    "Notification",
                                    "Can't Save a Blank Charge. Enter a Charge first.",
                                    100,
                                    {"Department code does not exist.", ui::vbInformation, "Notification"},
                                    false};

class AssessmentKindTest : public AssessmentTest {
protected:
    void SetUp() override {
        AssessmentTest::SetUp();
        EntryEditMode = true;
        hospitalSettings(false, true);
    }
    void open(const AssessmentKind& kind) {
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
    const AssessmentKind& kind() const { return *window_; }

    // The grid emptied and no line saved; the walk-in's name typed again (a save empties it).
    void startAgain() {
        form->Command1_Click(1);
        if (walkIn()) static_cast<frmAssessmentEntry*>(form)->txtName->setText(QStringLiteral("O'NEIL, ANA"));
        connection().execute(QStringLiteral("DELETE FROM BILLING..tbCashAssessment"));
    }
    // The nebulization's department and item entered; the clinical window asks for its remarks.
    void enterNebulization() {
        ui::Script boxes;
        if (clinical()) boxes.expect(remarksOk());
        enter("NU");
        enter("NU01");
        ASSERT_TRUE(boxes.allShown());
    }

    // One nebulization, its amount kept as priced where the window asks for it.
    void typeSlip() {
        enterNebulization();
        enter("1");
        if (row() == 1) enter(cell(1, col()));
        ASSERT_EQ(row(), 2);
    }
    // Saved, what it asks answered to go on, then `after`.
    void save(std::initializer_list<ui::Script::Entry> after = {}) {
        ui::Script boxes;
        saveBoxes(boxes);
        for (const auto& entry : after) boxes.expect(entry);
        form->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }

    // What a save asks on the way, answered to go on.
    void saveBoxes(ui::Script& boxes) const {
        if (walkIn()) {
            // The walk-in's slip is shown at once, with no question asked.
            boxes.expect(
                ui::Script::dialog("frmReportViewer", [](QDialog&) { return int(QDialog::Rejected); }));
            return;
        }
        if (!clinical()) boxes.expect(chargeConfirmation());
        boxes.expect(validatedAs("N0200"));
    }

private:
    const AssessmentKind* window_ = nullptr;
};
