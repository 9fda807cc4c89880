/*
 * Runs the form that records given doses, returned quantities and doctor's order dates for the
 * patient in the open chart. reload resets the form and reads the medicines; a click on one keeps
 * its row and keys in selectedRow_, idNum_, itemCode_ and requestNum_, then loads its
 * transactions, their details and its doses. Those keys feed saveDose, while cmdUpdate_Click takes
 * the request number from lblMed[4]. Both writes ask for a validated user first and end in a
 * reload, after which a medicine must be chosen again.
 */
#include "frm_administered_meds.h"

#include "administered_meds_queries.h"
#include "frm_user.h"
#include "ph_entry_queries.h"

#include "chart/frm_final.h"
#include "platform/db/atomically.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/errors.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/quantity_rule.h"
#include "shared/report_printing.h"
#include "shared/settings.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using medication::AdministeredMedsQueries;
using enum medication::MedicineListColumn;

namespace {

const QString kMessage = QStringLiteral("Message");

struct Column {
    const char* header;
    int width;  // twips; 0 hides the column
};

using Layout = std::vector<Column>;

// Columns 1 on; column 0 is the fixed selector column.
const Layout kListLayout{{"Code", 0},
                         {"Description", 4000},
                         {"Dosage", 800},
                         {"Qty", 600},
                         {"Administered", 1100},
                         {"Requestnum", 0},
                         {"", 0},
                         {"", 0}};
// The hidden columns still carry data: mshflexMeds_Click reads the drug code from column 3 and the
// request number from column 6. chkOrder_Click takes the first transaction's date from column 1,
// so the order here must match the result's.
const Layout kTransactionsLayout{{"Trans. Date", 1000}, {"Drug Name", 4000}, {"Drug Code", 0},
                                 {"Qty", 600},          {"Administered", 0}, {"Requestnum", 0}};
const Layout kDosesLayout{{"Date/Time Entered", 2000},
                          {"Date/Time Administered", 2000},
                          {"Administered By", 2000},
                          {"Qty", 800},
                          {"", 2000}};

// The transaction details: 13 columns, four of them shown; the reset and the
// fill lay them out differently.
Layout detailsLayout(bool beforeFill) {
    // Entry 0 here is grid column 1. resetTabArea passes false and gets the wider columns with
    // "Quantity"; mshflexMeds_Click passes true and gets the narrower ones with "Qty".
    Layout layout(13, Column{"", 0});
    layout[0] = {"Trans. Date", beforeFill ? 1800 : 2100};
    layout[2] = {"Issued By", beforeFill ? 2300 : 2500};
    layout[5] = {"Transaction", beforeFill ? 1000 : 1200};
    layout[6] = beforeFill ? Column{"Qty", 700} : Column{"Quantity", 900};
    return layout;
}

void applyHeaders(ui::FlexGrid& grid, const Layout& layout) {
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const int col = int(i) + 1;
        grid.setTextMatrix(0, col, QString::fromLatin1(layout[i].header));
        grid.setColWidth(col, layout[i].width);
    }
}

void layOutGrid(ui::FlexGrid& grid, const Layout& layout) {
    grid.Clear();
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setCols(int(layout.size()) + 1);
    grid.setFixedCols(1);
    grid.setColWidth(0, 200);
    applyHeaders(grid, layout);
}

// Binding names the columns after the result's fields: the headers are put back.
void fillGrid(ui::FlexGrid& grid, const Layout& layout, const db::Recordset& rows, bool evenEmpty = false) {
    // Laying out first means an empty result shows a blank grid and not the previous medicine's
    // rows. With evenEmpty the empty result is bound as well.
    layOutGrid(grid, layout);
    if (rows.eof() && !evenEmpty) return;
    grid.bindRecordset(rows);
    applyHeaders(grid, layout);
}

// The row count alone is not enough, because layOutGrid leaves a blank row 1. Column 1 decides, so
// a result whose first field is empty counts as no rows.
bool hasRows(const ui::FlexGrid& grid) {
    return grid.Rows() > 1 && !grid.TextMatrix(1, 1).isEmpty();
}

