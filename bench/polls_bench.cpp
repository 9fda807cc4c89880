// One poll's tick on a hospital-sized database with years of notices, slips
// and transfers must stay under 2 ms, and the four polls with a second of
// blinking under 10 ms: they share the one thread with the nurse's typing.
#include "localdb/generate/generator.h"
#include "localdb/hospital.h"
#include "platform/agent/agent_control.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/inhouse/inhouse_objects.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/script.h"
#include "results/frm_auto_print.h"
#include "shared/globals.h"
#include "shell/mdi_or_menu.h"

#include "support/main_window.h"
#include "support/result_history.h"
#include "support/sized_hospital.h"
#include "support/waits.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

class BenchUser : public inhouse::clsCurrentuser {
public:
    static inline db::Connection* database = nullptr;
    void ShowMain() override {
        adoptConnection(*database, QStringLiteral("N0102"), QStringLiteral("BERNARDO, LOURDES A"),
                        QStringLiteral("LAB"));
    }
};

QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

using bench::sizedHospital;

// Something waits for every poll: notices for a busy day, inside a
// transaction the bench rolls back so the shared database stays as generated.
void AddTodaysNotices(db::Connection& hospital) {
    hospital.execute(QStringLiteral(
        "INSERT INTO STATION..tbNurseDischargeNotice (IDNum, RecordStatus, NoticeDate, StationID, GoodUpTo) "
        "SELECT TOP 40 IDNum, 'P', getdate(), StationID, dateadd(minute, -30, getdate()) "
        "FROM PATIENT_DATA..tbPatient WHERE DischDate IS NULL AND StationID = 'TLM' ORDER BY IDNum"));
    hospital.execute(
        QStringLiteral("INSERT INTO BILLING..tbBillClaimSlip (IDNum, HospNum, StationID, SlipDate) "
                       "SELECT TOP 40 IDNum, HospNum, StationID, getdate() FROM PATIENT_DATA..tbPatient "
                       "WHERE DischDate IS NULL AND StationID = 'TLM' ORDER BY HospNum"));
    hospital.execute(QStringLiteral(
        "INSERT INTO PATIENT_DATA..tbRoom_Transfer_Communication (IDNum, HospNum, OriginalStationID, "
        "DestinationStationID, RequestDate) SELECT TOP 40 IDNum, HospNum, 'SIC', StationID, getdate() "
        "FROM PATIENT_DATA..tbPatient WHERE DischDate IS NULL AND StationID = 'TLM' ORDER BY AdmDate"));
}

// The main window loaded as the program loads it, signed in on the sized
// hospital; none when its start-up did not run.
std::unique_ptr<mdiOrMenu> LoadMainWindow(benchmark::State& state,
                                          std::unique_ptr<inhouse::ComponentOverride>& user) {
    user = std::make_unique<inhouse::ComponentOverride>(QStringLiteral("Pelmar_User.clsCurrentuser"),
                                                        [] { return std::make_unique<BenchUser>(); });
    mdiOrMenu::setInstanceLockPath(scratch().filePath(QStringLiteral("wardstation.lock")));
    BenchUser::database = &sizedHospital();
    auto window = std::make_unique<mdiOrMenu>();
    if (window->MDIForm_Load() == mdiOrMenu::Startup::Running) return window;
    state.SkipWithError("start-up did not run");
    return nullptr;
}

class PollBench : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        window = LoadMainWindow(state, user_);
        if (!window) return;
        window->Agent1.Load(QStringLiteral("genie"), QString());
        sizedHospital().BeginTrans();
        AddTodaysNotices(sizedHospital());
        window->tmrChkDischarge_Timer();
        if (window->cmdDischarge->isHidden())
            state.SkipWithError("no patient of the ward waits for discharge");
    }
    void TearDown(benchmark::State&) override {
        if (window) {
            sizedHospital().RollbackTrans();
            window->MDIForm_Unload();
            window.reset();
        }
        user_.reset();
    }
    // The genie's queue would only grow without an event loop to play it.
    void quietGenie() {
        if (agent::Character* genie = window->Agent1.Characters(QStringLiteral("genie"))) genie->Stop();
    }

    std::unique_ptr<mdiOrMenu> window;

