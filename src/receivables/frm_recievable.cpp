/*
 * Runs the window where charges are typed for a chosen patient and where charges already posted
 * can be picked for reprinting or cancelling. Load_ReceivableHeader drives it: it reads
 * ReceivableIdNum, fills the header from the admission or the out-patient registration, then
 * refills the posted list and opens the entry grid. headerLoaded_ gates both, so without a patient
 * nothing can be typed or picked. The window writes to shared globals such as SelectedPatient;
 * Form_Load keeps the shared selection first and Form_Unload gives it back. Cell editing is left
 * to ui::EntryGrid, set up by gridConfig.
 */
#include "frm_recievable.h"

#include "frm_search_recievable.h"
#include "receivable_rules.h"

#include "charges/charge_entry_layout.h"
#include "charges/charge_rules.h"
#include "charges/charge_slip_numbers.h"
#include "chart/chart_header_values.h"
#include "platform/inhouse/helper_objects.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/entry_grid/entry_grid_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/keyed_list.h"
#include "platform/ui/units.h"
#include "platform/ui/workspace.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/parameters.h"
#include "shared/settings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace receivables;

namespace {

const QString kEntryFormat = QStringLiteral(
    "<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ||||||||||||<Dosage "
    "ID");
// Captions columns 0 to 6. mshflexList_Click tests column 6, the ChargeSlip #, by its index, so
// moving a caption means changing that test too.
const QString kListFormat =
    QStringLiteral("  |<Dept. |<Item. #|< Item   Description    |<QTY|<Amount |<ChargeSlip #");
// A twip is 1/1440 inch, so this is about 8.1 inches, or 781 pixels at 96 per inch.
constexpr int kListWidthTwips = 11715;
const QString kHeaderDate = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

// An invalid date becomes an empty text, so a patient without a discharge date gets an empty box.
QString headerDate(const QDateTime& when) {
    return when.isValid() ? ui::Format(when, kHeaderDate) : QString();
}

// Days from the admission to the server's date, both taken as dates only.
qint16 daysSince(const QDateTime& admitted) {
    if (!admitted.isValid()) return 0;
    // Times of day do not count: an admission at 23:50 is one day old at 00:10 the next morning.
    return qint16(admitted.date().daysTo(ServerDate.date()));
}

// Gives "Last ,First Middle". Only trailing spaces are cut from each part.
QString personName(const inhouse::PatientRecord& p) {
    return ui::RTrim(p.Lastname) + QStringLiteral(" ,") + ui::RTrim(p.FirstName) + QLatin1Char(' ') +
           ui::RTrim(p.MiddleName);
}

}  // namespace

frmRecievable::frmRecievable(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("frmRecievable"));
    setWindowTitle(QStringLiteral("Recievable Update"));
    setFont(QFont(QStringLiteral("Arial"), 9));
    // Has to run before the connections below: it creates mshflexList and fills Command1 and
    // cmdOption.
    layOut();
    ui::dropApostropheKeys(this);
    connect(mshflexList, &ui::FlexGrid::Click, this, [this] { Trapped([this] { mshflexList_Click(); }); });
    connect(mshflexList, &ui::FlexGrid::DblClick, this, [this] { mshflexList_DblClick(); });
    // A line is what a cancel reads of it, so its every listed cell is its key.
    choice_ = &ui::KeyedList::attach(
        *mshflexList, ui::ChosenLine::cellsFrom(1), [this] { Trapped([this] { mshflexList_Click(); }); },
        [this] { mshflexList_DblClick(); });
    // Both buttons act on the chosen line, so they go dead when the choice ends; mshflexList_Click
    // enables them again for a listed charge.
    choice_->whenChoiceEnds([this] {
        for (QPushButton* actsOnTheLine : cmdOption) actsOnTheLine->setEnabled(false);
    });
    // Each lambda holds its own copy of i, so the button's place in the array is what tells the
    // click handler which button it was.
    for (int i = 0; i < Command1.size(); ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    for (int i = 0; i < cmdOption.size(); ++i)
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
}

ui::EntryGrid& frmRecievable::entry() {
    return entryView->engine();
}