// Every data cell in the window's text colour, the chosen row's in red.
void markRow(ui::FlexGrid& grid, int chosen) {
    const QColor text = ui::vbColor(ui::vbWindowText);
    const QColor red = ui::vbColor(ui::vbRed);
    for (int row = 1; row < grid.Rows(); ++row)
        for (int col = 1; col < grid.Cols(); ++col)
            grid.setCellForeColor(row, col, row == chosen ? red : text);
}

void colourCaption(QCheckBox* box) {
    box->setStyleSheet(box->isChecked() ? QStringLiteral("color: #ff0000;")
                                        : QStringLiteral("color: #0000ff;"));
}

// Drawing off while a grid is refilled, on again however the fill ends.
class RedrawOff {
public:
    explicit RedrawOff(ui::FlexGrid& grid) : grid_(grid) { grid_.setRedraw(false); }
    ~RedrawOff() { grid_.setRedraw(true); }
    // A copy would turn drawing back on when it went out of scope, while the original was still
    // guarding the refill.
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;

private:
    ui::FlexGrid& grid_;
};

// The leading blank is for display; code that reads such a label back goes through ui::Trim or
// ui::Val, so it does not reach a statement.
QString shown(const QString& value) {
    return QLatin1Char(' ') + value;
}

}  // namespace

void frmAdministeredMeds::Form_Load() {
    Trapped([this] { reload(); });
}

void frmAdministeredMeds::reload() {
    setTicked(chkFromPx, false);
    setTicked(chkOrder, false);
    txtRecievedFromPx->setText(QStringLiteral("0"));
    tabAdministered->setCurrentIndex(0);
    tabAdministered->setTabEnabled(1, false);
    // With these labels empty, saveDose reads 0 posted and 0 given and refuses any dose until a
    // medicine is clicked.
    for (int i = 4; i <= 7; ++i) lblMed[i]->clear();
    SelectedNurseCode.clear();
    SelectedNurseName.clear();
    txtQuantity->clear();
    lblInfo[2]->clear();

    Get_ServerDate();
    lastServerDate_ = ServerDate;
    resetTabArea();
    // Until a medicine is chosen the doses grid shows its empty layout.
    if (selectedRow_ == 0) layOutGrid(*mshflexDetails, kDosesLayout);
    loadMedicineList();
    const bool listed = hasRows(*mshflexList);
    for (QWidget* control :
         std::initializer_list<QWidget*>{mshflexList, cmdOption[0], mshflexDetails, mshflexMeds, mshFlexTrans,
                                         chkFromPx, chkOrder, cmdPrintMedsSheet})
        control->setEnabled(listed);
    // The maximum moves first: set the other way round, the new time would be cut back to the
    // older limit. A dose can't be dated later than the server time of the last reload.
    dtpADM->setMaximumDateTime(lastServerDate_);
    dtpADM->setDateTime(lastServerDate_);
}

void frmAdministeredMeds::resetTabArea() {
    tabAdministered->setTabVisible(1, false);
    tabAdministered->setTabEnabled(1, false);
    tabAdministered->setTabText(0, QString());
    layOutGrid(*mshflexMeds, kTransactionsLayout);
    layOutGrid(*mshFlexTrans, detailsLayout(false));
}

void frmAdministeredMeds::loadMedicineList() {
    const QString idNum = chartIdNum();
    // The admission's issued medicines come into the list before every read of it.
    db::executeAtomically(CurrentUser->sqlConnection(),
                          medication::PHEntryQueries::insertPatientMedicines(idNum));
    fillGrid(*mshflexList, kListLayout,
             hospital_query::Ask(AdministeredMedsQueries::patientMedicines(idNum)));
}

