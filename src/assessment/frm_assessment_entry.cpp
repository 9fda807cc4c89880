/*
 * Takes priced assessment lines for a patient known only by a typed name and turns them into a
 * saved, printed slip. Showing the window fills the department labels, and those labels are then
 * the list that a typed department code is checked against. Each line runs from department to
 * item, quantity and, for some lines, unit price; every step writes its cells into the entry grid,
 * where the next step reads them. On saving, the name is checked, the requesting doctor is settled
 * in shared globals, and the header copies those globals, so that order matters.
 */
#include "frm_assessment_entry.h"

#include "assessment_slip.h"

#include "platform/db/column_widths.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/entry_grid/entry_grid_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/free_text.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/workspace.h"
#include "platform/vb/vb.h"
#include "shared/charge_lookups.h"
#include "shared/dialogs/frm_requesting_doctor.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/selected_patient.h"
#include "shared/settings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace assessment;
using charges::leadingNumber;
using charges::plainNumber;

namespace {

// Defined ahead of kQuantityNotAboveZero, which copies it: constants in one source file are
// initialised from top to bottom.
const QString kNotification = QStringLiteral("Notification");
// Stands in for both the hospital number and the admission number of a walk-in, in header() and
// again in revokeAdmission(). The two uses have to stay equal.
const QString kCash = QStringLiteral("CASH");
const charges::Refusal kQuantityNotAboveZero{QStringLiteral("Quantity should be greater than zero."),
                                             ui::vbInformation, kNotification};

}  // namespace

frmAssessmentEntry::frmAssessmentEntry(QWidget* parent)
    : AssessmentForm(QStringLiteral("frmAssessmentEntry"), kColumns, entryHints(QString(), QString()),
                     QStringLiteral("List of Cash Assessment Entered"), parent) {
    setWindowTitle(QStringLiteral("Assessment Entry"));
    lblInfo = new QLabel(QStringLiteral("PATIENT NAME :"), this);
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    ui::limitLength(txtName, db::width::kWalkInName);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(lblInfo);
    nameRow->addWidget(txtName, 1);
    // The base class has already filled leftColumn_. The name row goes in first, so index 2 for
    // the department box below counts it: one base item stays between the two.
    leftColumn_->insertLayout(0, nameRow);
    auto* departments = new QGroupBox(QStringLiteral("Department Codes"), this);
    auto* labels = new QGridLayout(departments);
    for (int i = 0; i < kDepartmentLabels; ++i) {
        auto* label = new QLabel(departments);
        label->setFont(QFont(QStringLiteral("Arial"), 7));
        lblDepartment << label;
        // Three labels to a row: label 5 lands in row 1, column 2. The order in lblDepartment is
        // also the order in which openWalkIn() fills them.
        labels->addWidget(label, i / 3, i % 3);
    }
    leftColumn_->insertWidget(2, departments);
    setTabOrder(txtName, txtEntry);
    // Letters become capitals as they are typed; the apostrophe never reaches the name.
    connect(txtName, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int at = txtName->cursorPosition();
        QString upper = text.toUpper();
        upper.remove(QLatin1Char('\''));
        // setText() moves the cursor and drops the undo history, so it runs only when the text
        // really changes. It emits textChanged, not textEdited, so this handler doesn't call
        // itself.
        if (upper != text) {
            txtName->setText(upper);
            // Removing an apostrophe shortens the text, so the old position may lie past the end.
            // An apostrophe typed after OBRIEN gives position 7, which is cut back to 6.
            txtName->setCursorPosition(qMin(at, int(upper.size())));
        }
    });
    connect(txtName, &QLineEdit::returnPressed, this, [this] { txtName_Return(); });
    ui::freeTextBoxes(this);
}

void frmAssessmentEntry::openWalkIn() {
    int label = 0;
    // Stops at the last record or at the ninth label, whichever comes first, so further
    // departments are neither shown nor accepted by Check_DeptCode().
    for (db::Recordset rows = hospital_query::Ask(QStringLiteral("STATION..sp_ICU_ChargingCodes"));
         !rows.eof() && label < kDepartmentLabels; rows.moveNext())
        lblDepartment[label++]->setText(ui::Nz(rows[QStringLiteral("RevenueID")]) + QStringLiteral(" - ") +
                                        ui::Trim(ui::Nz(rows[QStringLiteral("ItemName")])));
    lblDeptCode->setText(CurrentStationID);
    setWindowTitle(QStringLiteral("ASSESSMENT ENTRY"));
    ui::showInWorkspace(this, ui::mainWorkspace());
    txtName->setFocus();
}

void frmAssessmentEntry::txtName_Return() {
    if (!txtName->text().isEmpty()) txtEntry->setFocus();
}

void frmAssessmentEntry::Form_Load() {
    txtName->clear();
    loadGrid();
}

AssessmentForm::Texts frmAssessmentEntry::texts() const {
    return {QStringLiteral("Can't Save a Blank Charge. Enter a Charge first."), QString(),
            QStringLiteral("Can't revoke this assessment. It is already been REVOKED."),
            QStringLiteral("Can't revoke this assessment. It is already been PROCESSED BY the CASHIER."),
            QStringLiteral("No Assessment Entered........")};
}

