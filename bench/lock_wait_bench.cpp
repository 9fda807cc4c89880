// Another process holds the hospital's files in a long transaction. A poll's
// tick must not hold the window thread over a frame (16 ms) whatever the
// hold; a read the nurse asked for waits a few seconds at most (under 6 s)
// and stops with the lock's words, however long the other holds on. The
// other process holds the files for `hold_ms` and lets go by itself; before
// the lock wait each waited for the whole hold.
#include "platform/db/connection.h"
#include "platform/db/lock_wait.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/db/time_out.h"
#include "shell/polls/poll_queries.h"

#include "support/sized_hospital.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QElapsedTimer>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// Another station's connection to the same files, holding them all.
class OtherProcessHolding {
public:
    explicit OtherProcessHolding(int holdMs)
        : other_(db::Connection::open(
              QStringLiteral("Provider=Embedded;Data Source=%1").arg(bench::sizedHospitalFolder()))) {
        sqlite3* handle = dynamic_cast<db::SqliteBackend&>(other_->backend()).handle();
        held_ = sqlite3_exec(handle, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (held_)
            letGo_ = std::thread([holdMs, handle] {
                std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
                sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
            });
    }
    ~OtherProcessHolding() {
        if (letGo_.joinable()) letGo_.join();
    }
    bool held() const { return held_; }

private:
    std::unique_ptr<db::Connection> other_;
    bool held_ = false;
    std::thread letGo_;
};

// Runs the claim-slip poll's question while the other holds the files:
// as a tick when `asPoll`, else as a read the nurse asked for.
void askWhileHeld(benchmark::State& state, bool asPoll) {
    db::Connection& station = bench::sizedHospital();
    station.setCommandTimeout(120);  // as the program sets it at sign-in
    const QString sql = shell::polls::ClaimSlipPollSql(QStringLiteral("TLM"));
    shell::polls::AskPoll(station, sql);  // compiled and its pages read before the clock
    int stopped = 0;
    for (auto _ : state) {
        OtherProcessHolding other(int(state.range(0)));
        if (!other.held()) {
            state.SkipWithError("the other connection could not hold the files");
            break;
        }
        QElapsedTimer clock;
        clock.start();
        try {
            std::unique_ptr<db::NoLockWait> tick =
                asPoll ? std::make_unique<db::NoLockWait>(station) : nullptr;
            shell::polls::AskPoll(station, sql);
        } catch (const std::exception& error) {
            if (db::IsLockHeld(error)) ++stopped;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["hold_ms"] = double(state.range(0));
    state.counters["stopped_for_the_lock"] = stopped;
}

void BM_PollTickWhileAnotherProcessHoldsTheFiles(benchmark::State& state) {
    askWhileHeld(state, true);
}
BENCHMARK(BM_PollTickWhileAnotherProcessHoldsTheFiles)
    ->Arg(3000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_NursesReadWhileAnotherProcessHoldsTheFiles(benchmark::State& state) {
    askWhileHeld(state, false);
}
BENCHMARK(BM_NursesReadWhileAnotherProcessHoldsTheFiles)
    ->Arg(12000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
