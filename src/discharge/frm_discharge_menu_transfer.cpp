// The Room Transfer tab of frmDischargeMenu: the new room validated under the
// rate and pending-request rules, the time of the move, and the move itself
// with the release of a maintained room.
#include "box_events.h"
#include "chart_boxes.h"
#include "discharge_menu_queries.h"
#include "discharge_menu_rules.h"
#include "frm_discharge_menu.h"
#include "hbps_rules.h"
#include "maintained_room_queries.h"

#include "chart/frm_final.h"
#include "platform/db/atomically.h"
#include "platform/db/column_widths.h"
#include "platform/db/connection.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace discharge;

// Builds the tab and returns its page; the controls stay reachable through the form's members.
// Timer2 gets its one-second interval here but is not started, and the maintained-room label and
// the clock box begin hidden.
QWidget* frmDischargeMenu::buildTransferTab() {
    auto* page = new QWidget(this);
    const auto locked = [page] {
        auto* box = new QLineEdit(page);
        box->setReadOnly(true);
        return box;
    };
    txtOldRoom = locked();
    txtOldStation = locked();
    txtNewRoom = new QLineEdit(page);
    ui::limitLength(txtNewRoom, db::width::kRoomID);
    ui::upperCaseKeys(txtNewRoom);
    // The filters on this box and on the time picker are what bring Enter and the loss of focus
    // into eventFilter. Without them neither box would be validated before Save.
    txtNewRoom->installEventFilter(this);
    txtNewStation = locked();
    dtpTimeTransfer = new QTimeEdit(page);
    dtpTimeTransfer->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    dtpTimeTransfer->installEventFilter(this);
    chkAdditionBeds = new QCheckBox(QStringLiteral("Addition Beds"), page);
    // The order of the captions fixes the index cmdTransfer_Click receives: 0 saves, 1 leaves. The
    // tab order and eventFilter's exception for Cancel count on the same positions.
    cmdTransfer = ButtonArray(page, {QStringLiteral("&Save New Room"), QStringLiteral("&Cancel")},
                              [this](int index) { cmdTransfer_Click(index); });
    lblMaintainRoom = new QLabel(QStringLiteral("Patient has maintained Room!"), page);
    lblMaintainRoom->setStyleSheet(QStringLiteral("color: yellow; font-weight: bold;"));
    lblMaintainRoom->setToolTip(QStringLiteral("Double Click To Transfer into the Maintained Room"));
    lblMaintainRoom->setVisible(false);
    txtTimeTransfer = locked();
    txtTimeTransfer->setVisible(false);
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &frmDischargeMenu::Timer2_Timer);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Old Room Number"), page), 0, 0);
    grid->addWidget(txtOldRoom, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Old Station"), page), 1, 0);
    grid->addWidget(txtOldStation, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("New Room Number"), page), 2, 0);
    grid->addWidget(txtNewRoom, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("New Station"), page), 3, 0);
    grid->addWidget(txtNewStation, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Time Transferrred"), page), 4, 0);
    grid->addWidget(dtpTimeTransfer, 4, 1);
    grid->addWidget(chkAdditionBeds, 5, 1);
    grid->addWidget(lblMaintainRoom, 6, 0, 1, 2);
    grid->addWidget(txtTimeTransfer, 7, 1);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdTransfer[0]);
    buttons->addWidget(cmdTransfer[1]);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
    setTabOrder(txtNewRoom, dtpTimeTransfer);
    setTabOrder(dtpTimeTransfer, chkAdditionBeds);
    setTabOrder(chkAdditionBeds, cmdTransfer[0]);
    setTabOrder(cmdTransfer[0], cmdTransfer[1]);
    return page;
}

// Enter in the new room validates it at once (in an empty box, by the rooms'
// picker); leaving the room box or the time for another box of the window
// validates them (not for Cancel). An empty box is left as it is: the picker
// its validation opens would hold the keys in it.
bool frmDischargeMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtNewRoom && IsEnterPress(event)) {
        bool cancel = false;
        txtNewRoom_Validate(cancel);
        // Returning true consumes the key, so Enter does not go on to the dialog and press a
        // default button.
        return true;
    }
    if ((watched == txtNewRoom || watched == dtpTimeTransfer) &&
        LeftForAnotherBox(event, this, {cmdTransfer[1]})) {
        bool cancel = false;
        if (watched == dtpTimeTransfer) {
            // The cancel flag is not looked at here, because dtpTimeTransfer_Validate puts the
            // focus back by itself. The room's validation only reports, so the branch below has to
            // do it.
            dtpTimeTransfer_Validate(cancel);
        } else if (!ui::Trim(txtNewRoom->text()).isEmpty() && roomStillToValidate()) {
            txtNewRoom_Validate(cancel);
            // The focus change is still under way while the filter runs, so the box takes the
            // focus back on the next turn of the event loop. Naming the box as context drops the
            // call if the box is gone by then.
            if (cancel) QTimer::singleShot(0, txtNewRoom, [box = txtNewRoom] { box->setFocus(); });
        }
    }
    return ui::DialogForm::eventFilter(watched, event);
}

