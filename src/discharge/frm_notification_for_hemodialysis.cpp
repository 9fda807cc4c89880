/*
 * Takes down a hemodialysis request for one admission, saves it, and lists the current station's
 * requests so that one can be revoked. The constructor builds all the controls once; loading then
 * fills the patient labels, and saveAndSend() reads ward, room and class back from those labels
 * rather than from the admission. Dialyzer, consultant and resident are pairs of boxes: the
 * visible one shows a name, the hidden one holds the code that goes into the request, and the
 * look-ups write both. The list frame's own hidden state records whether the window is expanded.
 * Event handlers run their database work inside Trapped, while the loading helpers they call let
 * errors pass up to it.
 */
#include "discharge/frm_notification_for_hemodialysis.h"

#include "discharge/discharge_list_queries.h"
#include "discharge/hemodialysis_queries.h"

#include "platform/db/atomically.h"
#include "platform/db/column_widths.h"
#include "platform/db/connection.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QEvent>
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
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using discharge::HemodialysisQueries;

namespace {

// Left, top and the two window heights are in twips and go through ui::twipsToPixels() before use.
constexpr int kLeft = 1485, kTop = 1305, kCollapsed = 6390, kExpanded = 8895;
// One width for each request column. The loop that applies them runs to kRequestColumns, so the
// two have to change together or it reads past the array.
constexpr int kRequestWidths[] = {0, 1000, 1000, 2500, 2000, 2000, 1000, 1000, 1500, 1500, 1000};
constexpr int kRequestColumns = 11;

db::Connection& Database() {
    return CurrentUser->sqlConnection();
}

QToolButton* searchButton(QWidget* parent, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView));
    return button;
}

QLineEdit* lineBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QVector<QRadioButton*> optionGroup(QWidget* parent, const QString& name, const QStringList& captions,
                                   QLayout* layout) {
    QVector<QRadioButton*> options;
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i], parent);
        option->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
        layout->addWidget(option);
        options << option;
    }
    // One option is checked from the start, so the user cannot begin with no choice. captions must
    // not be empty: front() on an empty vector is undefined.
    options.front()->setChecked(true);
    return options;
}

// The index goes into the request as its code, so the order of the captions is part of the data:
// "GRAFT", fourth among the access types, is sent as "3". Inserting a caption in the middle would
// shift the codes after it. With nothing checked the answer is 0, the first option.
int chosen(const QVector<QRadioButton*>& options) {
    for (int i = 0; i < options.size(); ++i)
        if (options[i]->isChecked()) return i;
    return 0;
}

}  // namespace