void frmAdministeredMeds::mshflexList_Click() {
    Trapped([this] {
        const int row = mshflexList->Row();
        if (row < 1 || row >= mshflexList->Rows() || mshflexList->TextMatrix(row, 1).isEmpty()) return;
        resetTabArea();
        idNum_.clear();
        itemCode_.clear();
        requestNum_.clear();
        for (int i = 4; i <= 7; ++i) lblMed[i]->clear();
        txtRecievedFromPx->setText(QStringLiteral("0"));
        RedrawOff quiet(*mshflexList);

        // Set before the reads below, since selectedText looks in this row.
        selectedRow_ = row;
        requestNum_ = ui::Trim(selectedText(kMedRequestNum));
        itemCode_ = ui::Trim(selectedText(kMedCode));
        idNum_ = chartIdNum();
        lblMed[4]->setText(shown(requestNum_));
        lblMed[5]->setText(shown(selectedText(kMedDescription)));
        // A quantity of 10 with 2 back from the patient shows 8. saveDose reads this label as the
        // posted amount in its first check.
        lblMed[6]->setText(shown(QString::number(
            ui::Val(selectedText(kMedQty)) - ui::Val(selectedText(kMedFromPatient)), 'g', 15)));
        lblMed[7]->setText(shown(selectedText(kMedAdministered)));
        txtRecievedFromPx->setText(selectedText(kMedFromPatient));
        tabAdministered->setTabText(0, QStringLiteral("Detailed Transaction of ( ") +
                                           selectedText(kMedDescription) + QStringLiteral(" )"));

        // Loaded before the order date is handled, because chkOrder_Click takes its upper limit
        // from row 1 of the transactions.
        loadTransactions();
        loadDoses();

        const QString ordered = selectedText(kMedOrderDate);
        if (!ordered.isEmpty()) {
            // The tick comes before the date: when it changes the box, chkOrder_Click runs and
            // puts the admission date into dtpOrder, which would overwrite a date set earlier.
            setTicked(chkOrder, true);
            dtpOrder->setDateTime(ui::CDate(ordered));
            dtpOrder->setEnabled(true);
        } else {
            dtpOrder->setEnabled(false);
            setTicked(chkOrder, false);
        }

        markRow(*mshflexList, row);
        // The focus has to be brought back, because loadTransactions may have called
        // mshflexMeds_Click, which moves it to the transactions grid.
        mshflexList->setRow(row);
        mshflexList->setCol(1);
        mshflexList->setFocus();
    });
}

QString frmAdministeredMeds::selectedText(int col) const {
    return mshflexList->TextMatrix(selectedRow_, col);
}

void frmAdministeredMeds::loadTransactions() {
    fillGrid(*mshflexMeds, kTransactionsLayout,
             hospital_query::Ask(AdministeredMedsQueries::transactions(idNum_, itemCode_)));
    const bool any = hasRows(*mshflexMeds);
    mshflexMeds->setEnabled(any);
    // A medicine without transactions can't be given a dose: its save button goes off here.
    cmdOption[0]->setEnabled(any);
    if (!any) return;
    mshflexMeds->setRow(1);
    // Called directly so that the details of the first transaction show without a click by the
    // user.
    mshflexMeds_Click();
}

void frmAdministeredMeds::mshflexMeds_Click() {
    Trapped([this] {
        const int row = mshflexMeds->Row();
        if (row < 1 || row >= mshflexMeds->Rows()) return;
        RedrawOff quiet(*mshflexMeds);
        fillGrid(*mshFlexTrans, detailsLayout(true),
                 hospital_query::Ask(
                     AdministeredMedsQueries::postedDrugs(idNum_, ui::Trim(mshflexMeds->TextMatrix(row, 3)),
                                                          ui::Trim(mshflexMeds->TextMatrix(row, 6)))),
                 true);
        markRow(*mshflexMeds, row);
        mshflexMeds->setRow(row);
        mshflexMeds->setCol(0);
        mshflexMeds->setFocus();
    });
}

void frmAdministeredMeds::loadDoses() {
    fillGrid(*mshflexDetails, kDosesLayout,
             hospital_query::Ask(AdministeredMedsQueries::doses(idNum_, itemCode_, requestNum_)));
}

void frmAdministeredMeds::setTicked(QCheckBox* box, bool ticked) {
    // A box already in the wanted state runs no handler, so callers that need a field enabled or
    // disabled regardless set it themselves, as mshflexList_Click does with dtpOrder.
    if (box->isChecked() == ticked) return;
    {
        // The box's own signals are held back while it changes and the handler is called by hand
        // below, so it runs once and not a second time through a connected signal.
        const QSignalBlocker quiet(box);
        box->setChecked(ticked);
    }
    if (box == chkFromPx)
        chkFromPx_Click();
    else
        chkOrder_Click();
}

