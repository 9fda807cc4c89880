/*
 * Builds the discharge dialog in code and moves one patient at a time from the list tab to the
 * entry tab. Form_Load resets the window and fills the list; a double-click on a line goes through
 * loadRow to readRow, which fills the entry tab and opens it where the nurse may discharge. Coming
 * back to the list tab runs the reset again. DcrIdNum names the loaded admission and is the key of
 * the lookups, so it is set before they run. LoadingDisposition tells the option handlers whether
 * the code or the nurse is choosing. The save stays off from the start of a load until the row has
 * loaded whole.
 */
#include "discharge/frm_discharge_comm.h"

#include "discharge/discharge_list_queries.h"
#include "discharge/discharge_list_rules.h"
#include "discharge/discharge_widgets.h"

#include "platform/db/connection.h"
#include "platform/db/lock_wait.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/caption_buttons.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/keyed_button.h"
#include "platform/ui/keyed_list.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using discharge::DischargeListQueries;

namespace {

using discharge::pictureLabel;

// Twips of the grid's ten columns: the key, the room and the doctor stay hidden.
constexpr int kColumnWidths[] = {0, 0, 0, 2800, 2000, 2000, 0, 0, 0, 2000};
// Must equal the number of entries in kColumnWidths: Load_DischargeList indexes that array up to
// kColumns - 1.
constexpr int kColumns = 10;
constexpr int kTransferToWidth = 4800;
constexpr int kDischargePickerWidth = 2600;
// Zero-based grid columns that are read back from the list. kAdmitted has width 0 too: the text of
// a hidden column stays in the grid, and readRow takes the admission moment from there.
enum Column { kIdNum = 1, kName = 3, kAdmitted = 6, kRoom = 7, kDoctor = 8 };

// The same layout written for two formatters: this one goes to ui::Format, the next to Qt's
// display format. They cannot be swapped, since Qt writes the marker as AP and would read an M as
// a month.
const QString kStationDateTime = QStringLiteral("MM/dd/yyyy hh:mm:ss AM/PM");
const QString kPickerFormat = QStringLiteral("MM/dd/yyyy hh:mm:ss AP");

// The connection is asked for at each use and not kept, so CurrentUser must be set before the
// first query.
db::Connection& Database() {
    return CurrentUser->sqlConnection();
}

QFont arial(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

frmDischargeComm::frmDischargeComm(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmDischargeComm"));
    setWindowTitle(QString());
    // CustomizeWindowHint switches off the default title bar buttons, so the ways out are the
    // picture imgLegend1, the Close caption and Escape through reject.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);

    Image1 = pictureLabel(this, QStyle::SP_DesktopIcon, QStringLiteral("Image1"));
    lblInfo = new QLabel(QStringLiteral("Discharge Menu"), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setFont(arial(14, true));
    imgPatient = pictureLabel(this, QStyle::SP_FileDialogInfoView, QStringLiteral("imgPatient"), 20);
    lblPatient = new QLabel(this);
    lblPatient->setObjectName(QStringLiteral("lblPatient"));
    lblPatient->setFont(arial(9.75, true));
    imgLegend1 = pictureLabel(this, QStyle::SP_DialogCloseButton, QStringLiteral("imgLegend1"));
    imgLegend1->setToolTip(QStringLiteral("Exit"));
    imgLegend1->setCursor(Qt::PointingHandCursor);
    auto* heading = new QHBoxLayout;
    heading->addWidget(Image1);
    heading->addWidget(lblInfo);
    heading->addSpacing(20);
    heading->addWidget(imgPatient);
    heading->addWidget(lblPatient, 1);
    heading->addWidget(imgLegend1);

    tabDcr = new QTabWidget(this);
    tabDcr->setObjectName(QStringLiteral("tabDcr"));
    // With tracking on, mouse moves arrive with no button pressed; eventFilter uses them to take
    // the highlight off the captions.
    tabDcr->setMouseTracking(true);
    auto* listPage = new QWidget(tabDcr);
    mshFlexDcrList = new ui::FlexGrid(listPage);
    mshFlexDcrList->setObjectName(QStringLiteral("mshFlexDcrList"));
    mshFlexDcrList->setSelectionByRow(true);
    // Wide enough for the four visible columns: 2800 + 3 * 2000 = 8800 twips, with 40 pixels to
    // spare.
    mshFlexDcrList->setMinimumSize(ui::twipsToPixels(2800 + 3 * 2000) + 40, ui::twipsToPixels(4200));
    (new QVBoxLayout(listPage))->addWidget(mshFlexDcrList);
    connect(mshFlexDcrList, &ui::FlexGrid::DblClick, this, &frmDischargeComm::mshFlexDcrList_DblClick);
    // The list shows no patient chosen as it opens: the first Down chooses the first.
    choice_ = &ui::KeyedList::attach(
        *mshFlexDcrList, ui::ChosenLine::cellsFrom(1), {}, [this] { mshFlexDcrList_DblClick(); },
        ui::KeyedList::FirstDown::FirstLine);
    tabDcr->addTab(listPage, QStringLiteral("List of Patients for Discharge"));
    auto* entryPage = new QWidget(tabDcr);
    buildEntry(entryPage);
    tabDcr->addTab(entryPage, QStringLiteral("Discharge Patient"));
    discharge::onBackToListTab(*tabDcr, [this] { tabDcr_Click(); });

    // The order of the captions fixes their indexes: lblExit_Click takes 0 as Close, and
    // setSaveAvailable and resetWindow reach for 1 as the save.
    auto* buttons = new ui::CaptionButtons(this, {QStringLiteral("Close"), QStringLiteral("Discharge")});
    imgOption = buttons->pictures();
    lblExit = buttons->captions();
    connect(buttons, &ui::CaptionButtons::clicked, this, &frmDischargeComm::lblExit_Click);
    connect(buttons, &ui::CaptionButtons::hovered, this, &frmDischargeComm::lblExit_MouseMove);
    for (QLabel* caption : lblExit) caption->setFont(arial(9.75, true));
    QHBoxLayout* options = discharge::closeAndSaveRow(*buttons, 80);
    discharge::tabInScreenOrder(lblExit);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(tabDcr, 1);
    layout->addLayout(options);

    ui::dropApostropheKeys(this);
    // The window sees every key first, as its key preview does.
    qApp->installEventFilter(this);
    ui::freeTextBoxes(this);
}

// Builds the entry tab with both forms of result and disposition entry, the options and the lists.
// resetWindow decides later which form is shown, so both must exist before the first reset.
void frmDischargeComm::buildEntry(QWidget* page) {
    Frame2 = new QGroupBox(QStringLiteral("Discharge Information"), page);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    txtADMDate = new QLineEdit(Frame2);
    txtADMDate->setObjectName(QStringLiteral("txtADMDate"));
    txtADMTime = new QLineEdit(Frame2);
    txtADMTime->setObjectName(QStringLiteral("txtADMTime"));
    for (QLineEdit* box : {txtADMDate, txtADMTime}) box->setReadOnly(true);
    lblDischargeDate = new QLabel(QStringLiteral("Discharge Date"), Frame2);
    lblDischargeTime = new QLabel(QStringLiteral("Discharge Time"), Frame2);
    for (int i = 0; i < 2; ++i) {
        auto* picker = new QDateTimeEdit(Frame2);
        picker->setObjectName(QStringLiteral("dtpDCR(%1)").arg(i));
        picker->setDisplayFormat(i == 0 ? kPickerFormat : QStringLiteral("hh:mm:ss AP"));
        picker->setCalendarPopup(i == 0);
        // The whole date and time readable beside the calendar's button.
        if (i == 0) picker->setMinimumWidth(ui::twipsToPixels(kDischargePickerWidth));
        dtpDCR << picker;
    }
    // Shown with the first picker but never read.
    lblDischargeTime->hide();
    dtpDCR[1]->hide();
    auto* info = new QGridLayout(Frame2);
    info->addWidget(new QLabel(QStringLiteral("Admission Date"), Frame2), 0, 0);
    info->addWidget(txtADMDate, 0, 1);
    info->addWidget(new QLabel(QStringLiteral("Admission Time"), Frame2), 1, 0);
    info->addWidget(txtADMTime, 1, 1);
    info->addWidget(lblDischargeDate, 2, 0);
    info->addWidget(dtpDCR[0], 2, 1);
    info->addWidget(lblDischargeTime, 3, 0);
    info->addWidget(dtpDCR[1], 3, 1);

    fraFinaldiagnosis = new QGroupBox(QStringLiteral("Final Diagnosis"), page);
    fraFinaldiagnosis->setObjectName(QStringLiteral("fraFinaldiagnosis"));
    txtFinalDiagnosis = new QPlainTextEdit(fraFinaldiagnosis);
    txtFinalDiagnosis->setObjectName(QStringLiteral("txtFinalDiagnosis"));
    txtFinalDiagnosis->setTabChangesFocus(true);
    ui::limitLength(txtFinalDiagnosis, discharge::kFinalDiagnosisLength);
    (new QVBoxLayout(fraFinaldiagnosis))->addWidget(txtFinalDiagnosis);

    Frame4 = new QGroupBox(QStringLiteral("Result"), page);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* results = new QVBoxLayout(Frame4);
    // The order is tied to the stored codes: a button's index is its code less one. Code "4" is
    // index 3, Died, which the entry code knows as kDied, so a caption can't be moved or inserted
    // alone.
    const QStringList resultCaptions{QStringLiteral("Recovered"), QStringLiteral("Improved"),
                                     QStringLiteral("Unimproved"), QStringLiteral("Died"),
                                     QStringLiteral("Diagnosis Only")};
    for (int i = 0; i < resultCaptions.size(); ++i) {
        auto* option = new QRadioButton(resultCaptions[i], Frame4);
        option->setObjectName(QStringLiteral("optResults(%1)").arg(i));
        // Qt emits clicked for the user's click and not for setChecked, so code that sets an
        // option has to run the handler itself, as selectResult does.
        connect(option, &QRadioButton::clicked, this, [this, i] { optResults_Click(i); });
        results->addWidget(option);
        optResults << option;
    }

    Frame5 = new QGroupBox(QStringLiteral("Disposition"), page);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto* dispositions = new QGridLayout(Frame5);
    // Index is again the stored code less one: "2" is Transferred at 1 and "5" is DAMA/HAMA at 4.
    // The Disposition enum of the entry code follows the same order.
    const QStringList dispositionCaptions{QStringLiteral("Discharged"), QStringLiteral("Transferred"),
                                          QStringLiteral("Absconded"),  QStringLiteral("Autopsied"),
                                          QStringLiteral("DAMA/HAMA"),  QStringLiteral("HPR")};
    // Makes a flat picture button that starts hidden; the disposition handlers show it when the
    // chosen disposition takes a reason.
    const auto pictureButton = [](QWidget* parent, const char* name, const QString& tip) {
        auto* button = new QToolButton(parent);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView));
        button->setToolTip(tip);
        button->setAutoRaise(true);
        button->hide();
        return button;
    };
    pctTransferred = pictureButton(Frame5, "pctTransferred", QStringLiteral("Reason for Transfer"));
    pctHama = pictureButton(Frame5, "pctHama", QStringLiteral("Reason for DAMA/HAMA"));
    for (int i = 0; i < dispositionCaptions.size(); ++i) {
        auto* option = new QRadioButton(dispositionCaptions[i], Frame5);
        option->setObjectName(QStringLiteral("optDisposition(%1)").arg(i));
        connect(option, &QRadioButton::clicked, this, [this, i] { optDisposition_Click(i); });
        dispositions->addWidget(option, i, 0);
        optDisposition << option;
    }
    // Rows 1 and 4 put each picture beside its own option, Transferred and DAMA/HAMA, since option
    // i sits in row i.
    dispositions->addWidget(pctTransferred, 1, 1);
    dispositions->addWidget(pctHama, 4, 1);
    connect(pctTransferred, &QToolButton::clicked, this, &frmDischargeComm::pctTransferred_Click);
    connect(pctHama, &QToolButton::clicked, this, &frmDischargeComm::pctHama_Click);

    frmNewDisposition = new QGroupBox(page);
    frmNewDisposition->setObjectName(QStringLiteral("frmNewDisposition"));
    cboDisposition = new QComboBox(frmNewDisposition);
    cboDisposition->setObjectName(QStringLiteral("cboDisposition"));
    cboResult = new QComboBox(frmNewDisposition);
    cboResult->setObjectName(QStringLiteral("cboResult"));
    for (QComboBox* list : {cboDisposition, cboResult}) list->setMinimumWidth(ui::twipsToPixels(2800));
    pctNewReason = pictureButton(frmNewDisposition, "pctNewReason", QStringLiteral("Reason"));
    auto* lists = new QGridLayout(frmNewDisposition);
    lists->addWidget(new QLabel(QStringLiteral("Result:"), frmNewDisposition), 0, 0);
    lists->addWidget(cboResult, 0, 1);
    lists->addWidget(new QLabel(QStringLiteral("Disposition:"), frmNewDisposition), 1, 0);
    lists->addWidget(cboDisposition, 1, 1);
    lists->addWidget(pctNewReason, 1, 2);
    frmNewDisposition->hide();
    // activated is emitted for the user's choice and not for setCurrentIndex, so readRow can fill
    // the list without running this handler and wiping the reason.
    connect(cboDisposition, qOverload<int>(&QComboBox::activated), this,
            &frmDischargeComm::cboDisposition_Click);
    connect(pctNewReason, &QToolButton::clicked, this, &frmDischargeComm::pctNewReason_Click);

    frReason = new QGroupBox(QStringLiteral("Reason for"), page);
    frReason->setObjectName(QStringLiteral("frReason"));
    txtReason = new QPlainTextEdit(frReason);
    txtReason->setObjectName(QStringLiteral("txtReason"));
    txtReason->setTabChangesFocus(true);
    lblTransferTo = new QLabel(QStringLiteral("Transferred to:"), frReason);
    lblTransferTo->setObjectName(QStringLiteral("lblTransferTo"));
    txtTransferTo = new QLineEdit(frReason);
    txtTransferTo->setObjectName(QStringLiteral("txtTransferTo"));
    // Wide enough for a hospital's full name as the search writes it in.
    txtTransferTo->setMinimumWidth(ui::twipsToPixels(kTransferToWidth));
    ui::upperCaseKeys(txtTransferTo);
    ui::limitLength(txtTransferTo, discharge::kReferredToLength);
    cmdSearchHosp = new QToolButton(frReason);
    cmdSearchHosp->setObjectName(QStringLiteral("cmdSearchHosp"));
    cmdSearchHosp->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdCloseHama = new QPushButton(QStringLiteral("OK"), frReason);
    cmdCloseHama->setObjectName(QStringLiteral("cmdCloseHama"));
    auto* reason = new QGridLayout(frReason);
    reason->addWidget(new QLabel(QStringLiteral("Descriptive reason:"), frReason), 0, 0, 1, 3);
    reason->addWidget(txtReason, 1, 0, 1, 3);
    reason->addWidget(lblTransferTo, 2, 0);
    reason->addWidget(txtTransferTo, 2, 1);
    reason->addWidget(cmdSearchHosp, 2, 2);
    reason->addWidget(cmdCloseHama, 3, 2);
    reason->setColumnStretch(1, 1);
    frReason->hide();
    connect(cmdSearchHosp, &QToolButton::clicked, this, &frmDischargeComm::cmdSearchHosp_Click);
    connect(cmdCloseHama, &QPushButton::clicked, this, &frmDischargeComm::cmdCloseHama_Click);

    auto* grid = new QGridLayout(page);
    grid->addWidget(Frame2, 0, 0);
    grid->addWidget(fraFinaldiagnosis, 0, 1, 1, 2);
    grid->addWidget(Frame4, 1, 0);
    grid->addWidget(Frame5, 1, 1);
    // Spans the cells of both Frame4 and Frame5. The lists and the options would be drawn over
    // each other if shown together, so resetWindow shows one form and hides the other.
    grid->addWidget(frmNewDisposition, 1, 0, 1, 2);
    grid->addWidget(frReason, 1, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(0, 1);
}

// ---- the reset and the list ----------------------------------------------

void frmDischargeComm::Form_Load() {
    // The list and its settings are read, nothing written: a lock held
    // elsewhere only keeps them from being read now.
    const db::AtStage reading(db::ActionStage::Reading);
    Trapped([this] { resetWindow(); });
    discharge::focusTheList(*mshFlexDcrList);
}

// Puts the window back to no patient chosen. The patient and the options go before the list is
// queried, so a failed query leaves the old lines but no loaded patient. The diagnosis and reason
// texts are not touched here; readRow clears them before it fills in the next row.
void frmDischargeComm::resetWindow() {
    Load_HospitalSettings();
    forgetPatient();
    discharge::showListTab(*tabDcr);
    // The entry tab stays closed until readRow has loaded a row and IsAllowNurseToDischarge
    // permits it.
    tabDcr->setTabEnabled(1, false);
    clearOptions();
    cboDisposition->setCurrentIndex(-1);
    cboResult->setCurrentIndex(-1);
    // No patient is loaded now, so nothing of a row that failed remains.
    setSaveAvailable(true);
    Load_DischargeList();
    AllowPHICOverride = false;
    // Where the station only records the result, no discharge moment is asked for: its label and
    // picker are hidden, and the caption, tab and frame are renamed to match.
    const bool saveOnly = saveOnlyMode();
    for (QWidget* discharge : {static_cast<QWidget*>(lblDischargeDate), static_cast<QWidget*>(dtpDCR[0])})
        discharge->setVisible(!saveOnly);
    lblExit[1]->setText(saveOnly ? QStringLiteral("Save") : QStringLiteral("Discharge"));
    tabDcr->setTabText(
        1, saveOnly ? QStringLiteral("Discharge Information") : QStringLiteral("Discharge Patient"));
    Frame2->setTitle(saveOnly ? QStringLiteral("Admission Information")
                              : QStringLiteral("Discharge Information"));
    // One setting picks between the lists and the options, and the three frames below follow it in
    // opposite senses because they share the same grid cells.
    listMode_ = Check_ShowNewResult();
    Frame4->setVisible(!listMode_);
    Frame5->setVisible(!listMode_);
    frmNewDisposition->setVisible(listMode_);
    if (listMode_) {
        for (const auto& [list, sql, column] :
             {std::tuple{cboDisposition, DischargeListQueries::dispositionNames(),
                         QStringLiteral("Disposition")},
              std::tuple{cboResult, DischargeListQueries::resultNames(), QStringLiteral("Result")}}) {
            // The names are read before the list is cleared, so a failed query leaves its items in
            // place.
            const QStringList names = discharge::AllValues(Database(), sql, column);
            if (names.isEmpty()) continue;  // a list with nothing to offer keeps its items
            list->clear();
            list->addItems(names);
            // Qt selects the first item when items are added to an empty list; -1 takes that
            // choice back, so a result or disposition is there because somebody chose it.
            list->setCurrentIndex(-1);
        }
    }
}

bool frmDischargeComm::saveOnlyMode() const {
    return NurseResultDispositionOnly;
}

// Fills the grid from the station's patients. The query runs before anything is cleared, and the
// grid ends either enabled with formatted lines or disabled with one blank line.
void frmDischargeComm::Load_DischargeList() {
    ui::FlexGrid& grid = *mshFlexDcrList;
    // Read first: a list that cannot be read keeps the lines it showed.
    db::Recordset patients = Database().execute(DischargeListQueries::patientsForDischarge(CurrentStationID));
    // The lines listed afresh: none is chosen until the nurse picks one.
    choice_->forget();
    grid.Clear();
    grid.setRows(2);
    grid.setCols(kColumns);
    // Drawing is held back until the lines are bound and their dates rewritten, so the half-built
    // grid is not seen.
    grid.setRedraw(false);
    for (int col = 0; col < kColumns; ++col) grid.setColWidth(col, kColumnWidths[col]);
    // A recordset that is at its beginning and its end at once has no rows.
    const bool empty = patients.bof() && patients.eof();
    if (!empty) grid.bindRecordset(patients);
    patients.close();
    // Count and widths are set once more after the bind, so the column indexes and the hidden
    // columns hold whichever way the grid was filled.
    grid.setCols(kColumns);
    for (int col = 0; col < kColumns; ++col) grid.setColWidth(col, kColumnWidths[col]);
    if (empty) {
        // Two rows are the heading and one blank line. Disabling the grid is what marks the list
        // as empty: mshFlexDcrList_DblClick loads nothing from a disabled grid.
        grid.setRows(2);
        grid.setEnabled(false);
    } else {
        // Row 0 is the heading. Columns 4, 5, 6 and 9 hold dates; 6 is the hidden admission moment
        // that readRow parses later, so it is rewritten with the visible ones.
        for (int row = 1; row < grid.Rows(); ++row)
            for (int col : {4, 5, 6, 9}) {
                // A blank date stays blank and is not sent through the formatter; readRow tests
                // for a blank admission.
                const QString text = grid.TextMatrix(row, col).trimmed();
                if (!text.isEmpty()) grid.setTextMatrix(row, col, ui::Format(text, kStationDateTime));
            }
        grid.setEnabled(true);
    }
    grid.setRedraw(true);
}

// Reached by the double-click and by the keyboard handling attached in the constructor. The checks
// for an empty list and for the heading, row 0, are made here; loadRow makes none, so other
// callers must pass a row from 1 up.
void frmDischargeComm::mshFlexDcrList_DblClick() {
    Trapped([this] {
        if (!mshFlexDcrList->isEnabled() || mshFlexDcrList->Row() < 1) return;
        loadRow(mshFlexDcrList->Row());
    });
}

void frmDischargeComm::loadRow(int row) {
    // The patient's discharge data is read, nothing written: a lock held
    // elsewhere only keeps it from being read now.
    const db::AtStage reading(db::ActionStage::Reading);
    // Off before the first read and on again only after readRow has returned, so the save cannot
    // be pressed on a row that is partly read.
    setSaveAvailable(false);
    try {
        readRow(row);
    } catch (...) {
        // Clears what was read so far but leaves the save off; a later row that loads whole, or
        // resetWindow, turns it on again. The error is then passed on to the caller.
        dropPartialLoad();
        throw;
    }
    setSaveAvailable(true);
}

// Clears the key, the copied columns and the heading, but not the entry fields, which clearEntry
// handles. DcrIdNum is empty afterwards, so code that still needs the key must use it first.
void frmDischargeComm::forgetPatient() {
    DcrDiagnosis.clear();
    DcrIdNum.clear();
    txtADMDate->clear();
    txtADMTime->clear();
    DcrRoom.clear();
    DcrDoctorCode.clear();
    imgPatient->hide();
    lblPatient->hide();
    lblPatient->clear();
}

// The codes, reasons and diagnosis on the window may be the patient loaded
// before; the save would store them under the next admission.
void frmDischargeComm::clearEntry() {
    txtFinalDiagnosis->clear();
    clearOptions();
    cboDisposition->setCurrentIndex(-1);
    cboResult->setCurrentIndex(-1);
    txtReason->clear();
    txtTransferTo->clear();
    // The reason frame and its three picture buttons belong to the disposition just cleared; the
    // handlers show them again for the next one that takes a reason.
    for (QWidget* reason : {static_cast<QWidget*>(frReason), static_cast<QWidget*>(pctTransferred),
                            static_cast<QWidget*>(pctHama), static_cast<QWidget*>(pctNewReason)})
        reason->hide();
}

// Half a row is worse than none.
void frmDischargeComm::dropPartialLoad() {
    forgetEntry();
    // readRow sets this flag early. Left on after a failure, it would make the nurse's next choice
    // count as part of a load: the old text would stay and the reason frame would not open.
    LoadingDisposition = false;
}

// Neither the patient nor what was entered for her stays on the window.
void frmDischargeComm::forgetEntry() {
    forgetPatient();
    clearEntry();
    discharge::showListTab(*tabDcr);
    tabDcr->setTabEnabled(1, false);
}

// Her line goes with her: until the list is read again it would offer her
// once more, discharged or saved as she is.
void frmDischargeComm::forgetSavedPatient() {
    ui::FlexGrid& grid = *mshFlexDcrList;
    choice_->forget();
    // Goes from the last line up, because removing a line moves those below it up by one and a
    // downward loop would skip the next. Every line with the same key is dealt with, not just the
    // first.
    for (int row = grid.Rows() - 1; row >= 1; --row) {
        if (grid.TextMatrix(row, kIdNum).trimmed() != DcrIdNum) continue;
        // Two rows are the heading and one line, and that line is blanked, not removed. With
        // Rows() at 3 and both lines matching, row 2 is removed, Rows() becomes 2, and row 1 is
        // blanked.
        if (grid.Rows() > 2) {
            grid.RemoveItem(row);
            continue;
        }
        // The last line: the list is left as an empty one is.
        for (int col = 0; col < grid.Cols(); ++col) grid.setTextMatrix(row, col, QString());
        grid.setEnabled(false);
    }
    // Must come last: it empties DcrIdNum, which the loop above compares with each line.
    forgetEntry();
}

// The flag, the caption and the picture behind it change together, so what can be clicked agrees
// with saveAvailable_.
void frmDischargeComm::setSaveAvailable(bool available) {
    saveAvailable_ = available;
    lblExit[1]->setEnabled(available);
    imgOption[1]->setEnabled(available);
}

// Fills the entry tab from one grid line and the stored codes. Any error goes up to loadRow, which
// drops the partial result, so this must be called through loadRow.
void frmDischargeComm::readRow(int row) {
    const ui::FlexGrid& grid = *mshFlexDcrList;
    Get_ServerDate();
    forgetPatient();
    // A code the admission has not stored selects no option, whatever the
    // row before had chosen.
    clearEntry();
    // From here the handlers treat a chosen option as loaded, not picked: chooseDisposition keeps
    // the reason text it finds and leaves the reason frame closed.
    LoadingDisposition = true;

    const QString admitted = grid.TextMatrix(row, kAdmitted);
    txtADMDate->setText(ui::Format(admitted, QStringLiteral("MM/DD/YYYY")));
    txtADMTime->setText(ui::Format(admitted, QStringLiteral("hh:mm:ss AM/PM")));
    // The picker is limited by the server's clock, not the workstation's. Going through text of
    // whole seconds drops any fraction.
    const QDateTime server = ui::CDate(ui::Format(ServerDate, kStationDateTime));
    // Without an admission moment the earliest value is the server's own, which leaves the picker
    // a single moment.
    const QDateTime earliest =
        admitted.trimmed().isEmpty() ? server : ui::CDate(ui::Format(admitted, kStationDateTime));
    // The range goes before the value, since Qt holds a value within the range in force, which may
    // still be the previous patient's. Admitted at 08:00 with the server at 10:30 the same day,
    // the picker takes 08:00 to 10:30 and starts at 10:30.
    dtpDCR[0]->setDateTimeRange(earliest, server);
    dtpDCR[0]->setDateTime(server);
    dtpDCR[1]->setDateTime(server);

    // Set before the lookups below and before selectDisposition, which reads the stored reason
    // with this key.
    DcrIdNum = grid.TextMatrix(row, kIdNum).trimmed();
    DcrRoom = grid.TextMatrix(row, kRoom).trimmed();
    DcrDoctorCode = grid.TextMatrix(row, kDoctor).trimmed();
    imgPatient->show();
    lblPatient->show();
    lblPatient->setText(grid.TextMatrix(row, kName).trimmed());

    const QString result = Get_ResultID(DcrIdNum);
    const QString disposition = Get_DispositionID(DcrIdNum);
    // The lists hold names, so each stored code is turned into its name first. findText gives -1
    // for a name not in the list, and that leaves the list with nothing chosen.
    if (Check_ShowNewResult()) {
        cboDisposition->setCurrentIndex(cboDisposition->findText(Get_DispositionName(disposition)));
        cboResult->setCurrentIndex(cboResult->findText(Get_ResultName(result)));
    }
    // Position in the list is the option's index: "4" gives 3, Died. An empty or unknown code
    // gives -1 and selects nothing.
    const int resultIndex = QStringList{"1", "2", "3", "4", "5"}.indexOf(result.trimmed());
    // The result goes before the disposition, which has the last word. With result "4" and
    // disposition "2", Died is selected and then cleared again by Transferred.
    if (resultIndex >= 0) selectResult(resultIndex);
    const int dispositionIndex = QStringList{"1", "2", "3", "4", "5", "6"}.indexOf(disposition.trimmed());
    // Index 1 is code "2", Transferred, and index 4 is code "5", DAMA/HAMA: the two with a stored
    // reason. Only the transfer has a destination as well.
    if (dispositionIndex == 1) {
        txtReason->setPlainText(Get_ReasonReferredTo(DcrIdNum));
        txtTransferTo->setText(Get_TransferredTo(DcrIdNum));
    } else if (dispositionIndex == 4) {
        txtReason->setPlainText(Get_HAMAReason(DcrIdNum));
    }
    if (dispositionIndex >= 0) selectDisposition(dispositionIndex);

    // With no search object, or an admission that does not validate, DcrDiagnosis and the box stay
    // empty as cleared above.
    if (PatientSearch && PatientSearch->ValidateAdmission(DcrIdNum)) {
        PatientSearch->Admission.Refresh();
        DcrDiagnosis = PatientSearch->Admission.History.FinalDiagnosis;
        txtFinalDiagnosis->setPlainText(DcrDiagnosis);
    }
    // Without this permission the row is still read and the name shown in the heading, but the
    // entry tab remains closed.
    if (IsAllowNurseToDischarge) {
        tabDcr->setTabEnabled(1, true);
        tabDcr->setCurrentIndex(1);
    }
    // The loading is over even when it chose no disposition: the nurse's
    // first choice is the nurse's, and opens the reason frame.
    LoadingDisposition = false;
}

// Returning to the list is a full reset: the loaded patient is dropped and the list is queried
// again.
void frmDischargeComm::tabDcr_Click() {
    if (tabDcr->currentIndex() == 0) Form_Load();
}

// Index 0 closes without saving; the other caption runs the save.
void frmDischargeComm::lblExit_Click(int index) {
    if (index == 0)
        ui::Unload(this);
    else
        Trapped([this] { save(); });
}

// Frames the picture under the mouse and clears the rest. An index of -1 matches no picture and so
// clears them all, which is how eventFilter uses it.
void frmDischargeComm::lblExit_MouseMove(int index) {
    for (int i = 0; i < imgOption.size(); ++i)
        imgOption[i]->setFrameShape(i == index ? QFrame::Panel : QFrame::NoFrame);
}

void frmDischargeComm::imgLegend_Click() {
    ui::Unload(this);
}

// The base class's reject is not called, so Escape unloads the form by the same route as the Close
// caption.
void frmDischargeComm::reject() {
    lblExit_Click(0);
}

// Installed on the application, this sees the events of every window, so each branch first makes
// sure that the event is this form's.
bool frmDischargeComm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // Qt also delivers key presses to the native window object, which is no widget; the cast
        // gives null for it and the key is passed over.
        auto* widget = qobject_cast<QWidget*>(watched);
        // The last test leaves out dialogs opened from this form: they can be its children but are
        // windows of their own.
        if (widget && (widget == this || isAncestorOf(widget)) && widget->window() == this) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Enter in the destination box starts the hospital search. The event is consumed, so
            // the same press does not also reach the box or a default button.
            if (watched == txtTransferTo && ui::isEnterKey(key->key())) {
                Form_KeyDown(key->key(), key->modifiers());
                txtTransferTo_KeyDown(13);
                return true;
            }
            Form_KeyDown(key->key(), key->modifiers());
            // F2 ends here; other keys go on to the widget after Form_KeyDown has seen them.
            if (key->key() == Qt::Key_F2) return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease && watched == imgLegend1) {
        // A label has no click signal, so releasing the mouse on the exit picture is caught here.
        imgLegend_Click();
        return true;
    } else if (event->type() == QEvent::MouseMove && watched == tabDcr) {
        // The mouse is over the tabs and no longer on a caption. The event is not consumed.
        lblExit_MouseMove(-1);
    }
    return ui::DialogForm::eventFilter(watched, event);
}