bool frmDischargeMenu::roomStillToValidate() const {
    // With "201" validated, typing "202" makes this true, and typing "201" back makes it false
    // again without a second look-up. An empty validatedRoom_ means that no room has passed.
    return validatedRoom_.isEmpty() || ui::Trim(txtNewRoom->text()) != validatedRoom_;
}

void frmDischargeMenu::txtNewRoom_Validate(bool& cancel) {
    // Cleared first, so that each early exit below leaves the room unvalidated. Only a failed
    // look-up or an error sets cancel. The two rule refusals empty the boxes instead, and
    // saveNewRoom then stops at the blank room.
    validatedRoom_.clear();
    const bool looked = Trapped([this, &cancel] {
        if (!PatientSearch->ValidateRoom(txtNewRoom->text())) {
            cancel = true;
            return;
        }
        const inhouse::RoomRecord& room = PatientSearch->Room;
        // The box takes the room's own RoomID before validatedRoom_ is set from it, so the two
        // agree whatever was typed.
        txtNewRoom->setText(room.RoomID);
        txtNewStation->setText(room.Station.Description);
        // Kept for saveNewRoom, which works out the rate of the transfer from it.
        NewRoomRate = room.RoomRate;
        // Unread, a dearer room would need no Billing approval.
        Load_GatingSettings();
        if (TransferNeedsBillingApproval(IsValidateRoomTransfer, NewRoomRate,
                                         PatientSearch->Admission.RoomRate)) {
            ui::MsgBox(kBillingApprovalMessage, ui::vbCritical, QStringLiteral("Message"));
            txtNewRoom->clear();
            txtNewStation->clear();
            return;
        }
        if (PendingRequestsMatter(IsAllowRoomTransferWithPendingRequest, room.Station.Code,
                                  CurrentStationID)) {
            if (frmFinal* chart = OpenChart()) {
                // The grid is read only after Get_CanPenProc has run. Text in row 1, column 1 of
                // mshflexProcessed[1] counts as a pending request.
                chart->Get_CanPenProc();
                if (!chart->mshflexProcessed[1]->TextMatrix(1, 1).isEmpty()) {
                    ui::MsgBox(kPendingRequestsMessage, ui::vbCritical, QStringLiteral("Message"));
                    txtNewRoom->clear();
                    txtNewStation->clear();
                    return;
                }
            }
        }
        validatedRoom_ = ui::Trim(txtNewRoom->text());
    });
    // A room whose rate or station could not be read, or whose pending
    // requests could not be, is no room to move to.
    if (!looked) cancel = true;
}

void frmDischargeMenu::dtpTimeTransfer_Validate(bool& cancel) {
    Trapped([this, &cancel] {
        Get_ServerDate();
        // The picker holds only a time, so the day is the server's. For a patient admitted
        // yesterday, with the server at 14:00:00, a time of 13:30:00 passes and 14:05:00 is
        // refused.
        const QDateTime moment = JoinDateAndTime(ServerDate.date(), dtpTimeTransfer->time());
        if (WithinToTheSecond(PatientSearch->Admission.AdmissionDate, moment, ServerDate)) return;
        ui::MsgBox(QStringLiteral("Invalid Transfer Time ."), ui::vbCritical, QStringLiteral("Message"));
        cancel = true;
        // The message may have stood open for a while, so the server's time is read again before
        // it goes into the picker.
        Get_ServerDate();
        dtpTimeTransfer->setTime(ServerDate.time());
        QTimer::singleShot(0, dtpTimeTransfer, [picker = dtpTimeTransfer] { picker->setFocus(); });
    });
}

// Escape leaves as Cancel does.
void frmDischargeMenu::reject() {
    cmdTransfer_Click(1);
}

void frmDischargeMenu::cmdTransfer_Click(int index) {
    if (index == 1) {
        ui::Unload(this);
        return;
    }
    saveNewRoom();
}

