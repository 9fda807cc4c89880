#include "frm_assessment_clinical.h"

#include "assessment_rules.h"
#include "assessment_slip.h"

#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/entry_grid/entry_grid_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"
#include "shared/settings.h"

#include <QLineEdit>
#include <QPushButton>

using namespace assessment;

namespace {}  // namespace

frmAssessmentClinical::frmAssessmentClinical(QWidget* parent)
    : ChartAssessmentForm(QStringLiteral("frmAssessmentClinical"), kColumns,
                          entryHints(QStringLiteral("..."), QStringLiteral(".....")),
                          QStringLiteral("List of Charges Entered"), parent) {
    setWindowTitle(QStringLiteral("Assessment Entry For Clinical Department"));
}

void frmAssessmentClinical::Form_Load() {
    loadGrid();
}

AssessmentForm::Texts frmAssessmentClinical::texts() const {
    return {QStringLiteral("Can't Save a Blank Charge!! Enter a Charge first....."), QString(),
            QStringLiteral("Can't Revoke this Assessment! It is already been REVOKED.."),
            QStringLiteral("Can't Revoke this Assessment! It is already been PROCESSED BY the CASHIER.."),
            QStringLiteral("No Assessment Entered")};
}

QVector<int> frmAssessmentClinical::listWidths() const {
    return {1, 1000, 2500, 1000, 1000, IsShowAmount ? 3000 : 0, 1000, 1000, 2500, 1000, 1000, 1000, 0};
}

QString frmAssessmentClinical::statusQuery() const {
    return AssessmentQueries::clinicalStatusQuery(txtId->text());
}

AssessmentProcedures frmAssessmentClinical::procedures() const {
    return AssessmentProcedures::clinical();
}

AssessmentSeries frmAssessmentClinical::series() const {
    return AssessmentSeries::chart();
}

int frmAssessmentClinical::wrapColumn() const {
    const bool doctor = cell(mshflexEntry->Row(), kDepartment).trimmed() == QLatin1String("MD");
    return EntryEditMode || doctor ? int(kUnitPrice) : int(kQuantity);
}

bool frmAssessmentClinical::completeRow(int row) const {
    for (int col : {kAmount, kUnitPrice, kQuantity, kItem, kDepartment})
        if (cell(row, col).isEmpty()) return false;
    return true;
}

void frmAssessmentClinical::mshflexList_Click() {
    readSettingsForChosenLine();
    cmdOption[0]->setEnabled(IsPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
}

bool frmAssessmentClinical::mayWrite() {
    if (!ValidateUserUntilGivenUp(QStringLiteral(
            "Selected charge(s) will not be saved! \r\nAre you sure you want to save this Charge(s)?")))
        return false;
    // The window asks for no requesting doctor: none is written, not an earlier slip's.
    RequestingDoctorCode.clear();
    RequestingDoctorName.clear();
    return true;
}

void frmAssessmentClinical::reprint() {
    const int current = mshflexList->Row();
    if (current < 1 || current >= mshflexList->Rows()) return;
    // Every line of the slip, in the list's order, whichever line is current.
    const QString number = ui::Trim(mshflexList->TextMatrix(current, kListNumber));
    QString summary;
    for (int row = 1; row < mshflexList->Rows(); ++row)
        if (ui::Trim(mshflexList->TextMatrix(row, kListNumber)) == number)
            summary = withRemark(summary, mshflexList->TextMatrix(row, kListDepartment),
                                 mshflexList->TextMatrix(row, kListRemarks));
    reprintWithRemarks(summary);
}