private:
    std::unique_ptr<inhouse::ComponentOverride> user_;
};

BENCHMARK_DEFINE_F(PollBench, RoomTransferTick)(benchmark::State& state) {
    bench::timeWaits(state, sizedHospital(), [&] { window->tmrRoomTransfer_Timer(); });
}
BENCHMARK_REGISTER_F(PollBench, RoomTransferTick)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(PollBench, DischargeTickWithAnnouncement)(benchmark::State& state) {
    bench::timeWaits(
        state, sizedHospital(), [&] { window->tmrChkDischarge_Timer(); }, [&] { quietGenie(); });
}
BENCHMARK_REGISTER_F(PollBench, DischargeTickWithAnnouncement)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(PollBench, ClaimSlipTick)(benchmark::State& state) {
    bench::timeWaits(state, sizedHospital(), [&] { window->tmrChkClaimSlip_Timer(); });
}
BENCHMARK_REGISTER_F(PollBench, ClaimSlipTick)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(PollBench, InstructionsTick)(benchmark::State& state) {
    bench::timeWaits(state, sizedHospital(), [&] { window->tmrDCRInstructions_Timer(); });
}
BENCHMARK_REGISTER_F(PollBench, InstructionsTick)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The worst second: all four polls fall into it beside twenty ticks of each
// 50 ms blinker and two of the instruction button's.
BENCHMARK_DEFINE_F(PollBench, WorstSecond)(benchmark::State& state) {
    bench::timeWaits(
        state, sizedHospital(),
        [&] {
            window->tmrRoomTransfer_Timer();
            window->tmrChkDischarge_Timer();
            window->tmrChkClaimSlip_Timer();
            window->tmrDCRInstructions_Timer();
            for (int tick = 0; tick < 20; ++tick) {
                window->tmrButton_Timer();
                window->tmrDischarge_Timer();
                window->tmrClaimSlip_Timer();
            }
            window->tmrDCRInsMeds_Timer();
            window->tmrDCRInsMeds_Timer();
        },
        [&] { quietGenie(); });
}
BENCHMARK_REGISTER_F(PollBench, WorstSecond)->UseManualTime()->Unit(benchmark::kMillisecond);

// The verified-results poll as the nurse meets it: the main window signed in
// and on screen, its start-up done (the patient list shown, the polls'
// questions asked once), and the tick timed until the window has repainted.
// Unlike the fixture above, nothing runs in a transaction: each tick takes
// and leaves its read locks on the databases it reads, as in the program.
// Run alone in a fresh process (bench/first_runs.sh), the first run is the
// first tick after sign-in. Two states of the station's results: as
// generated, results waiting (the tick finds one at once and shows the
// button), and all printed, as after the nurse has printed them (the tick
// reads every result of the station's patients in house to find none).
class ResultsPollBench : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        bench::giveTheHistoryItsPrints(sizedHospital());
        bench::StationPrintedAll::takeBack(sizedHospital());
        if (state.range(0) == kAllPrinted)
            printed_ = std::make_unique<bench::StationPrintedAll>(sizedHospital(), CurrentStationID);
        window = LoadMainWindow(state, user_);
        if (!window) return;
        bench::showSignedIn(*window, 1000);
        // Only the benchmark ticks from here.
        for (QTimer* poll : {window->tmrRoomTransfer, window->tmrChkDischarge, window->tmrChkClaimSlip,
                             window->tmrDCRInstructions, window->tmrComm})
            poll->stop();
    }
    void TearDown(benchmark::State&) override {
        if (window) window->MDIForm_Unload();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        user_.reset();
        printed_.reset();
    }

    static constexpr int kWaiting = 0;
    static constexpr int kAllPrinted = 1;
    std::unique_ptr<mdiOrMenu> window;

private:
    std::unique_ptr<bench::StationPrintedAll> printed_;
    std::unique_ptr<inhouse::ComponentOverride> user_;
};

