/*
 * Lists what was posted to one admission, drugs or supplies as isCSRMode says, adds it up by
 * transaction and reprints the credit memo of a returned line. Form_Show copies the global IdNum
 * into the hidden search box and runs cmdFind_Click, which loads the patient, binds the list and
 * computes the totals. The chosen row decides whether Reprint CM is enabled; its reference number
 * then goes to GetChargeRecords, which fills the print buffer and opens the slip. The prints read
 * the admission number back from txtFind, so that box must be filled before they run.
 */
#include "frm_list_posted.h"
#include "credit_memo_print.h"
#include "patient_header.h"
#include "return_queries.h"

#include "platform/db/connection.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/patient_lists.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/keyed_list.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/errors.h"
#include "shared/globals.h"
#include "shared/selected_patient.h"
#include "shared/settings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Counted from 0, because the layout sets no fixed columns: Trans. Date is 0, so Ref. # is 1 and
// Transaction is 5.
enum ListColumn { kRefNum = 1, kTransaction = 5, kListAmount = 7, kDetails = 13 };

QLabel* boxed(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

}  // namespace

frmListPosted::frmListPosted(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmListPosted"));
    setWindowTitle(QStringLiteral("List of Posted Medicines"));
    setFixedSize(ui::twipsToPixels(14000), ui::twipsToPixels(7600));
    fraPatInfo = new QGroupBox(QStringLiteral("Patient Information"), this);
    auto* header = new QGridLayout(fraPatInfo);
    for (int i = 0; i < 8; ++i) lblPatInfo << boxed(fraPatInfo);
    // Hidden and disabled, yet it holds the admission number that the search and the prints work
    // with.
    txtFind = new QLineEdit(fraPatInfo);
    txtFind->hide();
    txtFind->setEnabled(false);
    cmdFind = new QPushButton(QStringLiteral("Find"), fraPatInfo);
    cmdFind->hide();
    cmdFind->setEnabled(false);
    header->setColumnStretch(1, 2);
    header->setColumnStretch(3, 4);
    header->setColumnStretch(5, 1);

    fraList = new QGroupBox(QStringLiteral("&List of Posted Medicines"), this);
    flexMSHList = new ui::FlexGrid(fraList);
    // The first number of an entry is the label's index in lblPatInfo, the same index
    // cmdFind_Click fills: 7 takes the admission number, 1 the name, 4 the room. The entries
    // follow the places on the screen, so a changed index here must be changed there too.
    returns::PlaceHeader(header, lblPatInfo,
                         {{"&Admission No.", 7, 0, 0},
                          {"Hospital No.", 0, 1, 0},
                          {"Room No.", 4, 2, 0},
                          {"Name", 1, 0, 2},
                          {"Doctor", 2, 1, 2},
                          {"Station", 3, 2, 2},
                          {"Age", 5, 0, 4},
                          {"Sex", 6, 1, 4}},
                         flexMSHList);
    flexMSHList->setSelectionByRow(true);
    (new QVBoxLayout(fraList))->addWidget(flexMSHList);

    auto* totals = new QGridLayout;
    lblTotalPosted = boxed(this);
    lblTotalReturn = boxed(this);
    lblAdjusted = boxed(this);
    lblTotal = boxed(this);
    lblDiscount = boxed(this);
    lblDiscount->hide();
    int column = 0;
    // Each pass takes two grid columns, caption then value: Total Posted gets 0 and 1, Total gets
    // 6 and 7.
    for (const auto& [caption, value] : {std::pair{"Total Posted:", lblTotalPosted},
                                         {"Total Returned:", lblTotalReturn},
                                         {"Total Adjusted:", lblAdjusted},
                                         std::pair{"Total:", lblTotal}}) {
        totals->addWidget(new QLabel(QString::fromLatin1(caption), this), 0, column++);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(ui::twipsToPixels(1500));
        totals->addWidget(value, 0, column++);
    }
    chkSenior = new QCheckBox(QStringLiteral("&Senior Citizen"), this);
    chkSenior->hide();
    cmdPrint = new QPushButton(QStringLiteral("&Reprint CM"), this);
    cmdPrint->setToolTip(QStringLiteral("Print Charge Slip/Credit Memo"));
    cmdPrint->setEnabled(false);
    cdmPrintPosted = new QPushButton(QStringLiteral("&Print List"), this);
    cdmPrintPosted->setToolTip(QStringLiteral("Print Posted Drugs"));
    cdmPrintPosted->hide();
    cdmPrintPosted->setEnabled(false);
    cmdDrugProfile = new QPushButton(QStringLiteral("Print &Drug Profile"), this);
    cmdDrugProfile->setToolTip(QStringLiteral("Print Posted Drugs"));
    cmdDrugProfile->hide();
    cmdDrugProfile->setEnabled(false);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setToolTip(QStringLiteral("Close this Window"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkSenior);
    buttons->addStretch();
    for (QPushButton* b : {cmdPrint, cdmPrintPosted, cmdDrugProfile, cmdClose}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraPatInfo);
    layout->addWidget(fraList, 1);
    layout->addLayout(totals);
    layout->addLayout(buttons);

    connect(cmdPrint, &QPushButton::clicked, this, [this] { Trapped([&] { cmdPrint_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Trapped([&] { cmdClose_Click(); }); });
    connect(cmdFind, &QPushButton::clicked, this, [this] { Trapped([&] { cmdFind_Click(); }); });
    connect(cdmPrintPosted, &QPushButton::clicked, this,
            [this] { Trapped([&] { cdmPrintPosted_Click(); }); });
    connect(cmdDrugProfile, &QPushButton::clicked, this,
            [this] { Trapped([&] { cmdDrugProfile_Click(); }); });
    connect(flexMSHList, &ui::FlexGrid::Click, this, [this] { Trapped([&] { flexMSHList_Click(); }); });
    // A line reached by the arrow keys is chosen as a click chooses it; a line
    // is the transaction Reprint CM reads of it.
    choice_ = &ui::KeyedList::attach(*flexMSHList, ui::ChosenLine::cellsOf({kRefNum, kTransaction}),
                                     [this] { Trapped([&] { flexMSHList_Click(); }); }, {});
    // Without a chosen line there is no reference number to reprint, so the button goes off with
    // the choice.
    choice_->whenChoiceEnds([this] { cmdPrint->setEnabled(false); });
    connect(flexMSHList, &ui::FlexGrid::EnterCell, this, [this] { Set_ListHighlight(true); });
    connect(flexMSHList, &ui::FlexGrid::LeaveCell, this, [this] { Set_ListHighlight(false); });
    // The tip follows the mouse, whichever row is current.
    flexMSHList->viewport()->setMouseTracking(true);
    // Mouse moves reach the viewport and not the grid itself, and without tracking they would come
    // only while a button is held down.
    flexMSHList->viewport()->installEventFilter(this);
    ui::freeTextBoxes(this);
}

bool frmListPosted::eventFilter(QObject* watched, QEvent* event) {
    if (watched == flexMSHList->viewport() && event->type() == QEvent::MouseMove)
        flexMSHList_MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    // The move is only observed here; the base class still decides whether the event goes on to
    // the grid.
    return ui::DialogForm::eventFilter(watched, event);
}

void frmListPosted::flexMSHList_MouseMove(const QPoint& at) {
    // Off the rows, or a list without the column, leaves the tip as it was.
    const QModelIndex under = flexMSHList->indexAt(at);
    if (!under.isValid() || flexMSHList->Cols() <= kDetails) return;
    // indexAt counts from the first row below the headings, while TextMatrix counts the headings
    // as well. With one fixed row, index row 0 is grid row 1.
    flexMSHList->setToolTip(flexMSHList->TextMatrix(under.row() + flexMSHList->FixedRows(), kDetails));
}

// Brings titles, headings, size and widths back to the empty state for the current mode. It runs
// on showing, on each successful search before the lines are bound, and again when the search
// finds none.
void frmListPosted::Set_PostedListLayout() {
    const QString kind = isCSRMode ? QStringLiteral("Supplies") : QStringLiteral("Medicines");
    setWindowTitle(QStringLiteral("List of Posted ") + kind);
    fraList->setTitle(QStringLiteral("List of Posted ") + kind);
    flexMSHList->Clear();
    flexMSHList->setFixedCols(0);
    flexMSHList->setCols(14);
    flexMSHList->setRows(2);
    flexMSHList->setFormatString(
        isCSRMode
            ? QStringLiteral("<Trans. Date |<Ref. # |<Issued by |<Supply Name |<Item Code |<Transaction "
                             "|<Quantity |<Encoder")
            : QStringLiteral("<Trans. Date |<Ref. # |<Issued by |<Drug Name |<Drug Code |<Transaction "
                             "|<Quantity |<Encoder"));
    // The format string names eight columns, so the size is set again after it; the width loop
    // below needs all 14.
    flexMSHList->setCols(14);
    flexMSHList->setRows(2);
    // One unit is an eleventh of the grid's width in twips, taken as at least 13500: that gives
    // about 1227, and a 3 * w - 100 column about 3581. The lower bound keeps columns usable when
    // the grid has not yet got its real width.
    const int w = qRound(ui::pixelsToTwips(qMax(flexMSHList->width(), ui::twipsToPixels(13500))) / 11.0);
    // The widths add up to about 20 units against 11 visible, so the list scrolls sideways. The
    // last two columns have width 0; column 13, kDetails, is shown only as the tooltip.
    const int widths[] = {w + 200, w + 100, 3 * w - 100, 3 * w - 100, w, w + 100, w,
                          w,       w,       3 * w - 100, 3 * w - 100, w, 0,       0};
    for (int column = 0; column < 14; ++column) flexMSHList->setColWidth(column, widths[column]);
}

void frmListPosted::Form_Show() {
    Set_PostedListLayout();
    // With no admission given, the window keeps the empty layout and no query is run.
    if (!IdNum.isEmpty()) {
        txtFind->setText(ui::Trim(IdNum));
        txtFind->setEnabled(false);
        cmdFind_Click();
    }
    // Comes after the search, which enables the box when it finds lines.
    chkSenior->setEnabled(false);
}

void frmListPosted::Clear_PatientInfo() {
    txtFind->clear();
    for (QLabel* label : lblPatInfo) label->clear();
    Set_PostedListLayout();
}

void frmListPosted::cmdFind_Click() {
    if (txtFind->text().isEmpty()) return;
    // A number that is not found returns before anything is cleared, so the header and lines
    // already on the window stay.
    if (!PatientInfo->LoadInfo(ui::Trim(txtFind->text()))) {
        ui::MsgBox(QStringLiteral("Patient number not found."), ui::vbInformation,
                   QStringLiteral("Notification"));
        if (txtFind->isVisible() && txtFind->isEnabled()) txtFind->setFocus();
        return;
    }
    // This empties txtFind too, so the number is written back below, from the loaded patient and
    // no longer from what was typed.
    Clear_PatientInfo();
    // Painting stays off until setRedraw(true) further down; a new early return in between would
    // leave the grid frozen.
    flexMSHList->setRedraw(false);
    // The leading space is only a margin inside the boxed labels. Whatever reads these texts back
    // has to trim them, as the search and the prints do.
    const auto blank = [](const QString& text) { return QStringLiteral(" ") + text; };
    txtFind->setText(blank(PatientInfo->AdmissionNumber));
    lblPatInfo[0]->setText(blank(PatientInfo->HospitalNumber));
    lblPatInfo[3]->setText(blank(PatientInfo->StationID + QStringLiteral(" - ") + PatientInfo->Station));
    lblPatInfo[1]->setText(blank(PatientInfo->PatientName));
    lblPatInfo[2]->setText(blank(PatientInfo->Doctor));
    lblPatInfo[4]->setText(blank(PatientInfo->RoomNumber + QStringLiteral(" - ") + PatientInfo->Room));
    lblPatInfo[5]->setText(blank(PatientInfo->Age));
    // Only the first letter is shown: "Male" becomes "M".
    lblPatInfo[6]->setText(blank(ui::Left(PatientInfo->Sex, 1)));
    lblPatInfo[7]->setText(blank(PatientInfo->AdmissionNumber));
    cmdFind->setEnabled(false);
    // Another admission's lines, or the same read again: Reprint CM waits for her choice.
    choice_->forget();
    const QString admission = ui::Trim(txtFind->text());
    // The mode must be the same one the titles were set for; GetChargeRecords also passes it on to
    // choose the kind of item it looks up.
    list_ = isCSRMode ? DrugClass->ListPostedCSR(admission, 2) : DrugClass->ListPostedDrugs(admission, 2);
    if (list_.eof()) {
        Set_PostedListLayout();
        chkSenior->setEnabled(false);
    } else {
        flexMSHList->bindRecordset(list_);
        chkSenior->setEnabled(true);
        Compute_PostedTotals();
    }
    db::Recordset senior = CurrentUser->sqlConnection().execute(
        returns::ReturnQueries::SeniorDiscounted(PatientInfo->AdmissionNumber));
    // The order of the tests matters: the field is read only when there is a row, and converted
    // only when it is not null. Either gap leaves the box unchecked.
    chkSenior->setChecked(!senior.eof() && !senior[QStringLiteral("PharmaSeniorDiscounted")].isNull() &&
                          senior[QStringLiteral("PharmaSeniorDiscounted")].toBool());
    flexMSHList->setRedraw(true);
    // Row 1 is the first line under the headings. It exists even without postings, because the
    // empty layout is given two rows.
    flexMSHList->setRow(1);
    flexMSHList->setCol(0);
    if (IdNum.isEmpty() && flexMSHList->isEnabled()) flexMSHList->setFocus();
    Set_ListHighlight(true);
}

// Issued lines count up, adjusted and returned ones down: 1,250.00 issued, 50.00 adjusted and
// 200.00 returned leave a total of 1,000.00. The sums start from zero on each call, so a repeated
// search does not add to the earlier one.
void frmListPosted::Compute_PostedTotals() {
    totalIssued = totalReturned = totalAdjusted = 0;
    for (int row = 1; row < flexMSHList->Rows(); ++row) {
        const QString kind = ui::UCase(ui::Trim(flexMSHList->TextMatrix(row, kTransaction)));
        // Val stops at the first character that is not part of a number, so "1,250.00" would count
        // as 1 if the comma stayed.
        const double amount = ui::Val(flexMSHList->TextMatrix(row, kListAmount).remove(QLatin1Char(',')));
        // Case and outer blanks do not matter here. Any text other than these two, a blank one
        // included, is added to the returned total.
        if (kind == QLatin1String("ISSUED"))
            totalIssued += amount;
        else if (kind == QLatin1String("ADJUSTED"))
            totalAdjusted += amount;
        else
            totalReturned += amount;
    }
    const QString money = QStringLiteral("###,###,##0.00");
    lblTotalPosted->setText(ui::Format(totalIssued, money));
    lblTotalReturn->setText(ui::Format(totalReturned, money));
    lblAdjusted->setText(ui::Format(totalAdjusted, money));
    lblTotal->setText(ui::Format(totalIssued - totalAdjusted - totalReturned, money));
}

// The current row is marked by the grid's highlight colour: the tooltip colour on entering a cell,
// the plain background on leaving it, which makes the mark disappear. Colours come from the form's
// palette, which this method does not alter, so repeated calls give the same result.
void frmListPosted::Set_ListHighlight(bool focused) {
    if (flexMSHList->Rows() < 1) return;
    const QPalette look = palette();
    QPalette grid = flexMSHList->palette();
    grid.setColor(QPalette::Highlight,
                  focused ? look.color(QPalette::ToolTipBase) : look.color(QPalette::Base));
    grid.setColor(QPalette::HighlightedText, look.color(QPalette::Text));
    flexMSHList->setPalette(grid);
}

void frmListPosted::flexMSHList_Click() {
    // After trimming, the text must be exactly "Returned", capital included; cmdPrint_Click
    // applies the same test, and the two must stay alike.
    cmdPrint->setEnabled(ui::Trim(flexMSHList->TextMatrix(flexMSHList->Row(), kTransaction)) ==
                         QLatin1String("Returned"));
}

void frmListPosted::cmdPrint_Click() {
    cmdPrint->setEnabled(false);
    // The button is off while the print runs, so a second click cannot start another. The
    // destructor turns it on again on every way out, also when an error leaves the method for
    // Trapped.
    struct Reenable {
        QPushButton* button;
        ~Reenable() { button->setEnabled(true); }
    } reenable{cmdPrint};
    const int row = flexMSHList->Row();
    if (ui::Trim(flexMSHList->TextMatrix(row, kTransaction)) == QLatin1String("Returned"))
        GetChargeRecords(ui::Trim(txtFind->text()), ui::Trim(flexMSHList->TextMatrix(row, kRefNum)), 1);
}

void frmListPosted::GetChargeRecords(const QString& idNum, const QString& refNum, qint16 kind) {
    db::Recordset remarks =
        CurrentUser->sqlConnection().execute(returns::ReturnQueries::AdjustRemarks(refNum));
    // A number without remarks is no failure; the slip is then printed with an empty remark.
    const QString remark = remarks.eof() ? QString() : remarks[QStringLiteral("Remarks")].toString();
    returns::CreditMemoPeople people;
    // This code keys the rows in the print buffer and is also the report's seventh value, so both
    // must come from the same user.
    const QString user = CurrentUser->EmployeeCode;
    // Runs before the parameters are built, because it supplies the dispenser and the encoder.
    // When nothing was posted under the number, the method ends without a message and no report
    // opens.
    if (!returns::FillCreditMemoLines(user, ui::Trim(txtFind->text()), refNum, isCSRMode, &people)) return;
    if (!PatientInfo->LoadInfo(idNum)) return;
    // The report receives bare values, so their order is what tells them apart. These ten serve
    // both slips.
    ReportParams = {ui::Trim(PatientInfo->PatientName),
                    ui::Trim(PatientInfo->AdmissionNumber),
                    ui::Trim(PatientInfo->RoomNumber),
                    ui::Trim(PatientInfo->HospitalNumber),
                    ui::Trim(people.dispenser),
                    ui::Trim(people.encoder),
                    ui::Trim(user),
                    ui::Trim(refNum),
                    SelectedPatient.PatientHospNum,
                    Address1};
    // The credit memo takes the remark as its eleventh value and must get it last; the adjustment
    // slip is loaded with the ten alone.
    if (kind == 1) {
        ReportParams << remark;
        returns::ShowCreditMemo(ReportParams);
    } else {
        Load_Report(ProgramReportPath(QStringLiteral("AdjustSlip_2.rpt")), ReportParams);
        Show_Report(false, QStringLiteral("Reprint Adjustment Slip"), false, true);
    }
}

void frmListPosted::cdmPrintPosted_Click() {
    // Turns a formatted total back into a number: "1,250.00" becomes 1250, and an empty label 0.
    // text() returns a copy, so the label keeps its commas.
    const auto number = [](QLabel* label) { return ui::Val(label->text().remove(QLatin1Char(','))); };
    ReportParams = {ui::Trim(txtFind->text()),
                    number(lblTotalPosted),
                    number(lblTotalReturn),
                    number(lblDiscount),
                    number(lblAdjusted),
                    SelectedPatient.PatientHospNum,
                    Address1};
    Load_Report(ProgramReportPath(QStringLiteral("PostedByIndividual.rpt")), ReportParams);
    Show_Report(false, QStringLiteral("List of Posted Medicines"), false, true);
}

void frmListPosted::cmdDrugProfile_Click() {
    const QString find = ui::Trim(txtFind->text());
    // Taken from the labels on the window, so the report agrees with the header shown. The
    // admission number goes in twice, as the first and the fourth value.
    ReportParams = {find,
                    ui::Trim(lblPatInfo[1]->text()),
                    ui::Trim(lblPatInfo[2]->text()),
                    find,
                    ui::Trim(lblPatInfo[4]->text()),
                    ui::Trim(lblPatInfo[0]->text()),
                    ui::Trim(lblPatInfo[3]->text())};
    Load_Report(ProgramReportPath(QStringLiteral("DrugProfile.rpt")), ReportParams);
    Show_Report(false, QStringLiteral("Drug Profile"), false, true);
}

void frmListPosted::cmdClose_Click() {
    // Replaced with an empty recordset before unloading, so the list's rows are not held on to
    // after the window closes.
    list_ = db::Recordset();
    ui::Unload(this);
}

// Escape and the title bar's close button arrive here. QDialog's own reject would merely hide the
// window, so they are sent the same way as the Close button.
void frmListPosted::reject() {
    Trapped([&] { cmdClose_Click(); });
}
