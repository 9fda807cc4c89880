/*
 * Asks for the remarks of one examination and, for laboratory examinations, the specimen. The
 * caller names the examination and department in two static fields before the form loads; the
 * answers are left in ClinicalRemarks and ClinicalSpecimenCode. Loading clears old answers and
 * proposes a specimen, a click in the list replaces it, and Ok checks the choice, stores the
 * cleaned remarks and unloads the form.
 */
#include "frm_clinical_assessment_remarks.h"

#include "assessment_rules.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/errors.h"
#include "shared/exam_checks.h"
#include "shared/hospital_query.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// These carry the input, as the constructor takes only a parent. Form_Load() reads them, so they
// must be set before it runs; Ok empties them for the next use.
QString frmClinicalAssessmentRemarks::ExamID;
QString frmClinicalAssessmentRemarks::DeptID;

namespace {

// An exact comparison with "LB" that decides both whether the specimen is shown and whether it is
// required. It turns false once Ok has emptied DeptID.
bool laboratory() {
    return frmClinicalAssessmentRemarks::DeptID == QLatin1String("LB");
}

}  // namespace

frmClinicalAssessmentRemarks::frmClinicalAssessmentRemarks(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmClinicalAssessmentRemarks"));
    setWindowTitle(QStringLiteral("Remarks and Lab Specimen"));
    setFont(QFont(QStringLiteral("Arial"), 9));
    fraSpecimen = new QGroupBox(this);
    fraSpecimen->setFlat(true);
    // By position: 0 is the caption, 1 shows the chosen specimen, and 2 is the heading of the
    // remarks. The layout below moves label 0 into the group box, so it hides together with the
    // box.
    lblSpecimen = {new QLabel(QStringLiteral("Specimen"), this), new QLabel(fraSpecimen),
                   new QLabel(QStringLiteral("Remarks"), this)};
    lblSpecimen[1]->setFrameShape(QFrame::Box);
    lblSpecimen[1]->setAutoFillBackground(true);
    lblSpecimen[1]->setStyleSheet(QStringLiteral("background: white;"));
    lblSpecimen[1]->setMinimumWidth(220);
    cmdSpecimen = new QPushButton(QStringLiteral("..."), fraSpecimen);
    auto* specimenRow = new QHBoxLayout(fraSpecimen);
    specimenRow->addWidget(lblSpecimen[0]);
    specimenRow->addWidget(lblSpecimen[1], 1);
    specimenRow->addWidget(cmdSpecimen);
    txtRemarks = new QPlainTextEdit(this);
    txtRemarks->setFixedHeight(70);
    ui::limitLength(txtRemarks, kRemarksLimit);  // as the slip prints them
    Picture1 = new QFrame(this);
    Picture1->setFrameShape(QFrame::Box);
    lblHeading = new QLabel(QStringLiteral("Click on the list to Select a Specimen"), Picture1);
    mshflexSpecimen = new ui::FlexGrid(Picture1);
    auto* list = new QVBoxLayout(Picture1);
    list->addWidget(lblHeading);
    list->addWidget(mshflexSpecimen);
    Picture1->hide();
    cmdOption = new QPushButton(QStringLiteral("&Ok"), this);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(fraSpecimen);
    whole->addWidget(Picture1);
    whole->addWidget(lblSpecimen[2]);
    whole->addWidget(txtRemarks);
    whole->addWidget(cmdOption, 0, Qt::AlignRight);
    // This handler and the one for Ok run under Trapped, as both can end in a database query. The
    // click in the list only touches fields and widgets.
    connect(cmdSpecimen, &QPushButton::clicked, this, [this] { Trapped([this] { cmdSpecimen_Click(); }); });
    connect(mshflexSpecimen, &ui::FlexGrid::Click, this, [this] { mshflexSpecimen_Click(); });
    connect(cmdOption, &QPushButton::clicked, this, [this] { Trapped([this] { cmdOption_Click(); }); });
    ui::freeTextBoxes(this);
}