void frmAdministeredMeds::chkFromPx_Click() {
    txtRecievedFromPx->setEnabled(chkFromPx->isChecked());
    colourCaption(chkFromPx);
    cmdUpdate->setEnabled(chkFromPx->isChecked() || chkOrder->isChecked());
}

void frmAdministeredMeds::chkOrder_Click() {
    // The limits are worked out afresh on each call from the chart's admission, the first
    // transaction now in the grid and the last server time. The date then returns to the earliest
    // one allowed, so whatever was chosen before is lost on ticking or unticking.
    const medication::OrderDateRange range =
        medication::orderDateRange(chartAdmitted(), mshflexMeds->TextMatrix(1, 1), lastServerDate_);
    dtpOrder->setDateTimeRange(range.earliest, range.latest);
    dtpOrder->setDateTime(range.earliest);
    dtpOrder->setEnabled(chkOrder->isChecked());
    colourCaption(chkOrder);
    cmdUpdate->setEnabled(chkFromPx->isChecked() || chkOrder->isChecked());
}

void frmAdministeredMeds::cmdOption_Click(int index) {
    if (index == 1) {
        ui::Unload(this);
        return;
    }
    Trapped([this] { saveDose(); });
}

void frmAdministeredMeds::saveDose() {
    // The dose saved is the number the box shows, or none ("1/2" is not half a dose, nor one).
    const std::optional<db::Decimal> dose = QuantityOf(txtQuantity->text());
    const double typed = dose ? dose->toDouble() : 0;
    // This check uses the figures shown since the medicine was clicked and spares the user the
    // validation dialog when the dose is plainly too large.
    if (!dose || medication::doseRefused(ui::Val(lblMed[6]->text()), ui::Val(lblMed[7]->text()), typed)) {
        ui::MsgBox(QStringLiteral("Invalid Quantity."), ui::vbInformation, kMessage);
        txtQuantity->setFocus();
        txtQuantity->selectAll();
        return;
    }
    // The user is asked before the transaction starts, so none is held open while a dialog waits
    // for an answer.
    if (!validated(QStringLiteral("Administer medicine Data will not be saved! "))) return;
    lblInfo[2]->setText(ValidatedUserName);
    db::Connection& db = CurrentUser->sqlConnection();
    const QString statement = AdministeredMedsQueries::saveDose(idNum_, itemCode_, typed, requestNum_,
                                                                dtpADM->dateTime(), ValidatedUserID);
    // Carries the outcome out of the transaction, so the message appears after it has ended. With
    // 8 posted and 5 given on screen, a dose of 3 passes the first check; if another station has
    // since given 1, the fresh read leaves 2 and the dose is refused. A request no longer listed
    // is refused too.
    bool refused = false;
    db::atomically(db, [&] {
        // Another station may have given a dose since the medicine was chosen:
        // the dose is checked against what is left now, inside the save.
        const std::optional<medication::DoseRemainder> left = medication::DoseRemainderOf(
            db.execute(AdministeredMedsQueries::patientMedicines(idNum_)), itemCode_, requestNum_);
        refused = !left || medication::doseRefused(left->posted, left->administered, typed);
        if (!refused) db.execute(statement);
    });
    if (refused) {
        ui::MsgBox(QStringLiteral("Invalid Quantity."), ui::vbInformation, kMessage);
        // The list shows what is left now.
        Form_Load();
        return;
    }
    // One box: that it was saved, or that it was and what failed after it.
    if (AfterSave(QStringLiteral("The dose was saved but the medicines could not be read again"),
                  [this] { reload(); }))
        ui::MsgBox(QStringLiteral("Data successfully saved."), ui::vbInformation);
}

// Repeats until there is a validated user or the question is not answered with Yes: Yes opens the
// validation dialog again, it does not save without a user. On true, ValidatedUserID is filled and
// the callers write it into their statements.
bool frmAdministeredMeds::validated(const QString& notSavedQuestion) {
    for (;;) {
        ui::showModal(*ui::forms().get<frmTransaction_UserValidation>());
        if (!ValidatedUserID.isEmpty()) return true;
        if (ui::MsgBox(
                notSavedQuestion + QStringLiteral("\r\nAre you sure you want to save this transaction?"),
                ui::vbYesNo | ui::vbInformation, kMessage) != ui::vbYes)
            return false;
    }
}