// One width for each list column, by position. The number of entries has to agree with
// listColumns(), which returns 12.
QVector<int> frmAssessmentEntry::listWidths() const {
    return {1, 1000, 2500, 1000, 1000, 3000, 1000, 1000, 2500, 1000, 1000, 1000};
}

QString frmAssessmentEntry::statusQuery() const {
    return AssessmentQueries::walkInStatusQuery();
}

AssessmentProcedures frmAssessmentEntry::procedures() const {
    return AssessmentProcedures::walkIn();
}

AssessmentSeries frmAssessmentEntry::series() const {
    return AssessmentSeries::walkIn();
}

// Mirrors enterDepartment(): the unit price is the last column to type in for a doctor's line or
// in edit mode, and for other lines it is exempt, so entry ends at the quantity.
int frmAssessmentEntry::wrapColumn() const {
    const bool doctor = cell(mshflexEntry->Row(), kDepartment) == QLatin1String("MD");
    return doctor || EntryEditMode ? int(kUnitPrice) : int(kQuantity);
}

// Tests for empty text only, so a cell holding "0" counts as filled. A doctor's line with unit
// price 0 and amount 0 therefore passes here.
bool frmAssessmentEntry::completeRow(int row) const {
    for (int col : {kAmount, kUnitPrice, kQuantity, kItem, kDepartment})
        if (cell(row, col).isEmpty()) return false;
    return true;
}

void frmAssessmentEntry::mshflexList_Click() {
    cmdOption[0]->setEnabled(true);
    cmdOption[1]->setEnabled(true);
}

bool frmAssessmentEntry::readyToSave() {
    if (!txtName->text().isEmpty()) return true;
    ui::MsgBox(QStringLiteral("Please Enter the Patient`s name."), ui::vbExclamation);
    txtName->setFocus();
    return false;
}

// Doesn't refuse a save; its work is to settle RequestingDoctorCode and RequestingDoctorName. It
// has to run before header(), which copies both.
bool frmAssessmentEntry::mayWrite() {
    if (Check_ICCharge(*mshflexEntry)) {
        ui::showModal(*ui::forms().get<frmRequestingDoctor>());
    } else {
        // A slip without an "IC" line has no requesting doctor of its own.
        RequestingDoctorCode.clear();
        RequestingDoctorName.clear();
    }
    return true;
}

AssessmentHeader frmAssessmentEntry::header() const {
    AssessmentHeader h;
    h.hospNum = kCash;
    h.idNum = kCash;
    h.patientName = txtName->text();
    h.userID = CurrentUser->EmployeeCode;
    h.doctorCode = RequestingDoctorCode;
    h.doctorName = RequestingDoctorName;
    h.stationID = CurrentStationID;
    // The date is fixed in the header here, and printSlip() prints it from there, so the slip and
    // the saved header carry the same moment.
    h.serverDate = ServerDate;
    return h;
}

// Has to match the admission number that header() gives a walk-in, since there is no real
// admission to name.
QString frmAssessmentEntry::revokeAdmission() const {
    return kCash;
}

void frmAssessmentEntry::printSlip(const QString& number, const AssessmentHeader& saved, const QString&) {
    ShowAssessmentSlip(kWalkInSlip, kPrintCaption,
                       WalkInSlipParams(number, saved.patientName,
                                        ui::Format(saved.serverDate, QStringLiteral("mm/dd/yyyy")),
                                        ui::Format(saved.serverDate, QStringLiteral("hh:mm:ss AM/PM"))));
}

void frmAssessmentEntry::reprint() {
    const int row = mshflexList->Row();
    // Row 0 is the heading, and the row number may also lie past the end of the list; neither
    // names an assessment.
    if (row < 1 || row >= mshflexList->Rows()) return;
    const QString number = ui::Trim(mshflexList->TextMatrix(row, kListNumber));
    // The print rows are rewritten for this number before the slip is shown.
    rewriteSlipPrintRows(number);
    // The slip is dated as the assessment was made, not as the clock last read.
    const QString made = ui::Trim(mshflexList->TextMatrix(row, kListDate));
    // Both masks read the same list cell. In the first, mm is the month; in the second, after hh,
    // it is the minutes.
    ShowAssessmentSlip(kWalkInSlip, kReprintCaption,
                       WalkInSlipParams(number, ui::Trim(mshflexList->TextMatrix(row, kListName)),
                                        ui::Format(made, QStringLiteral("mm/dd/yyyy")),
                                        ui::Format(made, QStringLiteral("hh:mm:ss AM/PM"))));
}

// ---- Line entry ----------------------------------------------------------------------------

