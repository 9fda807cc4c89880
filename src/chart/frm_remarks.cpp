/*
 * Runs the dialog that collects the details of one exam order and leaves them in shared variables
 * for the code that opened it. DeptID steers it: "LB" brings in the specimen and its list, "PT"
 * swaps the specimen frame for the physiatrist frame, and "XR" shows the portable machine box.
 * Form_Load sets the starting state from DeptID and ExamID, Form_Activate refreshes it just before
 * the modal display, and the click handlers change it. Command1_Click checks the specimen,
 * publishes the answers, saves the patient status and empties both ids before unloading.
 */
#include "frm_remarks.h"

#include "frm_final.h"

#include "platform/inhouse/search_objects.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/exam_checks.h"
#include "shared/exam_order_results.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/patient_status.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

QString frmRemarks::DeptID;
QString frmRemarks::ExamID;

namespace {

// The chart the dialog works for: its admission is the order's patient.
QString chartAdmission() {
    return ui::forms().get<frmFinal>()->txtId->text();
}

}  // namespace

frmRemarks::frmRemarks(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmRemarks"));
    setWindowTitle(QStringLiteral("Remarks Entry"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The widgets must exist before the lines below, which install filters and connect signals on
    // them.
    layOut();
    ui::dropApostropheKeys(this);
    txtRemarks->installEventFilter(this);
    txtPhysiatrist->installEventFilter(this);
    ui::upperCaseKeys(txtPhysiatrist);

    connect(chkAMPickUp, &QCheckBox::clicked, this, [this] { chkAMPickUp_Click(); });
    connect(cmdSpecimen, &QToolButton::clicked, this, [this] { cmdSpecimen_Click(); });
    connect(mshflexSpecimen, &ui::FlexGrid::Click, this, [this] { mshflexSpecimen_Click(); });
    connect(cmdPhysiatrist, &QToolButton::clicked, this, [this] { cmdPhysiatrist_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    ui::freeTextBoxes(this);
}

// Creates every control and then arranges them. fraSpecimen and fraPT follow each other in the
// same column, and Form_Load shows one and hides the other.
void frmRemarks::layOut() {
    lblExam = new QLabel(QStringLiteral("Examination Type"), this);
    Option1 = {new QRadioButton(QStringLiteral("Routine"), this),
               new QRadioButton(QStringLiteral("Stat"), this)};
    Option1[0]->setChecked(true);
    chkAMPickUp = new QCheckBox(QStringLiteral("In AM Pick UP"), this);

    fraSpecimen = new QGroupBox(this);
    lblSpecimen = {new QLabel(QStringLiteral("Specimen"), fraSpecimen), new QLabel(fraSpecimen)};
    lblSpecimen[1]->setFrameShape(QFrame::Box);
    lblSpecimen[1]->setAutoFillBackground(true);
    lblSpecimen[1]->setStyleSheet(QStringLiteral("background: white;"));
    lblSpecimen[1]->setMinimumWidth(ui::twipsToPixels(3000));
    cmdSpecimen = new QToolButton(fraSpecimen);
    cmdSpecimen->setText(QStringLiteral("..."));
    auto* specimenRow = new QHBoxLayout(fraSpecimen);
    specimenRow->addWidget(lblSpecimen[0]);
    specimenRow->addWidget(lblSpecimen[1], 1);
    specimenRow->addWidget(cmdSpecimen);

    fraPT = new QGroupBox(this);
    txtPhysiatrist = new QLineEdit(fraPT);
    txtPhysiatrist->setObjectName(QStringLiteral("txtPhysiatrist"));
    txtPhysiatrist->setReadOnly(true);
    cmdPhysiatrist = new QToolButton(fraPT);
    cmdPhysiatrist->setText(QStringLiteral("..."));
    dtpReffered = new QDateTimeEdit(fraPT);
    dtpOrdered = new QDateTimeEdit(fraPT);
    for (QDateTimeEdit* picker : {dtpReffered, dtpOrdered})
        picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    // Qt makes radio buttons exclusive among those with the same parent. These belong to fraPT and
    // Option1 to the dialog, so choosing a hand does not disturb Routine or Stat.
    optHanded = {new QRadioButton(QStringLiteral("Left"), fraPT),
                 new QRadioButton(QStringLiteral("Right"), fraPT)};
    auto* pt = new QGridLayout(fraPT);
    pt->addWidget(new QLabel(QStringLiteral("Physiatrist"), fraPT), 0, 0);
    pt->addWidget(txtPhysiatrist, 0, 1);
    pt->addWidget(cmdPhysiatrist, 0, 2);
    pt->addWidget(new QLabel(QStringLiteral("Date/Time Reffered"), fraPT), 1, 0);
    pt->addWidget(dtpReffered, 1, 1);
    pt->addWidget(new QLabel(QStringLiteral("Date/Time Ordered"), fraPT), 2, 0);
    pt->addWidget(dtpOrdered, 2, 1);
    auto* handed = new QHBoxLayout;
    handed->addWidget(new QLabel(QStringLiteral("Handedness"), fraPT));
    handed->addWidget(optHanded[0]);
    handed->addWidget(optHanded[1]);
    pt->addLayout(handed, 3, 0, 1, 3);
    fraPT->hide();

    chkPortable = new QCheckBox(QStringLiteral("Use Portable Machine"), this);
    chkPortable->hide();
    lblRemarks = new QLabel(QStringLiteral("Remarks ( Excluding Additional Requests )"), this);
    txtRemarks = new QPlainTextEdit(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRemarks->setFixedHeight(ui::twipsToPixels(1000));
    // The limit comes from the width of the database column, so the remarks typed here fit where
    // they are stored.
    ui::limitLength(txtRemarks, kRemarksLimit);

    lblTransplant = new QLabel(QStringLiteral("Transplant"), this);
    cboTransplant = new QComboBox(this);
    // setEditText works only on an editable combo box, and Form_Load uses it to show the
    // description it was given, even one that is not in the list.
    cboTransplant->setEditable(true);
    cboTransplant->addItems({QStringLiteral("Non-Transplant"), QStringLiteral("Transplant")});
    lblDialysis = new QLabel(QStringLiteral("Dialysis"), this);
    cboDialysis = new QComboBox(this);
    cboDialysis->setEditable(true);
    cboDialysis->addItems(
        {QStringLiteral("None"), QStringLiteral("Pre-Dialysis"), QStringLiteral("Post-Dialysis")});
    // These four are never shown by this class, yet they are not idle: Form_Load fills the two
    // combo boxes and Command1_Click reads them back to save the status.
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblTransplant, cboTransplant, lblDialysis, cboDialysis}) {
        w->setEnabled(false);
        w->hide();
    }

    Command1 = new QPushButton(QStringLiteral("Enter"), this);
    // Enter must come from a deliberate press of this button, not from the Return key in another
    // field.
    Command1->setDefault(false);
    Command1->setAutoDefault(false);

    Picture1 = new QFrame(this);
    Picture1->setStyleSheet(QStringLiteral("QFrame { background: rgb(0, 0, 128); }"));
    lblHeading = new QLabel(QStringLiteral("Click on the list to Select a Specimen"), Picture1);
    lblHeading->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
    mshflexSpecimen = new ui::FlexGrid(Picture1);
    mshflexSpecimen->setObjectName(QStringLiteral("mshflexSpecimen"));
    mshflexSpecimen->setSelectionByRow(true);
    auto* panel = new QVBoxLayout(Picture1);
    panel->addWidget(lblHeading);
    panel->addWidget(mshflexSpecimen);
    Picture1->setMinimumWidth(ui::twipsToPixels(3400));
    Picture1->hide();
    // The two hidden labels keep the ids given at load. chkAMPickUp_Click reads the exam id from
    // lblLBExamID.
    lblDept = new QLabel(this);
    lblLBExamID = new QLabel(this);
    lblDept->hide();
    lblLBExamID->hide();

    auto* options = new QHBoxLayout;
    options->addWidget(lblExam);
    options->addWidget(Option1[0]);
    options->addWidget(Option1[1]);
    options->addStretch();
    options->addWidget(chkAMPickUp);
    auto* status = new QHBoxLayout;
    status->addWidget(lblTransplant);
    status->addWidget(cboTransplant);
    status->addWidget(lblDialysis);
    status->addWidget(cboDialysis);
    auto* left = new QVBoxLayout;
    left->addLayout(options);
    left->addWidget(fraSpecimen);
    left->addWidget(fraPT);
    left->addWidget(chkPortable);
    left->addWidget(lblRemarks);
    left->addWidget(txtRemarks);
    left->addLayout(status);
    auto* enter = new QHBoxLayout;
    enter->addStretch();
    enter->addWidget(Command1);
    left->addLayout(enter);
    auto* page = new QHBoxLayout(this);
    page->addLayout(left, 1);
    page->addWidget(Picture1);
    setMinimumWidth(ui::twipsToPixels(6200));
    setTabOrder(Command1, Option1[0]);
}

void frmRemarks::resetSpecimenGrid() {
    // One reset of the list, not one a call: it is laid out twice for every exam.
    const ui::FlexGridModel::Batch batch(mshflexSpecimen->grid());
    mshflexSpecimen->Clear();
    // One heading row and one blank row. buildSpecimenList relies on that blank row for its first
    // record.
    mshflexSpecimen->setRows(2);
    mshflexSpecimen->setCols(3);
    mshflexSpecimen->setFixedRows(1);
    // Columns 0 and 1 have no width. Column 1 still holds the specimen code, which
    // mshflexSpecimen_Click reads, while the user sees only the description in column 2.
    mshflexSpecimen->setColWidth(0, 0);
    mshflexSpecimen->setColWidth(1, 0);
    mshflexSpecimen->setColWidth(2, 3000);
    mshflexSpecimen->setTextMatrix(0, 2, QStringLiteral("List of Specimens"));
}

// DeptID and ExamID must be set before this runs, because the frames, the specimen and the Stat
// choice are all derived from them.
void frmRemarks::Form_Load() {
    lblSpecimen[1]->setEnabled(true);
    cmdSpecimen->setEnabled(true);
    // The results are shared variables, so the remarks of the previous exam are dropped before
    // this one starts.
    ExamRemarks.clear();
    resetSpecimenGrid();
    cboDialysis->setEditText(DialysisDescription);
    cboTransplant->setEditText(TransplantDescription);
    IsAMPickUp = false;
    if (DeptID == QLatin1String("LB")) {
        lblDept->setText(DeptID);
        lblLBExamID->setText(ExamID);
        QString code;
        QString specimen = Get_LabSpecimen(ui::Trim(ExamID), code);
        // One specimen row without a code or a name could never pass Enter: it counts as none.
        if (!MultipleSpecimens && (ui::Trim(code).isEmpty() || ui::Trim(specimen).isEmpty())) {
            // Enter refuses an empty code or name, so both get a filler. A row named "Serum" with
            // a blank code, for example, becomes code "0" and name "None", and the order can go
            // on.
            SpecimenCode = QStringLiteral("0");
            specimen = QStringLiteral("None");
        }
        lblSpecimen[1]->setText(specimen);
        buildSpecimenList();
        SetStatOption(ui::Trim(ExamID), Option1);
    }
    const bool therapy = DeptID == QLatin1String("PT");
    fraPT->setEnabled(therapy);
    fraPT->setVisible(therapy);
    // Every department but "PT" gets the specimen frame, not the laboratory alone.
    fraSpecimen->setEnabled(!therapy);
    fraSpecimen->setVisible(!therapy);
    if (therapy) {
        const QDateTime today(ServerDate.date(), QTime(0, 0));
        for (QDateTimeEdit* picker : {dtpReffered, dtpOrdered}) {
            // The earliest moment keeps the server's time of day. If the server says 14:30 on the
            // 10th, the range runs from 14:30 on the 7th to 23:59:59 on the 10th, and the picker
            // starts at 00:00 on the 10th.
            picker->setDateTimeRange(ServerDate.addDays(-3), QDateTime(ServerDate.date(), QTime(23, 59, 59)));
            picker->setDateTime(today);
        }
    }
    // This comes last because SetStatOption above works on the same two buttons and could undo the
    // forced choice.
    keepStatUnderByPass();
}

// A request a supervisor let through the cash basis goes as STAT, whatever
// the exam's own flag, the hour or a morning pick-up would choose.
void frmRemarks::keepStatUnderByPass() {
    if (!IsStatByPass) return;
    Option1[1]->setEnabled(true);
    Option1[1]->setChecked(true);
    Option1[0]->setEnabled(false);
    // The pick-up box is locked too, since ticking it would select Routine and disable Stat.
    chkAMPickUp->setEnabled(false);
}

void frmRemarks::Form_Activate() {
    // UsePortable is shared, so a tick from an earlier x-ray must not carry over. Command1_Click
    // sets it from the box.
    UsePortable = false;
    if (DeptID == QLatin1String("LB")) buildSpecimenList();
    chkPortable->setVisible(DeptID == QLatin1String("XR"));
}

void frmRemarks::ShowModal() {
    Form_Activate();
    ui::showModal(*this);
}

void frmRemarks::buildSpecimenList() {
    resetSpecimenGrid();
    // Without several specimens to choose from there is no query, and the panel stays out of
    // sight.
    if (!MultipleSpecimens) {
        Picture1->hide();
        return;
    }
    db::Recordset rows = hospital_query::Ask(
        hospital_query::Call(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), {ui::Trim(ExamID)}));
    for (; !rows.eof(); rows.moveNext()) {
        int row = 1;
        // An empty code in row 1 means the blank row is still free. Three coded records therefore
        // fill row 1, then grow the grid to 3 rows and fill row 2, then to 4 rows and fill row 3.
        if (!mshflexSpecimen->TextMatrix(1, 1).isEmpty()) {
            mshflexSpecimen->setRows(mshflexSpecimen->Rows() + 1);
            row = mshflexSpecimen->Rows() - 1;
        }
        mshflexSpecimen->setTextMatrix(row, 1, rows[QStringLiteral("Code")].toString());
        mshflexSpecimen->setTextMatrix(row, 2, rows[QStringLiteral("Description")].toString());
    }
    Picture1->show();
}

void frmRemarks::cmdSpecimen_Click() {
    // The list is hidden after a choice, so this button brings it back, read again from the
    // database.
    buildSpecimenList();
}

void frmRemarks::mshflexSpecimen_Click() {
    const int row = mshflexSpecimen->Row();
    // Row 0 is the heading and holds no specimen.
    if (row < 1) return;
    SpecimenCode = mshflexSpecimen->TextMatrix(row, 1);
    lblSpecimen[1]->setText(mshflexSpecimen->TextMatrix(row, 2));
    Picture1->hide();
}

void frmRemarks::mousePressEvent(QMouseEvent* event) {
    // A press on the dialog's own surface closes the list and leaves the chosen specimen as it
    // was.
    Picture1->hide();
    ui::DialogForm::mousePressEvent(event);
}

void frmRemarks::chkAMPickUp_Click() {
    if (chkAMPickUp->isChecked()) {
        // The fixed text replaces whatever the remarks held, and unticking the box empties them
        // again.
        txtRemarks->setPlainText(QStringLiteral("In AM PICK UP"));
        // A morning pick-up is a routine order, so Stat is closed for as long as the box stays
        // ticked.
        Option1[1]->setEnabled(false);
        Option1[0]->setChecked(true);
        IsAMPickUp = true;
        return;
    }
    txtRemarks->clear();
    Option1[1]->setEnabled(true);
    // The exam's own rule chooses between Routine and Stat again, as it did at load.
    SetStatOption(lblLBExamID->text(), Option1);
    IsAMPickUp = false;
}

bool frmRemarks::searchPhysiatrist(const QString& text) {
    // On a missing search object or a search without a result, the doctor chosen earlier stays,
    // both code and name.
    if (CodeSearch == nullptr || !CodeSearch->SearchListing(text, 1)) return false;
    // The code is kept apart from the displayed name because txtPhysiatrist_Validate searches by
    // code, while the button searches by the text in the box.
    physiatristCode_ = CodeSearch->DoctorRecord.ResultCode;
    txtPhysiatrist->setText(ui::Trim(CodeSearch->DoctorRecord.Lastname) + QStringLiteral(" ,") +
                            ui::Trim(CodeSearch->DoctorRecord.FirstName));
    return true;
}

void frmRemarks::cmdPhysiatrist_Click() {
    searchPhysiatrist(ui::Trim(txtPhysiatrist->text()));
}

void frmRemarks::txtPhysiatrist_Validate(bool& cancel) {
    if (searchPhysiatrist(physiatristCode_)) return;
    ui::MsgBox(QStringLiteral("Doctor Code Not Exist!."), ui::vbOKOnly);
    txtPhysiatrist->setFocus();
    cancel = true;
}

bool frmRemarks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPhysiatrist && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
        bool cancel = false;
        txtPhysiatrist_Validate(cancel);
        // The key is consumed whether or not the doctor was found, so Return does not travel on to
        // the dialog.
        return true;
    }
    if (watched == txtRemarks && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (typed.size() == 1 && typed.at(0).isLower()) {
            // The capital goes in at the cursor in place of the typed letter, and returning true
            // stops the original from being added as well.
            txtRemarks->insertPlainText(typed.toUpper());
            return true;
        }
    }
    return ui::DialogForm::eventFilter(watched, event);
}

