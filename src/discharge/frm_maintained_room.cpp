/*
 * Two dialogs work on the maintained room of one admission, one replacing it and the other
 * revoking it. Both fill a shared patient header through header.load(), whose recordset also
 * carries the room now kept, and their writes take the admission id back from that header. In the
 * change dialog a typed or picked room goes through PatientSearch's validation, which leaves the
 * station and rate to save beside the text they belong to; a later edit makes the texts differ and
 * calls for a new validation. The writes run inside Trapped, and a flag set as their last step
 * decides whether the success message and the closing follow.
 */
#include "frm_maintained_room.h"

#include "box_events.h"
#include "maintained_room_queries.h"

#include "platform/db/column_widths.h"
#include "platform/db/connection.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"
#include "shared/selected_patient.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace discharge;

namespace {

QLabel* valueLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(ui::twipsToPixels(1500));
    return label;
}

// The patient's frame: captions on the left, values beside them.
QGroupBox* headerFrame(QWidget* parent, MaintainedRoomHeader& header) {
    auto* frame = new QGroupBox(parent);
    auto* grid = new QGridLayout(frame);
    for (const char* caption : {"PATIENT NAME", "ADM DATE", "HOSP. #", "ADM. #"})
        header.lblInfo << new QLabel(QString::fromLatin1(caption), frame);
    // The captions were appended first, so the values land at 4 to 7 and row i pairs label i with
    // label i + 4: "HOSP. #" at 2 sits beside value 6.
    for (int i = 0; i < 4; ++i) header.lblInfo << valueLabel(frame);
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(header.lblInfo[i], i, 0);
        grid->addWidget(header.lblInfo[i + 4], i, 1);
    }
    grid->setColumnStretch(1, 1);
    return frame;
}

// The patient's frame, the room's rows, the two buttons at the right.
void stack(QDialog* window, QGroupBox* frame, QGridLayout* room, const QVector<QPushButton*>& options) {
    room->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* option : options) buttons->addWidget(option);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(frame);
    layout->addLayout(room);
    layout->addLayout(buttons);
}

}  // namespace

// The label itself is the store of the id, so this is empty until load() has filled it.
QString MaintainedRoomHeader::idNum() const {
    return ui::Trim(lblInfo[7]->text());
}