AssessmentForm::LineWords frmAssessmentEntry::lineWords() const {
    const charges::Refusal sameStock{QStringLiteral("Can't charge the same Medicine/Supply."),
                                     ui::vbInformation, kNotification};
    // The entries are matched to the fields of LineWords by position, so their order must not
    // change. Medicines and supplies share one wording for two fields, and the empty entry is the
    // one where the cash form words its check of the total amount.
    return {{QStringLiteral("Code does not exist."), ui::vbInformation, kNotification},
            {QStringLiteral("Code does note exist"), ui::vbInformation, kNotification},
            {QStringLiteral("Record is inactive. Please check build file of items."), ui::vbExclamation,
             QStringLiteral("Message")},
            sameStock,
            sameStock,
            {QStringLiteral("Can't charge the same service."), ui::vbInformation, kNotification},
            {QStringLiteral("Amount should be greater than zero."), ui::vbInformation, kNotification},
            {},
            kQuantityNotAboveZero};
}

// Compares the first two characters of each label with the whole code, case included. With a label
// "LB - LABORATORY", "LB" is found, but "L", "lb" and "LB " are not, so callers trim typed text
// first. Unfilled labels are skipped.
bool frmAssessmentEntry::Check_DeptCode(const QString& code) const {
    if (code.trimmed().isEmpty()) return false;
    for (const QLabel* label : lblDepartment)
        if (!label->text().isEmpty() && label->text().left(2) == code) return true;
    return false;
}

// A refused code returns before anything is written, so the row keeps its former department.
bool frmAssessmentEntry::enterDepartment(int row) {
    const QString typed = entry().box().text;
    if (!Check_DeptCode(typed.trimmed())) {
        ui::MsgBox(QStringLiteral("Department code does not exist."), ui::vbInformation, kNotification);
        return false;
    }
    setCell(row, kDepartment, typed);
    // The slots are assigned, not appended, so the vector must already hold at least four entries.
    // A new "LB" line skips description, amount and unit price; a new "MD" line leaves the unit
    // price open for the fee.
    QVector<int>& exempt = entry().ExcemptColumns;
    exempt[1] = kDescription;
    exempt[2] = kAmount;
    if (typed.trimmed() != QLatin1String("MD") && !EntryEditMode) exempt[3] = kUnitPrice;
    return true;
}

// A code whose last character is a capital P is priced as a package. Any other code takes the
// outpatient price of the item that DrugClass->Invent holds at the time of the call.
QString frmAssessmentEntry::stockPrice(const QString& code) const {
    if (code.trimmed().endsWith(QLatin1Char('P'))) return Get_PackageRate(code, SelectedPatient.RoomClassID);
    return plainNumber(DrugClass->Invent.SellingPriceOut);
}

QString frmAssessmentEntry::stockARCode(const QString& department) const {
    return Get_ARCode(department, QStringLiteral("ERM"), QStringLiteral("1"));
}

// Chooses the lookup by department: one with a stock location goes to the stock lookup, "MD" to
// the doctor search, and the rest to the service search. A false result means that nothing was
// picked.
bool frmAssessmentEntry::enterItem(int row) {
    const QString department = cell(row, kDepartment);
    if (!Check_DeptCode(department)) return true;
    if (const auto location = Get_LocationID(department.trimmed()))
        return lookUpStockItem(row, *location, true);
    if (department == QLatin1String("MD")) {
        if (!CodeSearch->SearchListing(entry().box().text, 1)) return false;
        const inhouse::CodeSearchDoctor doctor = CodeSearch->DoctorRecord;
        setCell(row, kItem, doctor.ResultCode);
        setCell(row, kDescription,
                ui::Trim(doctor.Lastname) + QStringLiteral(" ,") + ui::Trim(doctor.FirstName));
        // The doctor's fee is typed into the unit price.
        setCell(row, kUnitPrice, QStringLiteral("0"));
        return true;
    }
    bool picked = false;
    if (!pickService(row, picked)) return false;
    setCell(row, kUnitPrice, plainNumber(leadingNumber(CodeSearch->OtherRevenueRecord.RateA)));
    setCell(row, kARCode, stockARCode(department.trimmed()));
    // Only the quantity is preset. The amount is left to enterQuantity(), and completeRow()
    // doesn't accept the row until it is there.
    setCell(row, kQuantity, QStringLiteral("1"));
    return true;
}

// Checks first and writes afterwards, so a refused quantity leaves the row unchanged. On a
// doctor's line the price is still 0 here, and enterUnitPrice() works out the amount again once
// the fee is typed.
bool frmAssessmentEntry::enterQuantity(int row) {
    const QString typed = entry().box().text;
    if (!takesQuantity(row, typed)) return false;
    // An empty unit price reads as 0: the amount waits for the price.
    setCell(row, kAmount,
            plainNumber(charges::lineAmount(leadingNumber(typed), leadingNumber(cell(row, kUnitPrice)))));
    setCell(row, kQuantity, typed);
    return true;
}

// Zero, a negative number or text that reads as 0 is refused before any cell changes. Otherwise
// the amount is worked out from the new price and the quantity already in the row, so the quantity
// has to be entered first.
bool frmAssessmentEntry::enterUnitPrice(int row) {
    const QString typed = entry().box().text;
    if (leadingNumber(typed) <= 0) {
        tell(lineWords().priceNotAboveZero);
        return false;
    }
    setCell(row, kAmount,
            plainNumber(charges::lineAmount(leadingNumber(typed), leadingNumber(cell(row, kQuantity)))));
    setCell(row, kUnitPrice, typed);
    return true;
}
