/*
 * Runs a two-tab window: tab 0 lists patients, tab 1 edits the sheet of one of them. Loading
 * resets the entry and fills the list; a double-click leads to openRow, which reads the stored
 * sheet and turns on tab 1. Save & Print checks the texts, asks for a validated user, saves,
 * prints and reloads the list. patientName_, stored_ and transNum_ describe the open patient and
 * must change together with the boxes, which is why every reset and every opening passes through
 * clearEntry.
 */
#include "discharge/frm_dcr_instruction_medication_sheet.h"
#include "discharge/discharge_list_rules.h"
#include "discharge/discharge_widgets.h"

#include "platform/db/atomically.h"
#include "platform/db/connection.h"
#include "platform/db/lock_wait.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/caption_buttons.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/keyed_list.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"
#include "shared/slip_printing.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using discharge::DcrInstructionsQueries;

namespace {

using discharge::pictureLabel;

constexpr int kColumns = 9;
// Widths in twips. A width of 0 keeps columns 0, 6, 7 and 8 out of sight while their cells can
// still be read: openRow takes the admission time from column 6.
constexpr int kColumnWidths[kColumns] = {0, 1000, 1000, 3000, 2150, 2150, 0, 0, 0};
// Grid positions that follow the column order of DcrInstructionsQueries::patientList(), whose
// result is bound straight into the grid; a change of order there has to be matched here and in
// kColumnWidths.
enum Column { kIdNum = 1, kName = 3, kDischarged = 4, kAdmitted = 6 };

// VB colours, with red in the lowest byte: 0x40C0 is red 0xC0, green 0x40 and blue 0, and 0x8000
// is a plain dark green.
constexpr quint32 kOddRow = 0xFFFFFF;
constexpr quint32 kEvenRow = 0xFEE2C5;
constexpr quint32 kForDischarge = 0x8000;
constexpr quint32 kDischargedToday = 0x40C0;

const QString kStationDateTime = QStringLiteral("MM/dd/yyyy hh:mm:ss AM/PM");
const QString kMessage = QStringLiteral("Message");

db::Connection& Database() {
    // Asked for on each call and not kept, so CurrentUser must be set before the window loads.
    return CurrentUser->sqlConnection();
}

QLineEdit* lockedBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    return box;
}

QPlainTextEdit* textArea(QWidget* parent, const char* name) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Tab moves on to the next box and does not type a tab character into the text.
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

QLabel* legendBar(QWidget* parent, quint32 colour) {
    auto* bar = new QLabel(parent);
    bar->setFixedSize(30, 10);
    // Without this the label would not paint the Window colour set below, and the bar would stay
    // invisible.
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, ui::vbColor(colour));
    bar->setPalette(palette);
    return bar;
}

}  // namespace