ui::EntryGridConfig frmRecievable::gridConfig() {
    ui::EntryGridConfig config;
    config.formatString = kEntryFormat;
    config.cols = kColumns;
    // Indexed by column, in the order of the captions in kEntryFormat: 3 characters for the
    // department code, 8 for the item code and 35 for the description. The two lists below are
    // indexed the same way.
    config.maxLength = {0, 3, 8, 35, 0, 0, 0, 0};
    config.numeric = {false, false, false, false, true, false, false, false};
    config.exempt = {0, 0, 0, 0, 0, 0, 0, 0};
    config.hints = {
        {kDepartment, QStringLiteral("Type the Charging Code..(See Department Codes for the list)")},
        {kItem, QStringLiteral("Type the Service Code or First letters of Service Name then Press the "
                               "<Enter> Key")},
        {kQuantity, QStringLiteral("Type how many quantity to charge...")},
        {kAmount, QStringLiteral("Type the total amount to charge.....")}};
    config.hintsOnEveryListedColumn = true;
    config.requiredColumns = {kDepartment, kItem, kQuantity};
    config.lastColumn = kAmount;
    config.leaveLimit = 8;
    config.enterAddRowBelow = 8;
    // End stops at the amount: the hidden values of a line are never typed.
    config.endLimit = kAmount;
    config.codeColumn = kItem;
    config.sameAsCurrent = {kDepartment};
    // Nothing is typed against an item the line does not hold yet.
    config.itemColumn = kDescription;
    // These two cells stay open on an empty line because they are what is typed to find its item.
    config.openWithoutItem = {kDepartment, kItem};
    config.departmentColumn = kDepartment;
    config.valueColumns = {kQuantity, kUnitPrice, kAmount};
    config.reloadAfterEveryKey = false;
    config.boxHeightFollowsCell = true;
    config.focusAfterDelete = true;
    // Hands the five cells to the charge rules, so what counts as a complete line is decided there
    // and not in the grid.
    config.completeRow = [](const ui::EntryGrid& grid, int row) {
        const auto& g = grid.grid();
        return charges::lineComplete(g.TextMatrix(row, kDepartment), g.TextMatrix(row, kItem),
                                     g.TextMatrix(row, kQuantity), g.TextMatrix(row, kUnitPrice),
                                     g.TextMatrix(row, kAmount));
    };
    // A failure inside a key's work ends the key with the standard message; the cells written so far stay.
    config.enterWork = [this](ui::EntryGrid&, int row, int col) {
        // Starts as false, so work that fails inside Trapped before it returns leaves the key
        // refused.
        bool accepted = false;
        Trapped([&] { accepted = enterWork(row, col); });
        return accepted;
    };
    // A function rather than a fixed column: IsShowAmount and EntryEditMode are read when the grid
    // asks, not when the configuration is built.
    config.wrapColumn = [] { return LastEditableColumn(IsShowAmount, EntryEditMode); };
    config.allUppers = [](int keyAscii) {
        // Used while KeyHelper is null, so typing works without it. Being static, it is built once
        // and not for every key.
        static const inhouse::KeyPress standIn;
        return (KeyHelper != nullptr ? *KeyHelper : standIn).AllUppers(keyAscii);
    };
    return config;
}

