#include "frm_search_recievable.h"

#include "receivable_queries.h"
#include "receivable_rules.h"
#include "receivable_state.h"

#include "platform/inhouse/helper_objects.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/flex_grid_model.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/patient_checks.h"
#include "shared/selected_patient.h"
#include "shared/text_utilities.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

using namespace receivables;

namespace {

const QString kListFormat = QStringLiteral(
    "  |<Hospital #|<ADM. Num.|< Patient Name                    |<Admission Date     |<Discharged Date    "
    "|<Billing Date       ");
constexpr int kListWidthTwips = 10575;
const QString kNotification = QStringLiteral("Notification");

QWidget* legendEntry(const QColor& colour, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("<span style='background:%1'>&nbsp;&nbsp;&nbsp;&nbsp;</span> %2")
                                 .arg(colour.name(), caption),
                             parent);
    return label;
}

}  // namespace

frmSearchRecievable::frmSearchRecievable(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmSearchRecievable"));
    setWindowTitle(QStringLiteral("Search Patient"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    layOut();
    ui::dropApostropheKeys(this);
    for (int i = 0; i < txtSearch.size(); ++i) {
        connect(txtSearch[i], &QLineEdit::textChanged, this, [this, i] { txtSearch_Change(i); });
        txtSearch[i]->installEventFilter(this);
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    for (int i = 0; i < optPatientType.size(); ++i)
        connect(optPatientType[i], &QRadioButton::clicked, this, [this, i] { optPatientType_Click(i); });
    connect(mshflexList, &ui::FlexGrid::DblClick, this, [this] { mshflexList_DblClick(); });
    connect(mshflexList, &ui::FlexGrid::KeyPress, this, [this](int key) { mshflexList_KeyPress(key); });
    ui::freeTextBoxes(this);
}

void frmSearchRecievable::layOut() {
    auto* left = new QVBoxLayout;
    auto* heading = new QLabel(QStringLiteral("Search Category"), this);
    heading->setFont(QFont(QStringLiteral("MS Sans Serif"), 10, QFont::Bold));
    left->addWidget(heading);
    const char* captions[] = {"Enter Lastname :", "Enter Hospital Number :", "Enter Admission Number :"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtSearch%1").arg(i));
        txtSearch << box;
        left->addWidget(new QLabel(QLatin1String(captions[i]), this));
        left->addWidget(box);
    }
    Command1 = new QPushButton(QStringLiteral("&Search"), this);
    Command1->setEnabled(false);
    Command2 = new QPushButton(QStringLiteral("&Close"), this);
    left->addWidget(Command1);
    left->addWidget(Command2);
    left->addStretch();
    left->addWidget(legendEntry(QColor(0, 0, 255), QStringLiteral("Billed Patient"), this));
    left->addWidget(legendEntry(QColor(255, 0, 0), QStringLiteral("Cash Basis Patient"), this));
    auto* panel = new QWidget(this);
    panel->setLayout(left);
    panel->setFixedWidth(180);

    auto* searching = new QGroupBox(QStringLiteral("Patient Searching"), this);
    auto* kind = new QGroupBox(QStringLiteral("Patient Type"), searching);
    optPatientType = {new QRadioButton(QStringLiteral("In Patient"), kind),
                      new QRadioButton(QStringLiteral("Out Patient"), kind)};
    optPatientType[0]->setChecked(true);
    optPatientType[1]->hide();
    optPatientType[1]->setEnabled(false);
    auto* kinds = new QHBoxLayout(kind);
    kinds->addWidget(optPatientType[0]);
    kinds->addWidget(optPatientType[1]);
    kinds->addStretch();
    mshflexList = new ui::FlexGrid(searching);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setSelectionByRow(true);
    mshflexList->setFixedCols(0);
    mshflexList->setRows(2);
    mshflexList->setFormatString(
        QStringLiteral("  |<Hospital #|<ADM. Num.|< Patient Name                    |<Admission Date     "));
    ProgressBar1 = new QProgressBar(searching);
    ProgressBar1->hide();
    lblMessage = new QLabel(QStringLiteral("Loading..."), searching);
    lblMessage->hide();
    auto* right = new QVBoxLayout(searching);
    right->addWidget(kind);
    right->addWidget(mshflexList, 1);
    right->addWidget(ProgressBar1);
    right->addWidget(lblMessage);

    auto* whole = new QHBoxLayout(this);
    whole->addWidget(panel);
    whole->addWidget(searching, 1);
    // Wide enough for the seven columns of a search without scrolling sideways.
    const int w = int(std::lround(kListWidthTwips / 13.0 + 350));
    resize(180 + ui::twipsToPixels(300 + 9 * w + 3 * 1050) + 100, 460);
}

void frmSearchRecievable::layOutList() {
    mshflexList->setRows(2);
    mshflexList->setFormatString(kListFormat);
    mshflexList->setCols(7);
    const int w = int(std::lround(kListWidthTwips / 13.0 + 350));
    mshflexList->setColWidth(0, 300);
    mshflexList->setColWidth(1, w);
    mshflexList->setColWidth(2, w);
    mshflexList->setColWidth(3, 4 * w);
    for (int col = 4; col <= 6; ++col) mshflexList->setColWidth(col, w + 1050);
}

// ---- The criteria ---------------------------------------------------------------------

void frmSearchRecievable::txtSearch_Change(int index) {
    Command1->setEnabled(!txtSearch[index]->text().isEmpty());
}

void frmSearchRecievable::txtSearch_GotFocus(int index) {
    // One criterion at a time.
    for (int other = 0; other < txtSearch.size(); ++other)
        if (other != index) txtSearch[other]->clear();
}

void frmSearchRecievable::txtSearch_KeyPress(int index, int keyAscii) {
    (void)index;
    if (keyAscii == 13) Trapped([this] { Load_ReceivableList(); });
}

bool frmSearchRecievable::eventFilter(QObject* watched, QEvent* event) {
    const int box = txtSearch.indexOf(qobject_cast<QLineEdit*>(watched));
    if (box < 0) return ui::DialogForm::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) txtSearch_GotFocus(box);
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (ui::isEnterKey(key->key())) {
        txtSearch_KeyPress(box, 13);
        return true;
    }
    if (box != 0 || key->text().size() != 1 || !key->text().at(0).isPrint()) return false;
    // The last name takes no digits and only capitals.
    static const inhouse::KeyPress standIn;
    const inhouse::KeyPress& keys = KeyHelper != nullptr ? *KeyHelper : standIn;
    const int typed = key->text().at(0).unicode();
    if (keys.IsNumber(typed)) return true;
    const int upper = keys.AllUppers(typed);
    if (upper == typed) return false;
    txtSearch[0]->insert(QString(QChar(upper)));
    return true;
}

// The window comes back with the last search, but never with the focus in
// that list: a new name typed then Enter searches again rather than choose
// the patient of the last search. The criterion last searched is selected,
// so what is typed replaces it.
void frmSearchRecievable::showEvent(QShowEvent* event) {
    ui::DialogForm::showEvent(event);
    QLineEdit* box = txtSearch[0];
    for (QLineEdit* criterion : txtSearch)
        if (!criterion->text().isEmpty()) box = criterion;
    box->setFocus();
    box->selectAll();
}

void frmSearchRecievable::Command1_Click() {
    Trapped([this] { Load_ReceivableList(); });
}

void frmSearchRecievable::Command2_Click() {
    hide();
}

void frmSearchRecievable::optPatientType_Click(int index) {
    (void)index;
    Clear_ReceivableList();
}

bool frmSearchRecievable::inPatient() const {
    return optPatientType[0]->isChecked();
}

// ---- The list -----------------------------------------------------------------------

namespace {
constexpr int kListFields = 6;
constexpr std::size_t kBillingDateField = 5;

// Whether a field reads as blank text, found without writing it out: a
// datetime always reads as its date (the database layer makes no invalid
// one), and a short text is looked at in the bytes it is kept in.
bool readsBlank(const db::Value& value) {
    if (value.isNull()) return true;
    if (value.kind() == db::Kind::DateTime) return false;
    if (const std::optional<std::string_view> bytes = value.storedUtf8()) {
        const auto asciiBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
        if (std::all_of(bytes->begin(), bytes->end(), ascii))
            return std::all_of(bytes->begin(), bytes->end(), asciiBlank);
    }
    return value.toString().trimmed().isEmpty();
}

// The list's rows from the search's: the six fields in the list's order, no
// more than the list can hold (the grid puts its blank first column before
// them). A result of just those fields in that order (the embedded
// hospital's) is kept in its own block, so a long list makes no second copy
// of its rows.
db::Rows listRows(db::ResultSet result, const int (&fields)[kListFields], int limit) {
    db::Rows& rows = result.rows;
    if (rows.size() > std::size_t(limit)) rows.resize(std::size_t(limit), rows.width());
    bool inOrder = rows.width() == std::size_t(kListFields);
    for (int i = 0; i < kListFields && inOrder; ++i) inOrder = fields[i] == i;
    if (inOrder) return std::move(rows);
    db::Rows listed;
    listed.reserve(rows.size(), kListFields);
    for (const db::ConstRow& row : std::as_const(rows))
        listed.appendRow(kListFields, [&](std::size_t col) { return row[std::size_t(fields[col])]; });
    return listed;
}
}  // namespace

void frmSearchRecievable::Load_ReceivableList() {
    // Told once the list shows its rows: the patient looked for may be past
    // the last of them, and the nurse must not take the list for whole.
    if (fillList()) ui::MsgBox(cutListMessage(), ui::vbInformation, kNotification);
}

QString frmSearchRecievable::cutListMessage() {
    return QStringLiteral(
               "Only the first %1 patients found are listed. Please narrow the search by last name, "
               "hospital number or admission number.")
        .arg(ui::Format(ListLimit, QStringLiteral("#,##0")));
}

bool frmSearchRecievable::fillList() {
    mshflexList->setEnabled(true);
    mshflexList->setRedraw(false);
    // The last list's rows go before its texts are cleared: each value is let go once.
    mshflexList->setRows(2);
    mshflexList->grid().Clear();
    layOutList();
    // The last list's rows go before the next are read, so the new result
    // finds their block free, not memory the system must first clear.
    mshflexList->grid().releaseRoom();
    SelectedPatient.PatientType = inPatient() ? QStringLiteral("I") : QStringLiteral("O");
    db::Recordset found = hospital_query::Ask(ReceivableQueries::receivablePatientsQuery(
        inPatient() ? QStringLiteral("A") : QStringLiteral("O"), txtSearch[0]->text(), txtSearch[1]->text(),
        txtSearch[2]->text()));
    struct Finish {
        frmSearchRecievable* window;
        ~Finish() {
            window->mshflexList->setRedraw(true);
            window->ProgressBar1->hide();
            window->lblMessage->hide();
        }
    } finish{this};
    if (found.eof()) {
        mshflexList->setRows(2);
        mshflexList->setEnabled(false);
        return false;
    }
    ProgressBar1->show();
    lblMessage->setText(QStringLiteral("Loading..."));
    lblMessage->show();
    // The search procedure itself returns no more rows than the list holds
    // (TOP 32767), so a result that reaches the limit is taken as cut.
    const bool cut = found.recordCount() >= ListLimit;
    const qint16 count = qint16(qMin(found.recordCount(), ListLimit));
    SetProgressRange(*ProgressBar1, 1, count);
    static const char* const kFields[] = {"Hospital #",     "Admission #",     "Patient Name",
                                          "Admission Date", "Discharged Date", "Billing Date"};
    int fields[kListFields];
    for (int i = 0; i < kListFields; ++i) {
        fields[i] = found.fieldIndex(QLatin1String(kFields[i]));
        if (fields[i] < 0) (void)found[QLatin1String(kFields[i])];  // ADO's "Item cannot be found..."
    }
    // The rows and their colours reach the list as one change when the fill ends.
    ui::FlexGridModel::Batch batch(mshflexList->grid());
    db::Rows rows = listRows(found.release(), fields, ListLimit);
    // Whether each stay is billed is read from its field before the grid takes
    // it: a long list then writes no billing date out as text to find it there.
    std::vector<bool> billed;
    billed.reserve(rows.size());
    for (const db::ConstRow& row : std::as_const(rows)) billed.push_back(!readsBlank(row[kBillingDateField]));
    mshflexList->grid().takeDataRows(std::move(rows), 1);
    ProgressBar1->setValue(count);
    // Billed accounts are what the list is for; its legend names their colours.
    Color_ReceivableList([&billed](int row) { return billed[std::size_t(row - 1)]; });
    mshflexList->setFocus();
    return cut;
}

void frmSearchRecievable::Clear_ReceivableList() {
    mshflexList->grid().Clear();
    layOutList();
    mshflexList->setEnabled(false);
}

void frmSearchRecievable::Color_ReceivableList(const std::function<bool(int)>& billed) {
    mshflexList->setRedraw(false);
    const int lastCol = mshflexList->Cols() - 1;
    const auto colourOf = [&](int row) {
        const bool isBilled = billed(row);
        const bool cashBasis = !isBilled && !mshflexList->TextMatrix(row, 2).trimmed().isEmpty() &&
                               hospital_query::HasRow(ReceivableQueries::cashBasisQuery(
                                   mshflexList->TextMatrix(row, 2), SelectedPatient.PatientType));
        return ReceivableRowColourOf(isBilled, cashBasis);
    };
    // The list has no back colours of its own: each run of rows of one colour
    // (a long list of billed stays is one run) takes it as one range.
    const int rows = mshflexList->Rows();
    if (rows > 1) {
        int first = 1;
        RowColour colour = colourOf(first);
        for (int row = first + 1; row <= rows; ++row) {
            const RowColour next = row < rows ? colourOf(row) : colour;
            if (row < rows && next == colour) continue;
            mshflexList->grid().setCellColors(first, row - 1, 1, lastCol, QColor(), ColourOf(colour));
            first = row;
            colour = next;
        }
    }
    mshflexList->setRedraw(true);
}

// ---- The choice -----------------------------------------------------------------------

void frmSearchRecievable::mshflexList_DblClick() {
    Trapped([this] { chooseCurrentRow(); });
}

void frmSearchRecievable::mshflexList_KeyPress(int keyAscii) {
    if (keyAscii == 13) mshflexList_DblClick();
}

bool frmSearchRecievable::chooseCurrentRow() {
    const int row = mshflexList->Row();
    // The blank row of an empty list is no patient: nothing is chosen, and the
    // choice made before stands, as after "&Close".
    if (row < 1 || mshflexList->TextMatrix(row, 2).trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("No Records Found."), ui::vbInformation, kNotification);
        return false;
    }
    ClearReceivableChoice();
    ReceivableHospNum = mshflexList->TextMatrix(row, 1);
    ReceivableIdNum = mshflexList->TextMatrix(row, 2);
    SelectedPatient.PatientRow = qint16(row);
    SelectedPatient.InfoRow = qint16(row);
    if (!Check_ReceivableUpdate(ReceivableIdNum)) {
        ui::MsgBox(
            QStringLiteral("Record indicates that the Patient's Account was already been invoiced ! \r\n "
                           "Please contact Accounts Receivable Section."),
            ui::vbInformation, kNotification);
        ReceivableHospNum.clear();
        ReceivableIdNum.clear();
        return false;
    }
    if (PatientSearch->ValidatePatient(ReceivableHospNum.trimmed())) {
        const inhouse::clsPatientMaster& master = PatientSearch->PatientMaster;
        SelectedPatient.PatientFullName = master.Lastname.trimmed() + QStringLiteral(" ,") +
                                          master.FirstName.trimmed() + QLatin1Char(' ') +
                                          master.MiddleName.trimmed();
        SelectedPatient.PatientAddress = master.Address.CompleteAddress;
    }
    if (inPatient()) {
        if (!PatientSearch->ValidateAdmission(ReceivableIdNum)) {
            ui::MsgBox(QStringLiteral("No Records Found."), ui::vbInformation, kNotification);
            return false;
        }
        writeInPatient();
    } else if (!writeOutPatient()) {
        return false;
    }
    if (SwitchPatientMenus) SwitchPatientMenus(true);
    hide();
    return true;
}

void frmSearchRecievable::writeInPatient() {
    const inhouse::clsAdmission& admission = PatientSearch->Admission;
    SelectedPatient.RoomClassID = admission.Room.RoomClassID;
    SelectedPatient.RoomID = admission.Room.RoomID;
    SelectedPatient.setAdmissionDates(admission.AdmissionDate, admission.DischargeDate);
    const QString account = admission.Account.AccountNumber.trimmed();
    SelectedPatient.AccountNumber = account.isEmpty() ? ReceivableHospNum.trimmed() : account;
    ReceivableCompany =
        ReceivableCompanyOf(SelectedPatient.AccountNumber, ReceivableHospNum, admission.Account.Company);
}

bool frmSearchRecievable::writeOutPatient() {
    inhouse::clsOutPatient& registration = PatientSearch->PatientClass.clsOutPatient;
    if (!registration.OpenOutPatient(ReceivableIdNum, ReceivableHospNum)) {
        ui::MsgBox(QStringLiteral("No Records Found."), ui::vbOKOnly);
        return false;
    }
    SelectedPatient.RoomClassID = QStringLiteral("A");
    SelectedPatient.RoomID = QStringLiteral("OPD");
    SelectedPatient.setAdmissionDates(registration.AdmissionDate, registration.DischargeDate);
    const QString account = registration.Account.AccountNumber.trimmed();
    SelectedPatient.AccountNumber = account.isEmpty() ? ReceivableHospNum.trimmed() : account;
    ReceivableCompany =
        ReceivableCompanyOf(SelectedPatient.AccountNumber, ReceivableHospNum, registration.Account.Company);
    return true;
}

void frmSearchRecievable::Form_Unload(int& cancel) {
    (void)cancel;
    if (SwitchPatientMenus) SwitchPatientMenus(false);
}