frmDCRInstructionMedicationSheet::frmDCRInstructionMedicationSheet(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmDCRInstructionMedicationSheet"));
    setWindowTitle(QString());
    // CustomizeWindowHint with no title or close hint leaves the window without a close button, so
    // the ways out are the picture at the top right, the Exit button and Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);

    lblTitle = new QLabel(QStringLiteral("Discharge Instructions & Medications Sheet"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont title = lblTitle->font();
    title.setBold(true);
    title.setPointSize(title.pointSize() + 4);
    lblTitle->setFont(title);
    imgPatient = pictureLabel(this, QStyle::SP_FileDialogInfoView, QStringLiteral("imgPatient"), 20);
    lblPatient = new QLabel(this);
    lblPatient->setObjectName(QStringLiteral("lblPatient"));
    QFont bold = lblPatient->font();
    bold.setBold(true);
    lblPatient->setFont(bold);
    imgLegend1 = pictureLabel(this, QStyle::SP_DialogCloseButton, QStringLiteral("imgLegend1"));
    imgLegend1->setToolTip(QStringLiteral("Exit"));
    imgLegend1->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the window watches the picture's events and eventFilter
    // turns a mouse release into imgLegend_Click.
    imgLegend1->installEventFilter(this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(lblTitle);
    heading->addSpacing(20);
    heading->addWidget(imgPatient);
    heading->addWidget(lblPatient, 1);
    heading->addWidget(imgLegend1);

    tabDcr = new QTabWidget(this);
    tabDcr->setObjectName(QStringLiteral("tabDcr"));
    auto* listPage = new QWidget(tabDcr);
    mshFlexDcrList = new ui::FlexGrid(listPage);
    mshFlexDcrList->setObjectName(QStringLiteral("mshFlexDcrList"));
    mshFlexDcrList->setSelectionByRow(true);
    // The sum repeats the visible entries of kColumnWidths by hand; a width changed there has to
    // be changed here as well, or the columns no longer fit the smallest grid.
    mshFlexDcrList->setMinimumSize(ui::twipsToPixels(1000 + 1000 + 3000 + 2150 + 2150) + 40,
                                   ui::twipsToPixels(4500));
    connect(mshFlexDcrList, &ui::FlexGrid::DblClick, this,
            &frmDCRInstructionMedicationSheet::mshFlexDcrList_DblClick);
    connect(mshFlexDcrList, &ui::FlexGrid::EnterCell, this,
            &frmDCRInstructionMedicationSheet::mshFlexDcrList_EnterCell);
    // The list's own way of opening a line ends in the same handler as a double-click, so the
    // checks on an empty or disabled list hold for both. choice_ only points at what attach
    // returns, and this window does not delete it.
    choice_ = &ui::KeyedList::attach(*mshFlexDcrList, ui::ChosenLine::cellsFrom(1), {},
                                     [this] { mshFlexDcrList_DblClick(); });
    cmdRefreshList = new QToolButton(listPage);
    cmdRefreshList->setObjectName(QStringLiteral("cmdRefreshList"));
    cmdRefreshList->setIcon(QApplication::style()->standardIcon(QStyle::SP_BrowserReload));
    cmdRefreshList->setToolTip(QStringLiteral("Refresh List"));
    connect(cmdRefreshList, &QToolButton::clicked, this,
            &frmDCRInstructionMedicationSheet::cmdRefreshList_Click);
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("LEGEND:"), listPage));
    legend->addWidget(legendBar(listPage, kForDischarge));
    legend->addWidget(new QLabel(QStringLiteral("For Discharge"), listPage));
    legend->addSpacing(12);
    legend->addWidget(legendBar(listPage, kDischargedToday));
    legend->addWidget(new QLabel(QStringLiteral("Discharged Patient(s)"), listPage));
    legend->addStretch(1);
    legend->addWidget(cmdRefreshList);
    legend->addWidget(new QLabel(QStringLiteral("Refresh List"), listPage));
    auto* listLayout = new QVBoxLayout(listPage);
    listLayout->addWidget(mshFlexDcrList, 1);
    listLayout->addLayout(legend);
    tabDcr->addTab(listPage, QStringLiteral("List of Patient for Discharge or Discharge Today"));
    // The doubled ampersand shows as a single one; alone it would mark a shortcut letter in the
    // tab's caption.
    tabDcr->addTab(buildEntry(), QStringLiteral("Discharge Instructions && Medications Sheet Entry"));
    // Connected only after both tabs are in place. Adding the first tab makes it current and emits
    // currentChanged with index 0, which would run Form_Initialize while the entry boxes do not
    // exist yet.
    discharge::onBackToListTab(*tabDcr, [this] { tabDcr_Click(); });

    // The order of the captions sets the indexes lblExit_Click acts on: 0 leaves, 1 saves and
    // prints.
    auto* buttons = new ui::CaptionButtons(this, {QStringLiteral("Exit"), QStringLiteral("Save & Print")});
    imgOption = buttons->pictures();
    lblExit = buttons->captions();
    connect(buttons, &ui::CaptionButtons::clicked, this, &frmDCRInstructionMedicationSheet::lblExit_Click);
    connect(buttons, &ui::CaptionButtons::hovered, this,
            &frmDCRInstructionMedicationSheet::lblExit_MouseMove);
    QHBoxLayout* options = discharge::closeAndSaveRow(*buttons, 90);
    discharge::tabInScreenOrder(lblExit);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(tabDcr, 1);
    layout->addLayout(options);
    ui::dropApostropheKeys(this);
    ui::freeTextBoxes(this);
}

// Creates the boxes of tab 1 and hands back the page for the constructor to add. clearEntry,
// openRow and saveAndPrint use these pointers unchecked, so this must run before any of them.
QWidget* frmDCRInstructionMedicationSheet::buildEntry() {
    auto* page = new QWidget(tabDcr);
    auto* patient = new QGroupBox(QStringLiteral("Patient Information"), page);
    txtIDnum = lockedBox(patient, "txtIDnum");
    txtSex = lockedBox(patient, "txtSex");
    txtAge = lockedBox(patient, "txtAge");
    txtCS = lockedBox(patient, "txtCS");
    txtADMDate = lockedBox(patient, "txtADMDate");
    txtADMTime = lockedBox(patient, "txtADMTime");
    txtDcrDate = lockedBox(patient, "txtDcrDate");
    txtDcrTime = lockedBox(patient, "txtDcrTime");
    txtDoctors = lockedBox(patient, "txtDoctors");
    txtFinalDiagnosis = textArea(patient, "txtFinalDiagnosis");
    txtFinalDiagnosis->setReadOnly(true);
    txtFinalDiagnosis->setMaximumHeight(ui::twipsToPixels(900));
    auto* info = new QGridLayout(patient);
    // A caption takes column c and its box starts at c + 1. With a span of 7 from column 0 the box
    // covers columns 1 to 7, the full width of the four caption-and-box pairs in the rows above.
    const auto row = [&](int r, int c, const QString& caption, QWidget* box, int span = 1) {
        info->addWidget(new QLabel(caption, patient), r, c);
        info->addWidget(box, r, c + 1, 1, span);
    };
    row(0, 0, QStringLiteral("Admission No."), txtIDnum);
    row(0, 2, QStringLiteral("Sex"), txtSex);
    row(0, 4, QStringLiteral("Age"), txtAge);
    row(0, 6, QStringLiteral("Civil Status"), txtCS);
    row(1, 0, QStringLiteral("Admission Date"), txtADMDate);
    row(1, 2, QStringLiteral("Admission Time"), txtADMTime);
    row(1, 4, QStringLiteral("Discharge Date"), txtDcrDate);
    row(1, 6, QStringLiteral("Discharge Time"), txtDcrTime);
    row(2, 0, QStringLiteral("Attending Physician(s)"), txtDoctors, 7);
    row(3, 0, QStringLiteral("Final Diagnosis"), txtFinalDiagnosis, 7);

    // The frames' captions are spelled as the station's forms have them.
    auto* instructions = new QGroupBox(QStringLiteral("Dicharge Instructions"), page);
    txtDCRInstructions = textArea(instructions, "txtDCRInstructions");
    (new QVBoxLayout(instructions))->addWidget(txtDCRInstructions);
    auto* medications = new QGroupBox(QStringLiteral("Dicharge Medications"), page);
    txtDCRMedications = textArea(medications, "txtDCRMedications");
    (new QVBoxLayout(medications))->addWidget(txtDCRMedications);
    txtCheckUp = new QLineEdit(page);
    txtCheckUp->setObjectName(QStringLiteral("txtCheckUp"));
    txtCheckInOn = new QLineEdit(page);
    txtCheckInOn->setObjectName(QStringLiteral("txtCheckInOn"));
    ui::limitLength(txtCheckUp, discharge::kCheckUpLength);
    ui::limitLength(txtCheckInOn, discharge::kCheckUpLength);
    for (QPlainTextEdit* box : {txtDCRInstructions, txtDCRMedications})
        ui::limitLength(box, discharge::kInstructionsLength);
    auto* followUp = new QHBoxLayout;
    followUp->addWidget(new QLabel(QStringLiteral("Follow-up/Check-up With"), page));
    followUp->addWidget(txtCheckUp, 2);
    followUp->addWidget(new QLabel(QStringLiteral("On/In"), page));
    followUp->addWidget(txtCheckInOn, 1);

    auto* texts = new QHBoxLayout;
    texts->addWidget(instructions);
    texts->addWidget(medications);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(patient);
    layout->addLayout(texts, 1);
    layout->addLayout(followUp);
    return page;
}

void frmDCRInstructionMedicationSheet::Form_Load() {
    // The list is read, nothing written: a lock held elsewhere only keeps it
    // from being read now.
    const db::AtStage reading(db::ActionStage::Reading);
    Trapped([this] { loadWindow(); });
    discharge::focusTheList(*mshFlexDcrList);
}

// The reset comes first, so a list that cannot be read still leaves no sheet open. Errors are left
// to the callers: Form_Load runs this inside Trapped, and saveAndPrint runs it after the save,
// where a failure must be told differently.
void frmDCRInstructionMedicationSheet::loadWindow() {
    Form_Initialize();
    Load_DischargeInstructionList();
}

// stored_ and transNum_ are emptied along with the boxes: left over, they would make the next save
// compare with another patient's texts and pass on another sheet's number.
void frmDCRInstructionMedicationSheet::clearEntry() {
    patientName_.clear();
    stored_ = {};
    transNum_ = 0;
    // The follow-up boxes and the diagnosis go with the rest, so an empty
    // record never shows the previous patient's.
    for (QLineEdit* box : {txtADMDate, txtADMTime, txtDcrDate, txtDcrTime, txtAge, txtSex, txtCS, txtDoctors,
                           txtCheckUp, txtCheckInOn})
        box->clear();
    for (QPlainTextEdit* box : {txtDCRInstructions, txtDCRMedications, txtFinalDiagnosis}) box->clear();
}

void frmDCRInstructionMedicationSheet::Form_Initialize() {
    clearEntry();
    // Tab 0 is selected before tab 1 is switched off. Disabling the current tab makes Qt move to
    // another by itself, and that unblocked change would call tabDcr_Click and start this reset
    // again.
    discharge::showListTab(*tabDcr);
    tabDcr->setTabEnabled(1, false);
    imgPatient->hide();
    lblPatient->hide();
    lblPatient->clear();
}

void frmDCRInstructionMedicationSheet::Load_DischargeInstructionList() {
    ui::FlexGrid& grid = *mshFlexDcrList;
    // Read first: a list that cannot be read keeps the lines it showed, painted.
    db::Recordset patients = Database().execute(DcrInstructionsQueries::patientList());
    // The lines listed afresh: none is chosen until the nurse picks one.
    choice_->forget();
    grid.Clear();
    // One heading row and one blank line, which is what remains on show when no patient is found.
    grid.setRows(2);
    grid.setCols(kColumns);
    grid.setRedraw(false);
    // Both ends at once is how a recordset without rows shows itself.
    const bool empty = patients.bof() && patients.eof();
    if (!empty) grid.bindRecordset(patients);
    patients.close();
    // Set again after the binding, so the widths below find columns 0 to 8 whatever number of
    // columns the recordset has.
    grid.setCols(kColumns);
    for (int col = 0; col < kColumns; ++col) grid.setColWidth(col, kColumnWidths[col]);
    if (empty) {
        grid.setRows(2);
        // The blank line is no patient: with the grid disabled, focusTheList leaves the focus
        // elsewhere and mshFlexDcrList_DblClick returns early.
        grid.setEnabled(false);
    } else {
        for (int r = 1; r < grid.Rows(); ++r)
            for (int c : {4, 5, 6}) {
                const QString text = grid.TextMatrix(r, c).trimmed();
                // An empty date stays empty, because an empty discharge cell is what marks a
                // patient as still for discharge in the colouring below.
                grid.setTextMatrix(r, c, text.isEmpty() ? QString() : ui::Format(text, kStationDateTime));
            }
        grid.setEnabled(true);
        for (int r = 1; r < grid.Rows(); ++r) {
            const QColor back = ui::vbColor(r % 2 == 1 ? kOddRow : kEvenRow);
            // The text colour carries the patient's state: in row 2, a discharge time gives
            // kDischargedToday on the even shade, and a blank cell gives kForDischarge.
            // mshFlexDcrList_EnterCell reads the colour back from column 1, so that column has to
            // be painted too.
            const QColor text = ui::vbColor(
                grid.TextMatrix(r, kDischarged).trimmed().isEmpty() ? kForDischarge : kDischargedToday);
            for (int c = 1; c < grid.Cols(); ++c) {
                grid.setCellBackColor(r, c, back);
                grid.setCellForeColor(r, c, text);
            }
        }
    }
    grid.setRedraw(true);
}

// Selected lines take their text colour from the palette, one for the whole grid, so it is set to
// the entered line's own colour each time; otherwise the selection would hide whether the patient
// is for discharge or discharged.
void frmDCRInstructionMedicationSheet::mshFlexDcrList_EnterCell() {
    ui::FlexGrid& grid = *mshFlexDcrList;
    if (grid.Row() < 1) return;
    const QColor text = grid.CellForeColor(grid.Row(), 1);
    // A line not painted yet, or the blank line of an empty list, has neither state colour and
    // leaves the palette as it is.
    if (text != ui::vbColor(kForDischarge) && text != ui::vbColor(kDischargedToday)) return;
    QPalette palette = grid.palette();
    palette.setColor(QPalette::HighlightedText, text);
    grid.setPalette(palette);
}

void frmDCRInstructionMedicationSheet::cmdRefreshList_Click() {
    // Refreshing is a full load: the entry is cleared and tab 1 switched off before the list is
    // read again.
    Form_Load();
}

void frmDCRInstructionMedicationSheet::mshFlexDcrList_DblClick() {
    // The patient's sheet is read, nothing written.
    const db::AtStage reading(db::ActionStage::Reading);
    Trapped([this] {
        const int row = mshFlexDcrList->Row();
        // A line without a patient (a list never read) opens no empty sheet.
        if (!mshFlexDcrList->isEnabled() || row < 1 ||
            mshFlexDcrList->TextMatrix(row, kIdNum).trimmed().isEmpty())
            return;
        openRow(row);
    });
}

void frmDCRInstructionMedicationSheet::openRow(int row) {
    const ui::FlexGrid& grid = *mshFlexDcrList;
    // Cleared before anything is filled, since the query below may find no record. Then only the
    // values from the list are shown, the sheet's texts stay empty and transNum_ stays 0.
    clearEntry();
    // The list keeps date and time together in one cell; each is formatted twice, once for the
    // date box and once for the time box.
    const QString admitted = grid.TextMatrix(row, kAdmitted);
    const QString discharged = grid.TextMatrix(row, kDischarged);
    txtADMDate->setText(ui::Format(admitted, QStringLiteral("MM/DD/YYYY")));
    txtADMTime->setText(ui::Format(admitted, QStringLiteral("hh:mm:ss AM/PM")));
    txtDcrDate->setText(ui::Format(discharged, QStringLiteral("MM/DD/YYYY")));
    txtDcrTime->setText(ui::Format(discharged, QStringLiteral("hh:mm:ss AM/PM")));
    txtIDnum->setText(grid.TextMatrix(row, kIdNum));
    patientName_ = grid.TextMatrix(row, kName).trimmed();
    imgPatient->show();
    lblPatient->show();
    lblPatient->setText(patientName_);

    db::Recordset record = Database().execute(DcrInstructionsQueries::record(txtIDnum->text()));
    if (!record.eof()) {
        // Holds the recordset by reference and reads its current row, so it can be used only
        // before record.close().
        const auto text = [&record](const char* column) {
            return ui::Nz(record[QString::fromLatin1(column)]);
        };
        txtCS->setText(text("CivilStatus"));
        txtSex->setText(text("Sex"));
        txtAge->setText(text("Age"));
        txtDoctors->setText(text("Physician"));
        txtFinalDiagnosis->setPlainText(text("FinalDiagnosis"));
        // The texts as they were read, kept beside the boxes filled from them; saveAndPrint
        // compares the two to tell whether the nurse changed anything.
        stored_ = {text("Instructions"), text("Medications"), text("CheckUpTo"), text("CheckUpInOn")};
        txtDCRInstructions->setPlainText(stored_.instructions);
        txtDCRMedications->setPlainText(stored_.medications);
        txtCheckUp->setText(stored_.checkUpTo);
        txtCheckInOn->setText(stored_.checkUpInOn);
        // 0 stands for no number, both for a null TransNum and, through clearEntry, for a patient
        // without a record.
        transNum_ =
            record[QStringLiteral("TransNum")].isNull() ? 0 : ui::CLng(record[QStringLiteral("TransNum")]);
    }
    record.close();
    // Reached only after the read, so a query that throws does not bring up the entry tab with a
    // half-filled sheet. The move to tab 1 triggers no reset, as onBackToListTab reacts to index 0
    // alone.
    tabDcr->setTabEnabled(1, true);
    tabDcr->setCurrentIndex(1);
}

// Going back to the list closes the open sheet: typed text that was not saved is dropped without a
// question.
void frmDCRInstructionMedicationSheet::tabDcr_Click() {
    if (tabDcr->currentIndex() != 0) return;
    Form_Initialize();
}

// Index 0 leaves without saving, and any other index saves. Errors from the save end up in
// Trapped, with the window still open.
void frmDCRInstructionMedicationSheet::lblExit_Click(int index) {
    if (index == 0)
        ui::Unload(this);
    else
        Trapped([this] { saveAndPrint(); });
}

// Works in a fixed order: check the texts, get a validated user, save in one transaction, print,
// reload. Up to the save each early return leaves the database and the entry untouched; after it,
// the sheet stands whatever happens to the printing or the list.
void frmDCRInstructionMedicationSheet::saveAndPrint() {
    const discharge::InstructionTexts typed{txtDCRInstructions->toPlainText(),
                                            txtDCRMedications->toPlainText(), txtCheckUp->text(),
                                            txtCheckInOn->text()};
    const bool changed = discharge::InstructionsChanged(stored_, typed);
    // Both texts are required, and spaces alone count as empty, though the save receives them
    // untrimmed. The check also ends a Save & Print pressed on the list tab, where the reset has
    // emptied both boxes.
    if (typed.instructions.trimmed().isEmpty() || typed.medications.trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("Please Enter discharge instructions and discharge medications."),
                   ui::vbInformation, kMessage);
        return;
    }
    // Repeats until a user has been validated. Yes in the question brings the validation dialog
    // back, No returns with nothing written, so the save below does not run with an empty
    // ValidatedUserID.
    for (;;) {
        frmTransaction_UserValidation* validation = ui::forms().get<frmTransaction_UserValidation>();
        validation->setPostOrCancel(0);
        ui::showModal(*validation);
        if (!ValidatedUserID.isEmpty()) break;
        if (ui::MsgBox(
                QStringLiteral("Selected transaction(s) will not be saved! \r\nAre you sure you want to save "
                               "this Discharge Instructions and Medications?"),
                ui::vbYesNo + ui::vbInformation, kMessage) != ui::vbYes)
            return;
    }
    // If this throws, nothing below runs: the typed texts are still in their boxes and Save &
    // Print can be pressed again.
    db::executeAtomically(Database(), DcrInstructionsQueries::save(txtIDnum->text(), typed, ValidatedUserID,
                                                                   changed, transNum_));
    // Saved: what fails from here on is told as such, never as a failed save,
    // and in the one box that says it was saved.
    bool whole = true;
    {
        const ui::AfterCommit committed(QStringLiteral("The discharge instructions were saved"),
                                        ui::AfterCommit::OneBoxAtEnd{});
        // The one way to print the sheet is its save: an unchanged sheet saves as it stands.
        PrintPostedSlip(
            {committed.whatStands(), QStringLiteral("the sheet"),
             QStringLiteral("double-click the patient in the list and press Save & Print.")},
            [this] {
                // Reads patientName_ and txtIDnum when the sheet is printed, so the printing has
                // to come before loadWindow, which clears the name.
                ReportParams = {db::Value(txtIDnum->text().trimmed()), db::Value(Company),
                                db::Value(Address1), db::Value(patientName_)};
                Load_Report(ProgramReportPath(QStringLiteral("DischargeInstructions_MedicationSheet.rpt")),
                            ReportParams);
                Show_Report(false, QString(), false, true);
            });
        // Comes last because it empties the entry and returns to the list. A failure here is
        // reported as a list that could not be read, with the save standing.
        committed.then(QStringLiteral("the list could not be read again"), [this] { loadWindow(); });
        // Asked inside the block, since committed ends with it. The plain success message follows
        // only if no trouble was told; otherwise the nurse would get two boxes about one save.
        whole = !committed.told();
    }
    if (whole) ui::MsgBox(QStringLiteral("Data successfully saved."), ui::vbInformation, kMessage);
}

// Frames the picture at the given index and clears the other: index 1 frames Save & Print and
// unframes Exit, and an index matching neither clears both.
void frmDCRInstructionMedicationSheet::lblExit_MouseMove(int index) {
    for (int i = 0; i < imgOption.size(); ++i)
        imgOption[i]->setFrameShape(i == index ? QFrame::Panel : QFrame::NoFrame);
}

void frmDCRInstructionMedicationSheet::imgLegend_Click() {
    ui::Unload(this);
}

// QDialog calls this on Escape, and its own version only hides the dialog; going through Exit
// unloads the window.
void frmDCRInstructionMedicationSheet::reject() {
    lblExit_Click(0);
}

bool frmDCRInstructionMedicationSheet::eventFilter(QObject* watched, QEvent* event) {
    // Only a mouse release on the exit picture is taken and ends here; other events go on to the
    // base class, so its own filtering keeps working.
    if (watched == imgLegend1 && event->type() == QEvent::MouseButtonRelease) {
        imgLegend_Click();
        return true;
    }
    return ui::DialogForm::eventFilter(watched, event);
}
