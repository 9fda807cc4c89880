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
#include "shared/globals.h"
#include "shell/mdi_or_menu.h"

#include "support/sized_hospital.h"
#include "support/waits.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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

class PollBench : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        user_ = std::make_unique<inhouse::ComponentOverride>(QStringLiteral("Pelmar_User.clsCurrentuser"),
                                                             [] { return std::make_unique<BenchUser>(); });
        mdiOrMenu::setInstanceLockPath(scratch().filePath(QStringLiteral("wardstation.lock")));
        BenchUser::database = &sizedHospital();
        window = std::make_unique<mdiOrMenu>();
        if (window->MDIForm_Load() != mdiOrMenu::Startup::Running) {
            state.SkipWithError("start-up did not run");
            return;
        }
        window->Agent1.Load(QStringLiteral("genie"), QString());
        sizedHospital().BeginTrans();
        AddTodaysNotices(sizedHospital());
        window->tmrChkDischarge_Timer();
        if (window->cmdDischarge->isHidden())
            state.SkipWithError("no patient of the ward waits for discharge");
    }
    void TearDown(benchmark::State&) override {
        sizedHospital().RollbackTrans();
        window->MDIForm_Unload();
        window.reset();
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

// The verified-results poll as the main window ticks it (its statement alone: bench_results).
BENCHMARK_DEFINE_F(PollBench, VerifiedResultsTick)(benchmark::State& state) {
    bench::timeWaits(state, sizedHospital(), [&] { window->tmrComm_Timer(); });
}
BENCHMARK_REGISTER_F(PollBench, VerifiedResultsTick)->UseManualTime()->Unit(benchmark::kMicrosecond);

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

}  // namespace