void frmRecievable::layOut() {
    QGridLayout* header = layOutHeader(this);
    // The admission and discharge dates carry their time here: each box holds
    // the widest such date whole (its frame and margins on top of the text).
    const QString widestDate = headerDate(QDateTime(QDate(2026, 12, 28), QTime(12, 58, 58)));
    for (QLineEdit* date : {txtDateAdmitted, txtDateDischarged})
        date->setMinimumWidth(date->fontMetrics().horizontalAdvance(widestDate) + 12);

    entryView = new ui::EntryGridView(gridConfig(), this);
    // These two are shortcuts to the view's own widgets, so a write through them goes to the grid
    // that entry() works on.
    mshflexEntry = entryView->mshflexEntry;
    txtEntry = entryView->txtEntry;
    auto* entryFrame = new QGroupBox(this);
    (new QVBoxLayout(entryFrame))->addWidget(entryView);

    // The order is a contract: Command1_Click receives the index, and the lines below pick buttons
    // by it. 0 saves, 1 ignores, 2 exits, 3 searches, 4 deletes and 5 lists the charges entered.
    Command1 = {new QPushButton(QStringLiteral("&Save"), this),
                new QPushButton(QStringLiteral("&Ignore"), this),
                new QPushButton(QStringLiteral("E&xit"), this),
                new QPushButton(QStringLiteral("Search Patient"), this),
                new QPushButton(QStringLiteral("&Delete"), this),
                new QPushButton(QStringLiteral("&List of Charges Entered"), this)};
    QFont bold = Command1[3]->font();
    bold.setBold(true);
    Command1[3]->setFont(bold);
    Command1[0]->setEnabled(false);
    lblDeptCode = new QLabel(this);
    lblDeptCode->hide();
    // The buttons are passed in another order than their indexes: search, delete, save, ignore,
    // exit. Command1[5] is left out here and placed in the bottom row beside the cmdOption
    // buttons.
    const charges::ChargeWindowParts parts = charges::MakeChargeWindowParts(
        this, entryView, {Command1[3], Command1[4], Command1[0], Command1[1], Command1[2]});
    lblMessage = parts.lblMessage;
    lvwDepartments = parts.lvwDepartments;
    mshflexList = parts.mshflexList;
    txtMessage = parts.txtMessage;

    lblNote = new QLabel(
        QStringLiteral(
            "Note  :  To cancel charges, click on the list of charges entered.Use the Arrow Keys to "
            "choose and then press the Enter Key or Double Click the Charges.."),
        this);
    lblNote->setWordWrap(true);
    // Index 0 reprints and index 1 cancels; resetPostedList and mshflexList_Click rely on these
    // places.
    cmdOption = {new QPushButton(QStringLiteral("Re-print ChargeSlip"), this),
                 new QPushButton(QStringLiteral("Cancel Charges"), this)};
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblNote, 1);
    bottom->addWidget(Command1[5]);
    bottom->addWidget(cmdOption[0]);
    bottom->addWidget(cmdOption[1]);

    charges::ArrangeChargeWindow(this, header, entryFrame, parts, bottom);
}

QString frmRecievable::cell(int row, int col) const {
    return mshflexEntry->TextMatrix(row, col);
}

void frmRecievable::setCell(int row, int col, const QString& text) {
    mshflexEntry->setTextMatrix(row, col, text);
}

void frmRecievable::Form_Load() {
    // Whatever the screens write of the shared selection goes back when this window closes.
    keptPatient_.keep();
    // Comes after keep(), so that what Form_Unload restores is the selection as it stood before
    // this window touched it.
    ClearReceivableChoice();
    IsPSIOxygen = false;
    initialiseEntry();
    // The room class that prices a line is the patient's: until one is chosen
    // there is nothing to price by.
    allowEntry(false);
    resetPostedList();
    charges::SetPostedListWidths(*mshflexList, kListWidthTwips, 2000);
    Load_DepartmentCodes();
}

// Starts a fresh set of charge lines: drops the remembered slip number, reloads the grid, numbers
// the first row and puts the text box on its department cell. Lines typed before do not outlive
// this, which is why Load_ReceivableHeader calls it only when the patient's id has changed.
void frmRecievable::initialiseEntry() {
    Forget_ChargeSlipNumber();
    entryView->Load();
    setCell(1, kLabel, QStringLiteral(" 1"));
    Load_HospitalSettings();
    charges::SetEntryColumnWidths(*mshflexEntry);
    entry().PutTextBox(kDepartment, 1);
}

void frmRecievable::allowEntry(bool allowed) {
    entryView->setEnabled(allowed);
    if (allowed) {
        // Qt gives a hidden widget the focus later, when it is shown, so the box is asked only
        // while it is visible.
        if (txtEntry->isVisible()) txtEntry->setFocus();
    } else {
        txtEntry->clearFocus();
    }
}