// idle_ms: the window's own work (the blinkers, the genie) before each tick,
// off the clock, as the program ticks every five seconds between other
// work; 0 times the ticks one after another.
BENCHMARK_DEFINE_F(ResultsPollBench, VerifiedResultsTick)(benchmark::State& state) {
    const bool waiting = state.range(0) == kWaiting;
    const int idle = int(state.range(1));
    bench::timeClicksOf(
        state, waiting ? "results waiting" : "all printed", sizedHospital(),
        [idle] {
            QElapsedTimer idling;
            idling.start();
            while (idling.elapsed() < idle) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        },
        [&] {
            window->tmrComm_Timer();
            QCoreApplication::processEvents();  // the window repainted
        },
        [] {});
    if (window->cmdCommunication->isHidden() == waiting)
        state.SkipWithError("the button does not tell the results");
}
BENCHMARK_REGISTER_F(ResultsPollBench, VerifiedResultsTick)
    ->ArgNames({"all_printed", "idle_ms"})
    ->Args({ResultsPollBench::kWaiting, 0})
    ->Args({ResultsPollBench::kAllPrinted, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_REGISTER_F(ResultsPollBench, VerifiedResultsTick)
    ->ArgNames({"all_printed", "idle_ms"})
    ->Args({ResultsPollBench::kWaiting, 700})
    ->Args({ResultsPollBench::kAllPrinted, 700})
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A tick after the station wrote (a commit that changes nothing the poll
// reads, off the clock): its kept answer no longer stands, so the tick asks
// the whole question, as the first tick after any of the nurse's saves does.
BENCHMARK_DEFINE_F(ResultsPollBench, VerifiedResultsTickAfterAWrite)(benchmark::State& state) {
    const bool waiting = state.range(0) == kWaiting;
    bench::timeClicksOf(
        state, waiting ? "results waiting" : "all printed", sizedHospital(),
        [] {
            sizedHospital().execute(
                QStringLiteral("DELETE FROM STATION..tbNurseResultPrinted WHERE RequestNum = 'NONE'"));
        },
        [&] {
            window->tmrComm_Timer();
            QCoreApplication::processEvents();
        },
        [] {});
    if (window->cmdCommunication->isHidden() == waiting)
        state.SkipWithError("the button does not tell the results");
}
BENCHMARK_REGISTER_F(ResultsPollBench, VerifiedResultsTickAfterAWrite)
    ->ArgName("all_printed")
    ->Arg(ResultsPollBench::kAllPrinted)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The nurse's click on the blinking button, timed until the printing window
// is on screen with its four lists (the station's verified results not yet
// printed, none of the data set's in-house ones). Closing it is off the clock.
BENCHMARK_DEFINE_F(ResultsPollBench, VerifiedResultsWindowOpened)(benchmark::State& state) {
    window->tmrComm_Timer();
    QCoreApplication::processEvents();
    if (window->cmdCommunication->isHidden()) return state.SkipWithError("no result waits");
    double listed = 0;
    qint64 statements = 0;
    bool first = true;
    for (auto _ : state) {
        QElapsedTimer clock;
        double seconds = 0;
        ui::Script opened{ui::Script::dialog(QStringLiteral("frmAutoPrint"), [&](QDialog& dialog) {
            dialog.show();
            QCoreApplication::processEvents();  // the window painted
            seconds = double(clock.nsecsElapsed()) / 1e9;
            statements = sizedHospital().statementLog().size();
            const auto& print = static_cast<frmAutoPrint&>(dialog);
            listed = print.grdResults->Rows() - 1;
            for (ui::FlexGrid* grid : print.mshflexRadiology) listed += grid->Rows() - 1;
            return QDialog::Rejected;
        })};
        sizedHospital().clearStatementLog();
        clock.start();
        window->cmdCommunication->click();
        state.SetIterationTime(seconds);
        bench::reportCold(state, "printing window opened", first, seconds);
        first = false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["statements"] = double(statements);
    state.counters["listed"] = listed;
}
BENCHMARK_REGISTER_F(ResultsPollBench, VerifiedResultsWindowOpened)
    ->Arg(ResultsPollBench::kWaiting)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