void frmRemarks::Command1_Click() {
    UsePortable = chkPortable->isChecked();
    // Only laboratory orders need a specimen, and both its code and its name must be there. On
    // refusal the dialog stays open with the list rebuilt, and the ids are still set for another
    // try.
    if (DeptID == QLatin1String("LB") && (SpecimenCode.isEmpty() || lblSpecimen[1]->text().isEmpty())) {
        ui::MsgBox(QStringLiteral("Please Select Specimen."), ui::vbExclamation, QStringLiteral("Message"));
        buildSpecimenList();
        return;
    }
    ExamStat = Option1[1]->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    ExamRemarks = txtRemarks->toPlainText();

    // A status read for this admission is written back as read; with none read
    // (the admission has no status row) nothing is written for it.
    const QString transplant = ui::Trim(cboTransplant->currentText());
    const QString dialysis = ui::Trim(cboDialysis->currentText());
    if (!transplant.isEmpty() || !dialysis.isEmpty()) {
        // Each known text maps to its id, for example "Post-Dialysis" to "2". Any other text
        // matches no line and leaves the id as it was.
        if (transplant == QLatin1String("Non-Transplant")) TransplantID = QStringLiteral("0");
        if (transplant == QLatin1String("Transplant")) TransplantID = QStringLiteral("1");
        if (dialysis == QLatin1String("None")) DialysisID = QStringLiteral("0");
        if (dialysis == QLatin1String("Pre-Dialysis")) DialysisID = QStringLiteral("1");
        if (dialysis == QLatin1String("Post-Dialysis")) DialysisID = QStringLiteral("2");
        frmFinal* chart = ui::forms().get<frmFinal>();
        // Only the admission is passed, so TransplantID and DialysisID have to be set before this
        // call.
        Save_OtherInfo(chartAdmission());
        // The status call works on a local copy of the title, which is then put back on the chart
        // window.
        QString title = chart->windowTitle();
        Show_PatientStatus(chartAdmission(), title);
        chart->setWindowTitle(title);
    }
    IsAMPickUp = chkAMPickUp->isChecked();
    // Both ids are static and so shared with the next window of this class. They are emptied only
    // after their last use here, and the next opener has to set them again.
    ExamID.clear();
    DeptID.clear();
    // The next exam's, opened at the next code entered.
    ui::forms().makeAhead<frmRemarks>();
    ui::Unload(this);
}