void frmRecievable::showFromMenu() {
    ui::showInWorkspace(this, ui::mainWorkspace());
    showMaximized();
    // Has to follow the two calls above: isVisible stays false until the window that holds the box
    // is shown.
    if (txtEntry->isVisible()) txtEntry->setFocus();
}

bool frmRecievable::event(QEvent* event) {
    // Back in front, from another window or another of the workspace's: the
    // nurse chose among the lines before she turned away, and Enter on the
    // list and the buttons that act on a line wait until she chooses again.
    if (event->type() == QEvent::WindowDeactivate) choice_->wentBehind();
    // Ending the choice leads to the callback set in the constructor, which disables both
    // cmdOption buttons.
    if (event->type() == QEvent::WindowActivate) choice_->end();
    // Activation is only observed above; the base class still has to handle the event.
    return ui::Form::event(event);
}

void frmRecievable::keyPressEvent(QKeyEvent* event) {
    // Key presses get here when the focused child does not use them. F3 goes to the entry grid and
    // stops here, without reaching the base class.
    if (event->key() == Qt::Key_F3) {
        Trapped([this] { entry().Form_KeyDown(ui::kKeyF3); });
        return;
    }
    ui::Form::keyPressEvent(event);
}

void frmRecievable::Form_Unload(int& cancel) {
    (void)cancel;
    // Refreshes the shared patient objects for the patient this window leaves selected, so it must
    // run before restore() puts the earlier selection back. Trapped keeps a failure here from
    // skipping the unload and the restore below.
    Trapped([] {
        const QString idNum = SelectedPatient.PatientIdNum.trimmed();
        if (idNum.isEmpty()) return;
        // An id ending in B belongs to an out-patient registration, any other to an admission.
        // Load_ReceivableHeader splits by the same rule, and the two must agree.
        if (!idNum.endsWith(QLatin1Char('B'))) {
            if (PatientSearch->ValidateAdmission(SelectedPatient.PatientIdNum))
                PatientSearch->Admission.Refresh();
        } else {
            inhouse::clsOutPatient& registration = PatientSearch->PatientClass.clsOutPatient;
            if (registration.OpenOutPatient(SelectedPatient.PatientIdNum, SelectedPatient.PatientHospNum))
                registration.Refresh();
        }
    });
    if (ui::isLoaded<frmSearchRecievable>()) ui::Unload(ui::forms().get<frmSearchRecievable>());
    keptPatient_.restore();
}

// ---- The patient header ------------------------------------------------------------

void frmRecievable::clearHeader() {
    // The loaders do not fill every box: an out-patient header sets neither blood type nor
    // diagnosis, so without this sweep the last patient's would stay on screen.
    for (QLineEdit* box :
         {txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtId, txtPno, txtDateAdmitted, txtDob, txtRoom,
          txtDateDischarged, txtAge, txtSex, txtBloodType, txtStatus, txtDiagnosis})
        box->clear();
    // The previous patient's diet never stays under another patient's name.
    txtAdiet->clear();
}

void frmRecievable::Load_ReceivableHeader() {
    DaysAdmitted = 0;
    clearHeader();
    // Only the two loaders set this to true, each as its last step. If the patient is not found it
    // stays false, and the list and the entry grid stay closed.
    headerLoaded_ = false;
    const QString idNum = ReceivableIdNum.trimmed();
    if (!idNum.endsWith(QLatin1Char('B')))
        loadInPatientHeader();
    else
        loadOutPatientHeader();
    // Asks by txtId, which the loader above has just filled, so it cannot move ahead of the
    // loaders.
    const db::Recordset membership = hospital_query::Ask(ReceivableQueries::membershipQuery(txtId->text()));
    if (!membership.eof()) {
        ReceivableMembership = membership[QStringLiteral("Membership")].toString();
        ReceivableADMType = membership[QStringLiteral("ADMType")].toString();
    }
    // Another patient: the posted charges shown before are not this one's.
    if (headerLoaded_)
        Load_EntryList();
    else
        resetPostedList();
    // Lines priced for another admission's room class are not this one's to post.
    if (headerLoaded_ && txtId->text() != linesFor_) {
        initialiseEntry();
        linesFor_ = txtId->text();
    }
    // Comes last, so the grid opens only after any lines of another patient are gone.
    allowEntry(headerLoaded_);
}