frmNotificationforHemodialysis::frmNotificationforHemodialysis(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmNotificationforHemodialysis"));
    setWindowTitle(QStringLiteral("Notification for Hemodialysis"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* entry = new QWidget(this);
    buildEntry(entry);

    fraList = new QGroupBox(QStringLiteral("List of Notification for Hemodialysis"), this);
    fraList->setObjectName(QStringLiteral("fraList"));
    mshflexLsitHemodialysis = new ui::FlexGrid(fraList);
    mshflexLsitHemodialysis->setObjectName(QStringLiteral("mshflexLsitHemodialysis"));
    mshflexLsitHemodialysis->setSelectionByRow(true);
    mshflexLsitHemodialysis->setMinimumHeight(ui::twipsToPixels(2000));
    (new QVBoxLayout(fraList))->addWidget(mshflexLsitHemodialysis);
    connect(mshflexLsitHemodialysis, &ui::FlexGrid::DblClick, this,
            &frmNotificationforHemodialysis::mshflexLsitHemodialysis_DblClick);
    // Hidden explicitly, so that showing the dialog does not show the frame with it.
    fraList->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(entry);
    layout->addWidget(fraList, 1);
    move(ui::twipsToPixels(kLeft), ui::twipsToPixels(kTop));
    ui::freeTextBoxes(this);
}

void frmNotificationforHemodialysis::buildEntry(QWidget* area) {
    fraHemodialysis = new QGroupBox(area);
    fraHemodialysis->setObjectName(QStringLiteral("fraHemodialysis"));
    auto* header = new QGridLayout(fraHemodialysis);
    const QStringList captions{
        QStringLiteral("Lastname"),  QStringLiteral("Firstname"), QStringLiteral("Middlename"),
        QStringLiteral("BirthDate"), QStringLiteral("Age"),       QStringLiteral("Sex"),
        QStringLiteral("Ward No."),  QStringLiteral("Room No."),  QStringLiteral("Classification")};
    // Caption i and value i share an index, and other methods address the values by position: 6 is
    // the ward, 7 the room and 8 the classification. Reordering the captions means changing
    // Load_HemodialysisPatient() and saveAndSend() too.
    for (int i = 0; i < captions.size(); ++i) {
        auto* caption = new QLabel(captions[i], fraHemodialysis);
        caption->setObjectName(QStringLiteral("lblInfo(%1)").arg(i));
        auto* value = new QLabel(fraHemodialysis);
        value->setObjectName(QStringLiteral("lblData(%1)").arg(i));
        value->setFrameShape(QFrame::Box);
        value->setMinimumWidth(ui::twipsToPixels(1800));
        value->setFixedHeight(ui::twipsToPixels(315));
        header->addWidget(caption, i, 0);
        header->addWidget(value, i, 1);
        lblInfo << caption;
        lblData << value;
    }
    // The stretch goes to the empty row below the last caption, which keeps the rows above packed
    // at the top.
    header->setRowStretch(int(captions.size()), 1);

    auto* request = new QGridLayout;
    int row = 0;
    // Puts a caption and its control on the next grid row. row is captured by reference, so the
    // order of the calls is the order on screen. A span of 2 stretches the control over columns 1
    // and 2.
    const auto put = [&](const QString& caption, QWidget* control, int span = 1) {
        request->addWidget(new QLabel(caption, area), row, 0);
        request->addWidget(control, row, 1, 1, span);
        ++row;
    };
    // Both pickers hold a full date and time but display one part: the first the date, with a
    // calendar, the second the time. saveAndSend() takes just the displayed part from each.
    for (int i = 0; i < 2; ++i) {
        auto* picker = new QDateTimeEdit(area);
        picker->setObjectName(QStringLiteral("dtpHemo(%1)").arg(i));
        picker->setDisplayFormat(i == 0 ? QStringLiteral("MM/dd/yyyy") : QStringLiteral("hh:mm:ss AP"));
        picker->setCalendarPopup(i == 0);
        dtpHemo << picker;
    }
    put(QStringLiteral("Hemodialysis Date"), dtpHemo[0]);
    put(QStringLiteral("Hemodialysis Time"), dtpHemo[1]);
    txtDuration = lineBox(area, QStringLiteral("txtDuration"));
    ui::limitLength(txtDuration, db::width::kHemoDuration);
    put(QStringLiteral("Duration"), txtDuration);
    auto* access = new QHBoxLayout;
    optAccessType = optionGroup(area, QStringLiteral("optAccessType"),
                                {QStringLiteral("AVF"), QStringLiteral("AVS"), QStringLiteral("FC"),
                                 QStringLiteral("GRAFT"), QStringLiteral("JC"), QStringLiteral("SC")},
                                access);
    auto* accessBox = new QWidget(area);
    access->setContentsMargins(0, 0, 0, 0);
    // Radio buttons exclude one another among those of the same parent. setLayout() moves these
    // from area into accessBox, so picking an access type does not clear the dialysate or
    // transaction choice.
    accessBox->setLayout(access);
    put(QStringLiteral("Type of Access"), accessBox, 2);

    // Builds a searchable field: box 0 is laid out with its button, box 1 is left out of the
    // layout and hidden. boxes and button are references because the members themselves are filled
    // here.
    const auto pair = [&](const QString& name, QVector<QLineEdit*>& boxes, QToolButton*& button,
                          const char* buttonName, const QString& caption) {
        boxes << lineBox(area, name + QStringLiteral("(0)")) << lineBox(area, name + QStringLiteral("(1)"));
        boxes[1]->hide();
        boxes[1]->setReadOnly(true);
        button = searchButton(area, buttonName);
        auto* line = new QHBoxLayout;
        line->addWidget(boxes[0], 1);
        line->addWidget(button);
        auto* holder = new QWidget(area);
        line->setContentsMargins(0, 0, 0, 0);
        holder->setLayout(line);
        put(caption, holder, 2);
    };
    pair(QStringLiteral("txtDialyzer"), txtDialyzer, cmdDialyzer, "cmdDialyzer", QStringLiteral("Dialyzer"));
    pair(QStringLiteral("txtConsultant"), txtConsultant, cmdConsultant, "cmdConsultant",
         QStringLiteral("Consultant"));
    txtConsultant[1]->setEnabled(false);
    pair(QStringLiteral("txtResident"), txtResident, cmdResident, "cmdResident", QStringLiteral("Resident"));
    txtResident[1]->setEnabled(false);

    Picture6 = new QFrame(area);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->setFrameShape(QFrame::Box);
    mshflexDialyzer = new ui::FlexGrid(Picture6);
    mshflexDialyzer->setObjectName(QStringLiteral("mshflexDialyzer"));
    mshflexDialyzer->setSelectionByRow(true);
    mshflexDialyzer->setMinimumHeight(ui::twipsToPixels(1500));
    mshflexDialyzer->installEventFilter(this);
    (new QVBoxLayout(Picture6))->addWidget(mshflexDialyzer);
    Picture6->hide();
    // Added without put(), having no caption, so row is advanced here; otherwise the diagnosis
    // would land on the same grid row.
    request->addWidget(Picture6, row++, 1, 1, 2);
    connect(mshflexDialyzer, &ui::FlexGrid::Click, this,
            &frmNotificationforHemodialysis::mshflexDialyzer_Click);
    // 13 is the carriage return: Enter in the list picks the current row just as a click does.
    connect(mshflexDialyzer, &ui::FlexGrid::KeyPress, this, [this](int key) {
        if (key == 13) mshflexDialyzer_Click();
    });

    txtDiagnosis = new QPlainTextEdit(area);
    txtDiagnosis->setObjectName(QStringLiteral("txtDiagnosis"));
    txtDiagnosis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDiagnosis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDiagnosis->setFixedHeight(ui::twipsToPixels(900));
    ui::limitLength(txtDiagnosis, db::width::kHemoDiagnosis);
    put(QStringLiteral("Diagnosis"), txtDiagnosis, 2);
    auto* dialysate = new QHBoxLayout;
    optDialysate = optionGroup(area, QStringLiteral("optDialysate"),
                               {QStringLiteral("Na"), QStringLiteral("K"), QStringLiteral("Glucose"),
                                QStringLiteral("Ca"), QStringLiteral("KCL")},
                               dialysate);
    auto* dialysateBox = new QWidget(area);
    dialysate->setContentsMargins(0, 0, 0, 0);
    // As with the access types, a parent of its own makes these buttons a separate exclusive
    // group.
    dialysateBox->setLayout(dialysate);
    put(QStringLiteral("Dialyzate"), dialysateBox, 2);
    txtHeparin = lineBox(area, QStringLiteral("txtHeparin"));
    ui::limitLength(txtHeparin, db::width::kHemoHeparin);
    put(QStringLiteral("Heparin"), txtHeparin);
    txtPS = lineBox(area, QStringLiteral("txtPS"));
    ui::limitLength(txtPS, db::width::kHemoProtamineSulfate);
    put(QStringLiteral("Protamine Sulfate"), txtPS);
    txtOthers = new QPlainTextEdit(area);
    txtOthers->setObjectName(QStringLiteral("txtOthers"));
    txtOthers->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtOthers->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtOthers->setFixedHeight(ui::twipsToPixels(900));
    ui::limitLength(txtOthers, db::width::kHemoOthers);
    put(QStringLiteral("Others"), txtOthers, 2);
    auto* transaction = new QHBoxLayout;
    optTransaction = optionGroup(area, QStringLiteral("optTransaction"),
                                 {QStringLiteral("Cash"), QStringLiteral("Charge")}, transaction);
    auto* transactionBox = new QWidget(area);
    transaction->setContentsMargins(0, 0, 0, 0);
    transactionBox->setLayout(transaction);
    put(QStringLiteral("Transaction Type"), transactionBox, 2);

    // The position is the index cmdOption_Click() receives: 0 saves, 1 exits. The doubled
    // ampersand shows as a single one instead of marking a shortcut key.
    cmdOption << new QPushButton(QStringLiteral("Save && Send Notification to Hemo"), area)
              << new QPushButton(QStringLiteral("Exit"), area);
    cmdList = new QPushButton(QStringLiteral("List of Request Entered"), area);
    cmdList->setObjectName(QStringLiteral("cmdList"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdList);
    buttons->addStretch(1);
    for (int i = 0; i < cmdOption.size(); ++i) {
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        // i is captured by value, since the loop variable is gone by the time a button is clicked.
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        buttons->addWidget(cmdOption[i]);
    }
    connect(cmdList, &QPushButton::clicked, this, &frmNotificationforHemodialysis::cmdList_Click);
    connect(cmdDialyzer, &QToolButton::clicked, this, &frmNotificationforHemodialysis::cmdDialyzer_Click);
    connect(cmdConsultant, &QToolButton::clicked, this, &frmNotificationforHemodialysis::cmdConsultant_Click);
    connect(cmdResident, &QToolButton::clicked, this, &frmNotificationforHemodialysis::cmdResident_Click);
    for (QLineEdit* box : {txtDialyzer[0], txtConsultant[0], txtResident[0]}) box->installEventFilter(this);

    auto* columns = new QHBoxLayout;
    columns->addWidget(fraHemodialysis);
    columns->addLayout(request, 1);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

void frmNotificationforHemodialysis::Form_Load() {
    Trapped([this] {
        Get_ServerDate();
        // ServerDate is read after Get_ServerDate(), so the limit follows the server's day and not
        // this machine's clock. Earlier days cannot be picked.
        dtpHemo[0]->setMinimumDate(ServerDate.date());
        dtpHemo[0]->setDate(ServerDate.date());
        // Proposes a time one hour ahead: 14:20:00 on the server gives 15:20:00.
        dtpHemo[1]->setTime(ServerDate.addSecs(3600).time());
        Load_DialyzerList();
        Picture6->hide();
        setExpanded(false);
    });
}

// Not wrapped in Trapped, so a failing query reaches the caller. The labels are emptied first; if
// the admission is not found they stay blank instead of showing the previous patient.
void frmNotificationforHemodialysis::Load_HemodialysisPatient(const QString& idNum) {
    for (QLabel* value : lblData) value->clear();
    // PatientSearch may be null. The patient's details are then skipped, but the classification
    // below is still read, as it needs just the database.
    if (PatientSearch) {
        PatientSearch->Admission.Refresh();
        if (PatientSearch->ValidateAdmission(idNum_.trimmed())) {
            const inhouse::clsAdmission& admission = PatientSearch->Admission;
            lblData[0]->setText(admission.Patient.Lastname.trimmed());
            lblData[1]->setText(admission.Patient.FirstName.trimmed());
            lblData[2]->setText(admission.Patient.MiddleName.trimmed());
            lblData[3]->setText(admission.Patient.BirthDate.isValid()
                                    ? ui::Format(admission.Patient.BirthDate, QStringLiteral("mm/dd/yyyy"))
                                    : QString());
            lblData[4]->setText(admission.Age);
            lblData[5]->setText(admission.Patient.Sex == QStringLiteral("M") ? QStringLiteral("MALE")
                                                                             : QStringLiteral("FEMALE"));
            lblData[6]->setText(admission.Room.Station.Code);
            lblData[7]->setText(admission.Room.RoomID);
            // This is a starting text: the box stays editable, and saveAndSend() sends what it
            // holds by then.
            txtDiagnosis->setPlainText(admission.History.AdmittingDiagnosis);
        }
    }
    // found tells an admission without a row from one whose class is empty; without a row the
    // label stays blank.
    bool found = false;
    const QString patientClass = discharge::FirstValue(Database(), HemodialysisQueries::patientClass(idNum),
                                                       QStringLiteral("PatientClass"), &found);
    if (found) lblData[8]->setText(discharge::ClassificationCaption(patientClass));
}

void frmNotificationforHemodialysis::Load_DialyzerList() {
    ui::FlexGrid& grid = *mshflexDialyzer;
    grid.setRedraw(false);
    grid.Clear();
    grid.setRows(2);
    grid.setCols(3);
    // The text in the dialyzer box goes into the query, so the list is read again for what the box
    // holds now.
    db::Recordset dialyzers = Database().execute(HemodialysisQueries::dialyzers(txtDialyzer[0]->text()));
    if (!dialyzers.eof()) grid.bindRecordset(dialyzers);
    dialyzers.close();
    // The column count is set again after binding, so that the headings and widths below meet
    // three columns. mshflexDialyzer_Click() relies on this layout: code in column 1, description
    // in column 2.
    grid.setCols(3);
    grid.setFormatString(QStringLiteral(" |<Code  |<Description"));
    grid.setColWidth(0, 1);
    grid.setColWidth(1, 600);
    grid.setColWidth(2, 2500);
    grid.setRedraw(true);
}

void frmNotificationforHemodialysis::cmdDialyzer_Click() {
    Trapped([this] {
        Load_DialyzerList();
        // Shown before the focus is set, because a hidden widget cannot take it. The grid needs
        // the focus, as losing it is what closes the frame.
        Picture6->show();
        mshflexDialyzer->setFocus();
    });
}

void frmNotificationforHemodialysis::txtDialyzer_KeyPress(int index, int keyAscii) {
    if (index == 0 && keyAscii == 13) cmdDialyzer_Click();
}

void frmNotificationforHemodialysis::mshflexDialyzer_Click() {
    const ui::FlexGrid& grid = *mshflexDialyzer;
    // Row 0 is the heading and picks nothing, though the frame closes all the same. The
    // description goes to the visible box and the code to the hidden one, so the column numbers
    // run opposite to the box numbers.
    if (grid.Row() >= 1) {
        txtDialyzer[0]->setText(grid.TextMatrix(grid.Row(), 2));
        txtDialyzer[1]->setText(grid.TextMatrix(grid.Row(), 1));
    }
    Picture6->hide();
}

void frmNotificationforHemodialysis::Picture6_LostFocus() {
    Picture6->hide();
}

// Shared by consultant and resident; boxes is the pair to fill. If the search returns false, both
// boxes keep their contents.
void frmNotificationforHemodialysis::searchDoctor(QVector<QLineEdit*>& boxes) {
    Trapped([&boxes] {
        // A missing search object is thrown as a db::Error, so Trapped handles it in the same way
        // as a failed query.
        if (!CodeSearch) throw db::Error(QStringLiteral("The code search is not available."));
        if (!CodeSearch->SearchListing(boxes[0]->text(), 1)) return;
        boxes[1]->setText(CodeSearch->DoctorRecord.ResultCode);
        // The visible box changes from the search text to the name found, in the form "LAST
        // ,FIRST" with the blank before the comma.
        boxes[0]->setText(CodeSearch->DoctorRecord.Lastname.trimmed() + QStringLiteral(" ,") +
                          CodeSearch->DoctorRecord.FirstName.trimmed());
    });
}

void frmNotificationforHemodialysis::cmdConsultant_Click() {
    searchDoctor(txtConsultant);
}

void frmNotificationforHemodialysis::cmdResident_Click() {
    searchDoctor(txtResident);
}

// True means that a request is already pending and the user has been told, so the caller just has
// to stop. With several pending rows the message gives the date of the first.
bool frmNotificationforHemodialysis::Check_PendingHemodialysis(const QString& idNum) {
    db::Recordset pending = Database().execute(HemodialysisQueries::pending(idNum));
    if (pending.eof()) {
        pending.close();
        return false;
    }
    // Formatted into a string before close(), as the field belongs to the open recordset.
    const QString sent =
        ui::Format(pending[QStringLiteral("Transdate")], QStringLiteral("General Date")).trimmed();
    pending.close();
    ui::MsgBox(QStringLiteral("A Notification is already been sent to HEMODIALYSIS at ") + sent +
                   QStringLiteral("  and it is Pending...."),
               ui::vbOKOnly, QStringLiteral("Message "));
    return true;
}

void frmNotificationforHemodialysis::cmdOption_Click(int index) {
    if (index == 1) {
        ui::Unload(this);
        return;
    }
    Trapped([this] { saveAndSend(); });
}

void frmNotificationforHemodialysis::saveAndSend() {
    // Checked before anything is gathered or written, so an admission with a pending request gets
    // no second one from here.
    if (Check_PendingHemodialysis(idNum_)) return;
    // Read again so that the request carries the time of sending, not the time the window was
    // opened.
    Get_ServerDate();
    discharge::HemodialysisRequest request;
    request.hospNum = hospNum_;
    request.idNum = idNum_;
    request.requested = ui::Format(ServerDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
    request.ward = lblData[6]->text();
    request.room = lblData[7]->text();
    // The caption's first character is sent as the class, so what ClassificationCaption() returns
    // has to begin with the class code.
    request.patientClass = lblData[8]->text().left(1);
    // The two pickers are joined into one string. The time is placed on an arbitrary fixed day
    // because Format works on a full date-time, and that day is not printed: half past one in the
    // afternoon becomes " 01:30:00 PM", whose leading blank separates it from the date.
    request.hemodialysisDate =
        ui::Format(dtpHemo[0]->date(), QStringLiteral("mm/dd/yyyy")) +
        ui::Format(QDateTime(QDate(1899, 12, 30), dtpHemo[1]->time()), QStringLiteral(" hh:mm:ss AM/PM"));
    request.duration = txtDuration->text();
    request.accessType = QString::number(chosen(optAccessType));
    // Index 1 is the hidden box: the request gets the codes, not the names on screen.
    request.dialyzer = txtDialyzer[1]->text();
    request.consultant = txtConsultant[1]->text();
    request.resident = txtResident[1]->text();
    request.diagnosis = txtDiagnosis->toPlainText();
    request.dialysate = QString::number(chosen(optDialysate));
    request.heparin = txtHeparin->text();
    request.others = txtOthers->toPlainText();
    request.protamineSulfate = txtPS->text();
    request.transactionType = optTransaction[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // If this throws, the message and the Unload below are not reached, and the window stays open
    // with the entry.
    db::executeAtomically(Database(), HemodialysisQueries::save(request));
    ui::MsgBox(QStringLiteral("Data Successfully Saved."), ui::vbOKOnly, QStringLiteral("Message"));
    ui::Unload(this);
}

// isHidden() looks at the frame's own state. isVisible() would also be false while the dialog
// itself is not on screen yet.
bool frmNotificationforHemodialysis::isExpanded() const {
    return !fraList->isHidden();
}

void frmNotificationforHemodialysis::setExpanded(bool expanded) {
    // Comes before the size is worked out, because the layout's size hint depends on whether the
    // frame takes part in it.
    fraList->setVisible(expanded);
    // The designed heights, or what the fonts of this machine need when that is more.
    layout()->activate();
    // At 15 twips to a pixel the collapsed height of 6390 is 426 pixels; a size hint of 450 would
    // win over it.
    resize(width(), qMax(ui::twipsToPixels(expanded ? kExpanded : kCollapsed), sizeHint().height()));
    // The taller window moves to the top of the screen to make room, and back to kTop when it
    // collapses.
    move(ui::twipsToPixels(kLeft), ui::twipsToPixels(expanded ? 0 : kTop));
}

void frmNotificationforHemodialysis::cmdList_Click() {
    Trapped([this] {
        // Opening reads the list afresh each time. The frame is shown first, so it stays open even
        // if the reading fails.
        if (!isExpanded()) {
            setExpanded(true);
            Load_HemodialysisRequests();
        } else {
            setExpanded(false);
        }
    });
}

void frmNotificationforHemodialysis::Load_HemodialysisRequests() {
    ui::FlexGrid& grid = *mshflexLsitHemodialysis;
    grid.Clear();
    grid.setRows(2);
    grid.setCols(kRequestColumns);
    db::Recordset requests = Database().execute(HemodialysisQueries::requests(CurrentStationID));
    const bool empty = requests.eof();
    if (!empty) grid.bindRecordset(requests);
    requests.close();
    // Column count and widths are applied after binding, so they hold whatever shape the recordset
    // gave the grid.
    grid.setCols(kRequestColumns);
    for (int col = 0; col < kRequestColumns; ++col) grid.setColWidth(col, kRequestWidths[col]);
    if (empty) grid.setRows(2);
    // An empty list keeps a heading and one blank row; disabling the grid stops that row from
    // being taken for a request.
    grid.setEnabled(!empty);
}

void frmNotificationforHemodialysis::mshflexLsitHemodialysis_DblClick() {
    Trapped([this] {
        const ui::FlexGrid& grid = *mshflexLsitHemodialysis;
        // Leaves out the blank row of an empty list, whose grid is disabled, and the heading at
        // row 0.
        if (!grid.isEnabled() || grid.Row() < 1) return;
        if (ui::MsgBox(QStringLiteral("Are you sure you want to revoke this request?"),
                       ui::vbYesNo + ui::vbQuestion, QStringLiteral("Message")) != ui::vbYes)
            return;
        // Column 2 of the requests query is the key that revoke() receives, so that query's column
        // order and this index must change together.
        db::executeAtomically(Database(), HemodialysisQueries::revoke(grid.TextMatrix(grid.Row(), 2)));
        // One box: that it was revoked, or that it was and what failed after it.
        if (AfterSave(QStringLiteral("The request was revoked but the list could not be read again"),
                      [this] { Load_HemodialysisRequests(); }))
            ui::MsgBox(QStringLiteral("Request Successfully Revoked."), ui::vbOKOnly);
    });
}

// Enter in one of the three search boxes runs its search. Returning true then ends the key press
// there; passed on, the dialog could take it as a press of its default button.
bool frmNotificationforHemodialysis::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && ui::isEnterKey(static_cast<QKeyEvent*>(event)->key())) {
        if (watched == txtDialyzer[0]) {
            txtDialyzer_KeyPress(0, 13);
            return true;
        }
        if (watched == txtConsultant[0]) {
            cmdConsultant_Click();
            return true;
        }
        if (watched == txtResident[0]) {
            cmdResident_Click();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && watched == mshflexDialyzer && !Picture6->isHidden()) {
        // The frame is tested for being hidden first: picking a row hides it, and the focus the
        // grid loses as a result has nothing left to close. The event itself still goes on to the
        // base class.
        Picture6_LostFocus();
    }
    return ui::DialogForm::eventFilter(watched, event);
}
