// The discharge and room-transfer windows on a hospital-sized database with
// years of discharge orders, transfers, maintained rooms and diet orders:
// the room-transfer notices window opened (under 100 ms), and each save
// under 50 ms: the discharge order sent, a diet posted, a room transfer, a
// notice confirmed, a maintained room changed and revoked.
#include "discharge/frm_discharge_menu.h"
#include "discharge/frm_hbps.h"
#include "discharge/frm_maintained_room.h"
#include "discharge/frm_post_diet.h"
#include "discharge/frm_process_notification.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/script.h"

#include "support/open_chart.h"
#include "support/sized_hospital.h"
#include "support/waits.h"

#include <benchmark/benchmark.h>
#include <QDateEdit>
#include <QLineEdit>
#include <QTimeEdit>

namespace {

using bench::sizedHospital;

template <class Form>
void unload() {
    // isLoaded is asked first because get makes the form when there is none, which the prepare
    // steps below rely on; without the test a window would be opened just to be closed.
    if (ui::isLoaded<Form>()) ui::Unload(ui::forms().get<Form>());
    // Qt destroys objects given to deleteLater from a running event loop. Sending the deferred
    // deletes here frees the closed window at once, so that closed windows do not pile up over the
    // iterations.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Passes the validation dialog without typing: the callback fills both globals with the bench
// nurse and returns Accepted. Callers put it first in their script, ahead of the boxes that follow
// the validation.
ui::Script::Entry validated() {
    return ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"), [](QDialog&) {
        ValidatedUserID = QStringLiteral("N0102");
        ValidatedUserName = QStringLiteral("BENCH, NURSE");
        return int(QDialog::Accepted);
    });
}

// Dereferences open.chart, so callers test it for null first. The text is trimmed because it goes
// into quoted SQL literals, where stray blanks would become part of the value.
QString chartId(const bench::OpenChart& open) {
    return open.chart->txtId->text().trimmed();
}