void frmRecievable::loadInPatientHeader() {
    // Returning here leaves the header blank and headerLoaded_ false, which Load_ReceivableHeader
    // takes as no patient.
    if (!PatientSearch->ValidateAdmission(ReceivableIdNum.trimmed())) return;
    const inhouse::clsAdmission& a = PatientSearch->Admission;
    txtPatient->setText(personName(a.Patient));
    txtSex->setText(a.Patient.Sex);
    txtStatus->setText(a.Patient.CivilStatus.Description);
    txtDob->setText(a.Patient.BirthDate.isValid()
                        ? ui::Format(a.Patient.BirthDate, QStringLiteral("mm/dd/yyyy"))
                        : QString());
    txtDiagnosis->setText(a.History.AdmittingDiagnosis);
    RoomStation = a.Room.Station.Description;
    txtAge->setText(a.Age);
    txtPno->setText(a.HospitalNumber);
    txtId->setText(a.IDNumber);
    txtRoom->setText(a.Room.RoomID);
    // Goes to the shared selection, not just to a box, because the room class decides the prices
    // of the lines typed next.
    SelectedPatient.RoomClassID = a.Room.RoomClassID;
    txtDateAdmitted->setText(headerDate(a.AdmissionDate));
    txtDateDischarged->setText(headerDate(a.DischargeDate));
    DaysAdmitted = daysSince(a.AdmissionDate);
    // Box 1 holds the admitting doctor, set last, and boxes 2 and 3 the attending doctors. For
    // out-patients the boxes follow the registration's own numbering instead.
    txtDoctor2->setText(a.AttendingDoctor1.CompleteName);
    txtDoctor3->setText(a.AttendingDoctor2.CompleteName);
    txtDoctor1->setText(a.AdmittingDoctor.CompleteName);
    // Looks the patient up by the hospital number, so txtPno must be filled first.
    if (PatientSearch->PatientMaster.LoadPatient(txtPno->text())) {
        const inhouse::clsPatientMaster& master = PatientSearch->PatientMaster;
        HeaderAddress = master.Address.CompleteAddress;
        SelectedPatient.AccountNumber = master.Account.AccountNumber;
        txtBloodType->setText(master.BloodType);
    }
    const db::Recordset diet = hospital_query::Ask(ReceivableQueries::dietQuery(txtId->text()));
    txtAdiet->setText(diet.eof() ? QString() : diet[QStringLiteral("Diet")].toString());
    // Set last, so a return or a failure further up never marks a half-filled header as loaded.
    headerLoaded_ = true;
}

void frmRecievable::loadOutPatientHeader() {
    inhouse::clsOutPatient& o = PatientSearch->PatientClass.clsOutPatient;
    if (!o.OpenOutPatient(ReceivableIdNum, ReceivableHospNum)) return;
    // The room class is a fixed value for out-patients rather than one read from the registration,
    // so their lines have a class to be priced by.
    SelectedPatient.RoomClassID = QStringLiteral("A");
    SelectedPatient.RoomID = QStringLiteral("OPD");
    txtPatient->setText(personName(o.Patient));
    txtSex->setText(o.Patient.Sex);
    txtStatus->setText(o.Patient.CivilStatus.Description);
    txtDob->setText(o.Patient.BirthDate.isValid()
                        ? ui::Format(o.Patient.BirthDate, QStringLiteral("mm/dd/yyyy"))
                        : QString());
    txtAge->setText(o.Patient.Age);
    txtPno->setText(o.HospitalNumber);
    txtRoom->setText(QStringLiteral("ER/OPD"));
    RoomStation = QStringLiteral("ER/OP Department");
    SelectedPatient.AccountNumber = o.Account.AccountNumber;
    txtId->setText(o.IDNumber);
    // The registration's own doctors, each in its box.
    txtDoctor1->setText(o.Doctor1.CompleteName);
    txtDoctor2->setText(o.Doctor2.CompleteName);
    txtDoctor3->setText(o.Doctor3.CompleteName);
    txtDateAdmitted->setText(headerDate(o.AdmissionDate));
    txtDateDischarged->setText(headerDate(o.DischargeDate));
    DaysAdmitted = daysSince(o.AdmissionDate);
    headerLoaded_ = true;
}