void frmDischargeMenu::saveNewRoom() {
    if (RefuseUnreadChartHeader(idNum())) return;
    db::Connection& connection = CurrentUser->sqlConnection();
    // Kept apart from the result of Trapped: a refusal or a No returns from the lambda without an
    // error, so ran is true although nothing was written.
    bool moved = false;
    QString room;
    const bool ran = Trapped([&] {
        // The room moved to is the one the box shows, validated as the nurse
        // left it (a click on Save leaves it too).
        if (!txtNewRoom->text().isEmpty() && roomStillToValidate()) {
            bool cancel = false;
            txtNewRoom_Validate(cancel);
            if (cancel) {
                txtNewRoom->setFocus();
                return;
            }
        }
        // Read again after the validation, which may have rewritten or emptied the box. A room
        // refused for its rate or for pending requests therefore ends at the blank-room message
        // below.
        room = txtNewRoom->text();
        if (room.isEmpty()) {
            ui::MsgBox(QStringLiteral("Can't Save a Blank New Room"));
            return;
        }
        // An answer other than Yes closes the window; it does not go back to the tab.
        if (ui::MsgBox(QStringLiteral("Are you sure you want to Transfer this patient ") +
                           QStringLiteral(" to Room ") + room,
                       ui::vbQuestion + ui::vbYesNo) != ui::vbYes) {
            ui::Unload(this);
            return;
        }
        const db::Decimal rate = TransferRate(NewRoomRate, chkAdditionBeds->isChecked());
        Require_GatingSettings();
        // The tank query runs only when the setting is on, and a single row from it is enough to
        // stop the transfer.
        if (clsParameters::instance().AllowOpenCloseTank() &&
            !connection.execute(TransferTankSql(idNum())).eof()) {
            ui::MsgBox(
                QStringLiteral("You can't transfer patient right now, please turn-off the oxygen tank in "
                               "Post Charges."),
                ui::vbCritical, QStringLiteral("Notification"));
            return;
        }
        // The confirmation may have waited for its answer, so the server's date is read afresh.
        // The text joins that date with the picked time: 08:05 in the morning gives the date
        // followed by " 08:05:00 AM".
        Get_ServerDate();
        const QString when = ui::Format(ServerDate, QStringLiteral("MM/DD/YYYY")) +
                             ui::Format(JoinDateAndTime(ServerDate.date(), dtpTimeTransfer->time()),
                                        QStringLiteral(" hh:mm:ss AM/PM"));
        // The move and the release of the maintained room stand or fall together.
        db::atomically(connection, [&] {
            connection.execute(RoomTransferSql(idNum(), room, when, CurrentUser->EmployeeCode, rate));
            // Asked inside the same transaction. Without a maintained room only the move is
            // written.
            if (!connection.execute(MaintainedRoomSql(idNum())).eof())
                connection.execute(
                    ReleaseMaintainedRoomSql(idNum(), CurrentUser->EmployeeCode, QStringLiteral("R")));
        });
        // Reached only when the transaction has gone through; an exception skips it and leaves the
        // window open.
        moved = true;
    });
    if (!ran || !moved) return;
    ui::MsgBox(QStringLiteral("Patient Successfully Transfered to ") + room);
    ui::Unload(this);
    if (frmFinal* chart = OpenChart()) ui::Unload(chart);
}

// Offers the room the patient has kept as the new room: the row's OldRoomID goes into txtNewRoom,
// and the four room and station boxes become read-only. With no row the tab stays as it was.
// Filling the box does not mark the room as validated, so saveNewRoom still puts it through
// txtNewRoom_Validate unless that same room has already passed.
void frmDischargeMenu::Load_MaintainedRoom() {
    Trapped([this] {
        const db::Recordset rs = CurrentUser->sqlConnection().execute(MaintainedRoomSql(idNum()));
        if (rs.eof()) return;
        txtNewRoom->setText(ui::Nz(rs[QStringLiteral("OldRoomID")]));
        txtNewStation->setText(ui::Nz(rs[QStringLiteral("Station")]));
        for (QLineEdit* box : {txtOldRoom, txtOldStation, txtNewRoom, txtNewStation}) box->setReadOnly(true);
    });
}

void frmDischargeMenu::Timer2_Timer() {
    // This clock is the workstation's and is for display only; the move takes its time from
    // dtpTimeTransfer.
    txtTimeTransfer->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP")));
    // The label's own style sheet holds the blink state: yellow turns red on one tick and back to
    // yellow on the next.
    const bool yellow = lblMaintainRoom->styleSheet().contains(QLatin1String("yellow"));
    lblMaintainRoom->setStyleSheet(yellow ? QStringLiteral("color: red; font-weight: bold;")
                                          : QStringLiteral("color: yellow; font-weight: bold;"));
}