void BM_RoomTransferNoticesOpen_HospitalSized(benchmark::State& state) {
    // Named so that it lives until the timing is over, though nothing reads it below; a temporary
    // would be destroyed at the end of this line.
    bench::OpenChart open(1);
    bench::timeWaits(
        state, sizedHospital(),
        [&] {
            frmProcessNotification& notices = *ui::forms().get<frmProcessNotification>();
            // A disabled grid is taken as a station without waiting notices; the run then fails
            // instead of reporting the time of an empty list.
            if (!notices.mshflexnotification->isEnabled())
                state.SkipWithError("no notice waits for the station");
        },
        [] { unload<frmProcessNotification>(); });
}
BENCHMARK(BM_RoomTransferNoticesOpen_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

// Times one save: `prepare` off the clock, `save` on it, `undo` off it again.
template <class Prepare, class Save, class Undo>
void timeSave(benchmark::State& state, Prepare&& prepare, Save&& save, Undo&& undo) {
    // Overwritten in each iteration, so the counter shows the statements of the last save, not a
    // sum or an average.
    qint64 statements = 0;
    for (auto _ : state) {
        prepare();
        // The log is cleared after prepare and counted before undo, so the SQL of those two steps
        // stays out of the count.
        sizedHospital().clearStatementLog();
        QElapsedTimer clock;
        clock.start();
        save();
        // The library wants seconds: 20,000,000 ns become 0.02, which kMillisecond shows as 20 ms.
        // Checks made inside save are on the clock too.
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        statements = sizedHospital().statementLog().size();
        undo();
    }
    state.counters["statements"] = double(statements);
}

void BM_DischargeOrderSend_HospitalSized(benchmark::State& state) {
    bench::OpenChart open(2);
    if (open.chart == nullptr) return state.SkipWithError("no admission in house");
    const QString id = chartId(open);
    frmHBPS* order = nullptr;
    timeSave(
        state,
        [&] {
            // Takes away the notice an earlier iteration sent, so each order starts from an
            // admission with none.
            sizedHospital().execute(
                QStringLiteral("DELETE FROM STATION..tbNurseDischargeNotice WHERE IDNum = '%1'").arg(id));
            order = ui::forms().get<frmHBPS>();
            // The last second of the day, so the order time is not earlier than the present at
            // whatever hour the benchmark runs.
            order->dtpOrderTime->setTime(QTime(23, 59, 59));
        },
        [&] {
            ui::Script none;
            order->Command1_Click(1);
            // A successful send closes the form itself, so a form still loaded means the order did
            // not go through.
            if (ui::isLoaded<frmHBPS>()) state.SkipWithError("the order was refused");
        },
        [] { unload<frmHBPS>(); });
}
// UseManualTime makes the library go by the times timeSave hands over; by its own clock the
// delete, the opening and the unloading would count as well.
BENCHMARK(BM_DischargeOrderSend_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DietSave_HospitalSized(benchmark::State& state) {
    bench::OpenChart open(3);
    if (open.chart == nullptr) return state.SkipWithError("no admission in house");
    frmPostDiet* diet = nullptr;
    // The undo step closes the window and leaves the database alone, so later iterations save REG
    // on an admission that earlier ones have already saved it for.
    timeSave(
        state,
        [&] {
            diet = ui::forms().get<frmPostDiet>();
            diet->txtDietCode->setText(QStringLiteral("REG"));
        },
        [&] {
            ui::Script boxes{
                validated(),
                {QStringLiteral("Successfully updated patient's diet."), 64, QStringLiteral("Notification")}};
            diet->Command1_Click(0);
            if (ui::isLoaded<frmPostDiet>()) state.SkipWithError("the diet was not saved");
        },
        [] { unload<frmPostDiet>(); });
}
BENCHMARK(BM_DietSave_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

// Moves between the station's two cheapest rooms and back (no dearer room
// waits for Billing's approval), the chart opened again for each.
void BM_RoomTransferSave_HospitalSized(benchmark::State& state) {
    std::unique_ptr<bench::OpenChart> open = std::make_unique<bench::OpenChart>(4);
    if (open->chart == nullptr) return state.SkipWithError("no admission in house");
    const QString id = chartId(*open);
    const QString hosp = open->chart->txtPno->text().trimmed();
    // RoomID breaks ties between rooms of one rate, so the same two rooms come back on every run
    // over the same data.
    db::Recordset rooms = sizedHospital().execute(QStringLiteral(
        "SELECT TOP 2 RoomID FROM BUILD_FILE..tbCoRoom WHERE StationID = 'TLM' ORDER BY RoomRate, RoomID"));
    const QString first = rooms["RoomID"].toString();
    rooms.moveNext();
    // With a single room in the station both names hold that room, and each transfer goes to it.
    const QString second = rooms.eof() ? first : rooms["RoomID"].toString();
    int n = 0;
    frmDischargeMenu* menu = nullptr;
    QString room;
    timeSave(
        state,
        [&] {
            // The transfer before may have closed the chart. It is opened again from hosp and id,
            // copied out before the first move because the text boxes they came from go with the
            // window.
            if (!ui::isLoaded<frmFinal>()) open->chart = bench::openChartWindow(hosp, id);
            menu = ui::forms().get<frmDischargeMenu>();
            // With n at 0, 1, 2 the target is first, second, first, so consecutive iterations ask
            // for different rooms.
            room = (n++ % 2 == 0) ? first : second;
            menu->txtNewRoom->setText(room);
            bool cancel = false;
            // Called by hand, as setText does not move the focus out of the box; the cancel result
            // is not read.
            menu->txtNewRoom_Validate(cancel);
            menu->dtpTimeTransfer->setTime(QTime(0, 0, 1));
        },
        [&] {
            // Built here because both texts carry the room that prepare has just chosen.
            ui::Script boxes{
                {QStringLiteral("Are you sure you want to Transfer this patient  to Room ") + room,
                 36,
                 {},
                 6},
                {QStringLiteral("Patient Successfully Transfered to ") + room, 0, {}}};
            menu->cmdTransfer_Click(0);
            if (ui::isLoaded<frmDischargeMenu>()) state.SkipWithError("the transfer was refused");
        },
        [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
    // If the last transfer closed the chart, the pointer is cleared so that OpenChart does not end
    // its life holding a window that is gone.
    if (!ui::isLoaded<frmFinal>()) open->chart = nullptr;
}
BENCHMARK(BM_RoomTransferSave_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NoticeConfirm_HospitalSized(benchmark::State& state) {
    bench::OpenChart open(1);
    frmProcessNotification* notices = nullptr;
    QString transNum;
    timeSave(
        state,
        [&] {
            notices = ui::forms().get<frmProcessNotification>();
            // Setting the row by code is no click, so the handler is called by hand for the first
            // line below the heading.
            notices->mshflexnotification->setRow(1);
            notices->mshflexnotification_Click();
            // Copied out of the grid because the undo step needs the number after the window has
            // been unloaded.
            transNum = notices->mshflexnotification->TextMatrix(1, 11).trimmed();
            notices->cmdConfirm_Click();
        },
        [&] {
            ui::Script boxes{
                validated(),
                {QStringLiteral("Are you sure you want to Confirm this transfer?"), 36,
                 QStringLiteral("MESSAGE"), 6},
                {QStringLiteral("Patient Successfully Transfered to ") + notices->txtInfo[5]->text(), 0,
                 QStringLiteral("MESSAGE")}};
            notices->cmdSave_Click(0);
        },
        [&] {
            unload<frmProcessNotification>();
            // Puts the confirmed notice back to no status, so that the next iteration can confirm
            // it again.
            sizedHospital().execute(
                QStringLiteral(
                    "UPDATE PATIENT_DATA..tbRoom_Transfer_Communication SET RecordStatus = NULL WHERE "
                    "TransNum = %1")
                    .arg(transNum.toInt()));
        });
}
BENCHMARK(BM_NoticeConfirm_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MaintainedRoomChangeAndRevoke_HospitalSized(benchmark::State& state) {
    bench::OpenChart open(5);
    if (open.chart == nullptr) return state.SkipWithError("no admission in house");
    SelectedPatient.PatientFullName = QStringLiteral("BENCH, PATIENT");
    const QString id = chartId(open);
    open.patients.ValidateAdmission(id);
    const QString room =
        sizedHospital()
            .execute(QStringLiteral("SELECT TOP 1 RoomID FROM BUILD_FILE..tbCoRoom WHERE StationID = 'TLM'"))
                [QStringLiteral("RoomID")]
            .toString();
    // Even iterations insert a maintained room and change it, odd ones revoke it: 0 and 1 make one
    // pair, 2 starts the next. The reported time averages both saves, while the statement counter
    // belongs to whichever ran last: after 10 iterations that is number 9, a revoke.
    int n = 0;
    frmMaintainedRoom* change = nullptr;
    frmCancelMaintainedRoom* revoke = nullptr;
    timeSave(
        state,
        [&] {
            // Both are cleared so that one alone is set after this step; the save chooses by
            // change, and a pointer from the iteration before would name an unloaded window.
            change = nullptr;
            revoke = nullptr;
            if (n++ % 2 == 0) {
                sizedHospital().execute(
                    QStringLiteral("INSERT INTO STATION..tbNurseMaintainedRoom (IDNum, RoomID, "
                                   "Status) VALUES ('%1', '%2', 'A')")
                        .arg(id, room));
                change = ui::forms().get<frmMaintainedRoom>();
            } else {
                revoke = ui::forms().get<frmCancelMaintainedRoom>();
            }
        },
        [&] {
            if (change) {
                ui::Script boxes{{QStringLiteral("Maintained Room Successfully Updated."), 0,
                                  QStringLiteral("Notification")}};
                change->cmdOption_Click(0);
            } else {
                ui::Script boxes{{QStringLiteral("Are you sure you want to revoke this maintained room?"), 36,
                                  QStringLiteral("Confirmation"), 6},
                                 {QStringLiteral("Maintained room successfully revoked."), 48,
                                  QStringLiteral("Notification")}};
                revoke->cmdOption_Click(0);
            }
        },
        [] {
            // Both forms are named because this step does not know which one was opened; unload
            // passes over the one that is not loaded.
            unload<frmMaintainedRoom>();
            unload<frmCancelMaintainedRoom>();
        });
}
BENCHMARK(BM_MaintainedRoomChangeAndRevoke_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