// ---- The departments and the posted charges ------------------------------------------

void frmRecievable::Load_DepartmentCodes() {
    db::Recordset codes = hospital_query::Ask(ReceivableQueries::departmentCodesQuery());
    // The tree takes ownership of each item through its parent argument. Items are added without
    // clearing the tree, so a second call would list every department twice; Form_Load calls it
    // once.
    for (; !codes.eof(); codes.moveNext())
        new QTreeWidgetItem(lvwDepartments, {codes[QStringLiteral("RevenueID")].toString(),
                                             codes[QStringLiteral("ItemName")].toString()});
}

bool frmRecievable::Check_DeptCode(const QString& code) const {
    // Checks against the list on screen, so Load_DepartmentCodes must have run before any code can
    // pass.
    return charges::DepartmentListed(*lvwDepartments, code);
}

// LocationID changes only on success. With no row or an empty value it keeps what it held, so the
// caller must go by the result.
bool frmRecievable::Get_LocationID(const QString& revenueCode) {
    const db::Recordset found = hospital_query::Ask(charges::ChargeQueries::locationQuery(revenueCode));
    if (found.eof()) return false;
    const QString location = found[QStringLiteral("LocationID")].toString();
    if (location.isEmpty()) return false;
    LocationID = location;
    return true;
}

void frmRecievable::resetPostedList() {
    mshflexList->grid().Clear();
    // One heading row and one blank row. Lines count from row 1.
    mshflexList->setRows(2);
    mshflexList->setFormatString(kListFormat);
    mshflexList->setCols(8);
    // The disabled state also serves as a flag: mshflexList_Click takes no row of a disabled list
    // for a charge.
    mshflexList->setEnabled(false);
    txtMessage->hide();
    cmdOption[0]->setEnabled(false);
    cmdOption[1]->setEnabled(false);
}

void frmRecievable::Load_EntryList() {
    // Read again after a cancel or a refresh: the line the nurse chose of the
    // same patient's list stays current, so a later cancel never falls on another.
    const QString query =
        charges::ChargeQueries::postedChargesQuery(txtPno->text(), txtId->text(), CurrentStationID);
    choice_->reread(query, [&] {
        // Off until the end of the refill, so the reset and the new rows appear as one change.
        mshflexList->setRedraw(false);
        // Also disables the list and both cmdOption buttons, so a patient without posted charges
        // needs only the message below.
        resetPostedList();
        charges::SetPostedListWidths(*mshflexList, kListWidthTwips, 2000);
        const db::Recordset posted = hospital_query::Ask(query);
        if (posted.eof()) {
            txtMessage->show();
            mshflexList->setRows(2);
        } else {
            mshflexList->bindRecordset(posted);
            charges::CaptionPostedList(*mshflexList, kListFormat);
            charges::SetPostedListWidths(*mshflexList, kListWidthTwips, 2400);
            // The bound records can bring more columns than the list shows. Those from 8 on stay
            // in the grid at width zero, so their values can still be read from the row.
            for (int col = 8; col < mshflexList->Cols(); ++col) mshflexList->setColWidth(col, 0);
            mshflexList->setEnabled(true);
        }
        mshflexList->setRedraw(true);
    });
}

void frmRecievable::mshflexList_Click() {
    // Comes before IsPrintChargeSlip is tested below, so each click goes by freshly loaded
    // settings.
    Load_HospitalSettings();
    const int row = mshflexList->Row();
    // Only a listed charge of the patient shown can be printed again or cancelled.
    const bool aCharge = mshflexList->isEnabled() && row >= 1 && row < mshflexList->Rows() &&
                         !mshflexList->TextMatrix(row, 6).trimmed().isEmpty();
    // Reprinting also depends on a setting; cancelling needs only a listed charge.
    cmdOption[0]->setEnabled(aCharge && IsPrintChargeSlip);
    cmdOption[1]->setEnabled(aCharge);
    cmdOption[1]->show();
}