void frmAdministeredMeds::cmdUpdate_Click() {
    Trapped([this] {
        const QString requestNum = ui::Trim(lblMed[4]->text());
        // After a reload the boxes are empty: there is no medicine to update.
        if (requestNum.isEmpty()) {
            ui::MsgBox(QStringLiteral("Please choose a medicine from the list first."), ui::vbInformation,
                       kMessage);
            return;
        }
        if (chkOrder->isChecked() &&
            ui::MsgBox(QStringLiteral("Are you sure you entered the correct Order Date of the Doctor?"),
                       ui::vbYesNo | ui::vbCritical, kMessage) != ui::vbYes) {
            dtpOrder->setFocus();
            return;
        }
        if (!validated(QStringLiteral("Transaction Data will not be saved! "))) return;
        // Stays empty when chkOrder is not ticked, and the statement then clears the stored order
        // date.
        std::optional<QDateTime> orderDate;
        if (chkOrder->isChecked()) orderDate = dtpOrder->dateTime();
        db::Connection& db = CurrentUser->sqlConnection();
        // The returned quantity is sent even when chkFromPx is not ticked. The click on the
        // medicine filled the box with the listed value, so an update of the order date alone
        // sends that value again.
        const QString statement = AdministeredMedsQueries::updateMedicine(
            requestNum, ui::Val(txtRecievedFromPx->text()), orderDate, ValidatedUserID);
        db::atomically(db, [&] { db.execute(statement); });
        // Put together before the reload, which empties lblMed[5].
        const QString updated = QStringLiteral("Medicine : ") + ui::Trim(lblMed[5]->text()) +
                                QStringLiteral(" Successfully Updated.");
        cmdUpdate->setEnabled(false);
        if (AfterSave(QStringLiteral("The medicine was updated but the medicines could not be read again"),
                      [this] { reload(); }))
            ui::MsgBox(updated);
    });
}

void frmAdministeredMeds::cmdPrintMedsSheet_Click() {
    Trapped([this] {
        // The sheet is for the patient in the chart at this moment, not for idNum_, which holds
        // the patient of the last click on a medicine.
        ReportParams = {db::Value(chartIdNum()), db::Value(Company), db::Value(Address1)};
        Load_Report(ProgramReportPath(QStringLiteral("Medication_Sheet.rpt")), ReportParams);
        Show_Report(false, QStringLiteral("Medication Sheet"), false, true);
    });
}

// The button stays disabled: a dose is always written with the validated
// user, whatever the box shows.
void frmAdministeredMeds::cmdUserSearch_Click() {
    Trapped([this] {
        ui::showModal(*ui::forms().get<frmUser>());
        lblInfo[2]->setText(SelectedNurseCode.isEmpty() ? QString() : shown(SelectedNurseName));
    });
}

// Coming back to the first tab runs the whole reload, so the labels and typed amounts are cleared
// and the medicines are read again. The second tab needs nothing.
void frmAdministeredMeds::tabAdministered_Click() {
    if (tabAdministered->currentIndex() != 0) return;
    tabAdministered->setTabEnabled(1, false);
    Form_Load();
}

// Without an open chart the number is empty, and the queries built from it carry an empty patient.
QString frmAdministeredMeds::chartIdNum() const {
    return ui::isLoaded<frmFinal>() ? ui::Trim(ui::forms().get<frmFinal>()->txtId->text()) : QString();
}

QDateTime frmAdministeredMeds::chartAdmitted() const {
    const QString admitted =
        ui::isLoaded<frmFinal>() ? ui::Trim(ui::forms().get<frmFinal>()->txtDateAdmitted->text()) : QString();
    // An absent or unreadable admission date becomes the start of 1900, which in practice leaves
    // the order date without a lower limit and still gives dtpOrder a valid range.
    return ui::IsDate(admitted) ? ui::CDate(admitted) : QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}