// Leaves a heading and one blank row. Column 1 holds the specimen code at width 0, so the user
// sees only the description in column 2 while the click handler can still read the code.
void frmClinicalAssessmentRemarks::layOutSpecimenList() {
    mshflexSpecimen->grid().Clear();
    mshflexSpecimen->setRows(2);
    mshflexSpecimen->setCols(3);
    mshflexSpecimen->setColWidth(0, 0);
    mshflexSpecimen->setColWidth(1, 0);
    mshflexSpecimen->setColWidth(2, 3000);
    mshflexSpecimen->setTextMatrix(0, 2, QStringLiteral("List of Specimens"));
}

void frmClinicalAssessmentRemarks::Form_Load() {
    specimenID_.clear();
    ClinicalRemarks.clear();
    ClinicalSpecimenCode.clear();
    // A line's remarks are its own, however the dialog was left before.
    txtRemarks->clear();
    lblSpecimen[1]->setEnabled(true);
    cmdSpecimen->setEnabled(true);
    layOutSpecimenList();
    fraSpecimen->setVisible(laboratory());
    fraSpecimen->setEnabled(laboratory());
    // Other departments stop here: no specimen is looked up, and ClinicalSpecimenCode stays empty.
    if (!laboratory()) return;
    Trapped([this] {
        // One call gives both halves of the proposal: the description is returned and the code is
        // written into specimenID_. The code can therefore be copied only after it.
        lblSpecimen[1]->setText(Get_LabSpecimen(ui::Trim(ExamID), specimenID_));
        ClinicalSpecimenCode = specimenID_;
        cmdSpecimen_Click();
    });
}

void frmClinicalAssessmentRemarks::cmdSpecimen_Click() {
    layOutSpecimenList();
    // Without a choice to make, the list stays hidden and the proposed specimen stands.
    if (!MultipleSpecimens) {
        Picture1->hide();
        return;
    }
    db::Recordset rows = hospital_query::Ask(
        hospital_query::Call(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), {ui::Trim(ExamID)}));
    for (; !rows.eof(); rows.moveNext()) {
        // The first record fills the blank row; a row is added only once row 1 holds a code. Three
        // specimens thus take the grid from 2 rows to 4, heading included.
        if (!ui::Trim(mshflexSpecimen->TextMatrix(1, 1)).isEmpty())
            mshflexSpecimen->setRows(mshflexSpecimen->Rows() + 1);
        const int row = mshflexSpecimen->Rows() - 1;
        mshflexSpecimen->setTextMatrix(row, 1, ui::Nz(rows[QStringLiteral("Code")]));
        mshflexSpecimen->setTextMatrix(row, 2, ui::Nz(rows[QStringLiteral("Description")]));
    }
    Picture1->show();
}

void frmClinicalAssessmentRemarks::mshflexSpecimen_Click() {
    const int row = mshflexSpecimen->Row();
    // A click on the heading chooses nothing. A click on a blank row empties both code and
    // description, which Ok then refuses for a laboratory examination.
    if (row < 1) return;
    ClinicalSpecimenCode = mshflexSpecimen->TextMatrix(row, 1);
    lblSpecimen[1]->setText(mshflexSpecimen->TextMatrix(row, 2));
    Picture1->hide();
}

void frmClinicalAssessmentRemarks::cmdOption_Click() {
    // Both the code and its description must be there for a laboratory examination. Otherwise the
    // list is filled again and the dialog stays open, with the typed remarks kept.
    if (laboratory() && (ClinicalSpecimenCode.isEmpty() || lblSpecimen[1]->text().isEmpty())) {
        ui::MsgBox(QStringLiteral("Please select specimen."), ui::vbExclamation,
                   QStringLiteral("Notification"));
        cmdSpecimen_Click();
        return;
    }
    // Taken over only after the check has passed, so until then ClinicalRemarks keeps the empty
    // text from Form_Load().
    ClinicalRemarks = assessment::cleanRemarks(txtRemarks->toPlainText());
    ExamID.clear();
    DeptID.clear();
    ui::Unload(this);
}

// Esc and the close button of a QDialog come through here, not through Ok. The remarks typed so
// far are dropped, and the form is unloaded just as after Ok.
void frmClinicalAssessmentRemarks::reject() {
    ui::DialogForm::reject();
    ui::Unload(this);
}
