/*
 * Gives a patient on the chart an assessment form that works on a cash basis: it supplies the
 * wording, queries, procedures and number series that the shared chart form runs on. Saving passes
 * through three steps in mayWrite(): a confirmation, a check of the user and the choice of the
 * requesting doctor. Settings decide whether amounts are visible and whether a slip may be printed
 * again.
 */
#include "frm_cash_assessment.h"

#include "assessment_slip.h"

#include "charges/charge_rules.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/entry_grid/entry_grid_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/charge_lookups.h"
#include "shared/dialogs/frm_requesting_doctor.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"
#include "shared/settings.h"

#include <QLineEdit>
#include <QPushButton>

using namespace assessment;

namespace {}  // namespace

frmCashAssessment::frmCashAssessment(QWidget* parent)
    : ChartAssessmentForm(QStringLiteral("frmCashAssessment"), kColumns, entryHints(QString(), QString()),
                          QStringLiteral("List of Assessments Entered"), parent) {
    setWindowTitle(QStringLiteral("Cash Assessment Entry"));
}

void frmCashAssessment::Form_Load() {
    loadGrid();
}

assessment::AssessmentForm::Texts frmCashAssessment::texts() const {
    return {QStringLiteral("Can't Save a Blank Charge!! Enter a Charge first....."), QString(),
            QStringLiteral("Can't Revoke this Assessment. It is already been REVOKED."),
            QStringLiteral("Can't Revoke this Assessment. It is already been PROCESSED BY the CASHIER."),
            QStringLiteral("No Assessment Entered")};
}

QVector<int> frmCashAssessment::listWidths() const {
    // The sixth column gets width 0 while amounts are hidden. It stays in the list, so the column
    // numbers don't shift and the entries still agree with the 12 of listColumns().
    return {1, 1000, 2500, 1000, 1000, IsShowAmount ? 3000 : 0, 1000, 1000, 2500, 1000, 1000, 1000};
}

QString frmCashAssessment::statusQuery() const {
    // The admission number is read from the box at each call, so the list follows the patient now
    // on the form.
    return AssessmentQueries::cashStatusQuery(txtId->text());
}

AssessmentProcedures frmCashAssessment::procedures() const {
    return AssessmentProcedures::chart();
}

AssessmentSeries frmCashAssessment::series() const {
    return AssessmentSeries::chart();
}

int frmCashAssessment::wrapColumn() const {
    // The amount is the last column to type in only when amounts are shown and a line is being
    // edited; enterDepartment() leaves it open in edit mode for this.
    return IsShowAmount && EntryEditMode ? int(kAmount) : int(kQuantity);
}

bool frmCashAssessment::completeRow(int row) const {
    return charges::lineComplete(cell(row, kDepartment), cell(row, kItem), cell(row, kQuantity),
                                 cell(row, kUnitPrice), cell(row, kAmount));
}

void frmCashAssessment::mshflexList_Click() {
    // Has to come first: IsPrintChargeSlip on the next line is one of the shared settings and
    // should be the one that holds for the chosen line.
    readSettingsForChosenLine();
    cmdOption[0]->setEnabled(IsPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
    cmdOption[1]->setVisible(true);
}

// The steps run from the cheapest to the last: a No to the question or a failed user check returns
// false before the requesting doctor is touched, so a save that was given up leaves those globals
// as they were.
bool frmCashAssessment::mayWrite() {
    if (ui::MsgBox(
            QStringLiteral("Please verify that the item(s) entered are true and correct. Especially the "
                           "Department Code and the Item Code of the Procedure/Item.\n\rDo you want to "
                           "proceed in saving this charge(s)?"),
            ui::vbYesNo + ui::vbInformation, QStringLiteral("Important Message")) != ui::vbYes)
        return false;
    if (!ValidateUserUntilGivenUp(QStringLiteral(
            "Selected charge(s) will not be saved! \r\nAre you sure you want to save this Charge(s)?")))
        return false;
    if (Check_ICCharge(*mshflexEntry)) {
        ui::showModal(*ui::forms().get<frmRequestingDoctor>());
    } else {
        // A slip without an "IC" line has no requesting doctor of its own.
        RequestingDoctorCode.clear();
        RequestingDoctorName.clear();
    }
    return true;
}

void frmCashAssessment::reprint() {
    // An assessment of this form carries no remarks, so the shared routine gets an empty text.
    reprintWithRemarks(QString());
}