db::Recordset MaintainedRoomHeader::load() {
    // The labels are filled before the query because its key, idNum(), is read back from label 7.
    // The name comes from another global than the rest, so both must stand for the same patient.
    const inhouse::clsAdmission& admission = PatientSearch->Admission;
    lblInfo[4]->setText(SelectedPatient.PatientFullName);
    lblInfo[5]->setText(ui::Format(admission.AdmissionDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")));
    lblInfo[6]->setText(admission.HospitalNumber);
    lblInfo[7]->setText(admission.IDNumber);
    return CurrentUser->sqlConnection().execute(MaintainedRoomSql(idNum()));
}

// ---- change -----------------------------------------------------------------

frmMaintainedRoom::frmMaintainedRoom(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmMaintainedRoom"));
    setWindowTitle(QStringLiteral("Change Maintained Room"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QGroupBox* frame = headerFrame(this, header);
    txtRoom = new QLineEdit(this);
    ui::limitLength(txtRoom, db::width::kRoomID);
    ui::upperCaseKeys(txtRoom);
    txtRoom->installEventFilter(this);
    cmdRoom = new QPushButton(QStringLiteral("..."), this);
    cmdRoom->setAutoDefault(false);
    cmdRoom->setFixedWidth(ui::twipsToPixels(400));
    connect(cmdRoom, &QPushButton::clicked, this, &frmMaintainedRoom::cmdRoom_Click);
    // Slots 0 and 1 hold null pointers so that the station label keeps index 2; a loop over this
    // vector has to skip them.
    for (int i = 0; i < 3; ++i) lblMaintainedRoom << (i == 2 ? valueLabel(this) : nullptr);
    cmdOption = ButtonArray(this, {QStringLiteral("&Save"), QStringLiteral("&Exit")},
                            [this](int index) { cmdOption_Click(index); });

    auto* room = new QGridLayout;
    room->addWidget(new QLabel(QStringLiteral("Maintained Rm."), this), 0, 0);
    room->addWidget(txtRoom, 0, 1);
    room->addWidget(cmdRoom, 0, 2);
    room->addWidget(new QLabel(QStringLiteral("Station Name"), this), 1, 0);
    room->addWidget(lblMaintainedRoom[2], 1, 1, 1, 2);
    stack(this, frame, room, cmdOption);
    setTabOrder(txtRoom, cmdRoom);
    setTabOrder(cmdRoom, cmdOption[0]);
    setTabOrder(cmdOption[0], cmdOption[1]);
    ui::dropApostropheKeys(this);
    ui::freeTextBoxes(this);
}

// A query that fails here leaves oldRoomRead_ false, which makes save() read the old room again
// before it writes.
void frmMaintainedRoom::Form_Load() {
    Trapped([this] { Load_MaintainedRoom(); });
}

void frmMaintainedRoom::Load_MaintainedRoom() {
    const db::Recordset rs = header.load();
    keepOldRoom(rs);
    if (rs.eof()) return;
    // validatedRoom_ stays empty here, so even an unchanged room is looked up before it is saved;
    // that look-up is what fills KeptStation and KeptRate.
    txtRoom->setText(OldRoomID);
    lblMaintainedRoom[2]->setText(ui::Nz(rs[QStringLiteral("Station")]));
}

// No row gives an empty OldRoomID but still counts as read, which tells "no room kept" from "not
// known". The flag is set last, so a field that fails to read leaves it false.
void frmMaintainedRoom::keepOldRoom(const db::Recordset& record) {
    OldRoomID = record.eof() ? QString() : ui::Nz(record[QStringLiteral("OldRoomID")]);
    oldRoomRead_ = true;
}

void frmMaintainedRoom::takeValidatedRoom() {
    const inhouse::RoomRecord& room = PatientSearch->Room;
    txtRoom->setText(room.RoomID);
    lblMaintainedRoom[2]->setText(room.Station.Description);
    KeptStation = room.Station.Code;
    KeptRate = MaintainedRoomRate(room.RoomRate.toDouble());
    // Read back from the box and not from room.RoomID, because the later tests compare with the
    // box, and a line edit cuts text at its maximum length.
    validatedRoom_ = ui::Trim(txtRoom->text());
}

// Unlike txtRoom_Validate(), a false answer here leaves the box, the kept station and rate, and
// validatedRoom_ as they were.
void frmMaintainedRoom::cmdRoom_Click() {
    Trapped([this] {
        if (PatientSearch->ValidateRoom(QString())) takeValidatedRoom();
    });
}

// cancel is raised here but not lowered, so callers pass it in as false.
void frmMaintainedRoom::txtRoom_Validate(bool& cancel) {
    // Cleared before the look-up: when that is refused or fails, the station and rate still kept
    // belong to an earlier room, and the empty text stops save() from using them.
    validatedRoom_.clear();
    const bool looked = Trapped([this, &cancel] {
        if (PatientSearch->ValidateRoom(txtRoom->text()))
            takeValidatedRoom();
        else
            cancel = true;
    });
    // A room whose look-up failed has no station or rate to save with.
    if (!looked) cancel = true;
}

// Enter, and leaving the room box for another box of the window, validate it.
bool frmMaintainedRoom::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtRoom && IsEnterPress(event)) {
        bool cancel = false;
        // The focus has not left the box, so cancel needs no action. Returning true keeps Enter
        // from the dialog, which would press its default button.
        txtRoom_Validate(cancel);
        return true;
    }
    if (watched == txtRoom && LeftForAnotherBox(event, this, {cmdOption[1], cmdRoom}) &&
        ui::Trim(txtRoom->text()) != validatedRoom_) {
        bool cancel = false;
        txtRoom_Validate(cancel);
        // The focus is still moving while this event is handled, so it is brought back on the next
        // turn of the event loop. Passing txtRoom as context drops the call if the box is
        // destroyed first.
        if (cancel) QTimer::singleShot(0, txtRoom, [box = txtRoom] { box->setFocus(); });
    }
    return ui::DialogForm::eventFilter(watched, event);
}

void frmMaintainedRoom::cmdOption_Click(int index) {
    if (index == 1) {
        ui::Unload(this);
        return;
    }
    save();
}

// The station and rate saved are those of the room in the box: it is
// validated here unless it was the last room validated.
void frmMaintainedRoom::save() {
    // Stays false after a refused room as well as after a failed statement; the window then
    // remains open with what was entered.
    bool saved = false;
    Trapped([this, &saved] {
        // The isEmpty() test matters for a blank box: with nothing validated yet, both texts are
        // empty and would compare as equal, so the comparison alone would let the save through.
        if (validatedRoom_.isEmpty() || ui::Trim(txtRoom->text()) != validatedRoom_) {
            bool cancel = false;
            txtRoom_Validate(cancel);
            if (cancel) {
                txtRoom->setFocus();
                return;
            }
        }
        // The change names the room it replaces: read again when the load could not read it.
        if (!oldRoomRead_)
            keepOldRoom(CurrentUser->sqlConnection().execute(MaintainedRoomSql(header.idNum())));
        CurrentUser->sqlConnection().execute(ChangeMaintainedRoomSql(
            header.idNum(), txtRoom->text(), KeptStation, KeptRate, CurrentUser->EmployeeCode, OldRoomID));
        saved = true;
    });
    if (!saved) return;
    ui::MsgBox(QStringLiteral("Maintained Room Successfully Updated."), ui::vbOKOnly,
               QStringLiteral("Notification"));
    ui::Unload(this);
}

// ---- revoke -----------------------------------------------------------------

frmCancelMaintainedRoom::frmCancelMaintainedRoom(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmCancelMaintainedRoom"));
    setWindowTitle(QStringLiteral("Revoke Maintained Room"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QGroupBox* frame = headerFrame(this, header);
    // Slots 0 to 2 are null; the labels in use start at 3, so grid row 1, the station, shows label
    // 4.
    for (int i = 0; i < 6; ++i) lblMaintainedRoom << (i >= 3 ? valueLabel(this) : nullptr);
    cmdOption = ButtonArray(this, {QStringLiteral("&Revoke/Cancel"), QStringLiteral("&Exit")},
                            [this](int index) { cmdOption_Click(index); });
    auto* room = new QGridLayout;
    int row = 0;
    for (const char* caption : {"Maintained Rm.", "Station Name", "Rm. Rate"}) {
        room->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        room->addWidget(lblMaintainedRoom[3 + row], row, 1);
        ++row;
    }
    stack(this, frame, room, cmdOption);
    ui::freeTextBoxes(this);
}

void frmCancelMaintainedRoom::Form_Load() {
    Trapped([this] { Load_MaintainedRoom(); });
}

void frmCancelMaintainedRoom::Load_MaintainedRoom() {
    const db::Recordset rs = header.load();
    if (rs.eof()) return;
    // The column named OldRoomID holds the room kept now; it is "old" from the change window's
    // side, where it is about to be replaced.
    lblMaintainedRoom[3]->setText(ui::Nz(rs[QStringLiteral("OldRoomID")]));
    lblMaintainedRoom[4]->setText(ui::Nz(rs[QStringLiteral("Station")]));
    lblMaintainedRoom[5]->setText(ui::Nz(rs[QStringLiteral("RoomRate")]));
}

void frmCancelMaintainedRoom::cmdOption_Click(int index) {
    if (index == 1) {
        ui::Unload(this);
        return;
    }
    // Answering No and a failed statement both leave this false, and the window stays open.
    bool revoked = false;
    Trapped([this, &revoked] {
        if (ui::MsgBox(QStringLiteral("Are you sure you want to revoke this maintained room?"),
                       ui::vbQuestion + ui::vbYesNo, QStringLiteral("Confirmation")) != ui::vbYes)
            return;
        CurrentUser->sqlConnection().execute(
            ReleaseMaintainedRoomSql(header.idNum(), CurrentUser->EmployeeCode, QStringLiteral("C")));
        revoked = true;
    });
    if (!revoked) return;
    ui::MsgBox(QStringLiteral("Maintained room successfully revoked."), ui::vbExclamation,
               QStringLiteral("Notification"));
    ui::Unload(this);
}
