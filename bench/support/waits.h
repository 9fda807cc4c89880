// Times what the nurse waits for: the wall time of each run of `action`
// (the benchmark's manual time), the first run in the process apart as
// "cold_ms" and the second as "second_ms" (the first run's memory and results
// still held), and the statements the last run sent as "statements". `tidy`
// runs after each run, off the clock (closing the window the run opened).
#pragma once

#include "platform/db/connection.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace bench {

// The first two runs of a benchmark in this process. Google Benchmark calls a
// benchmark several times to choose its iteration count, so the first
// iteration of its last call is already warm; the first iteration of its
// first call is kept instead. Truly cold (SQLite's page cache and the
// statement cache empty) only for the first benchmark a process runs: run
// one benchmark a process (--benchmark_filter) for its cold figure. The
// second run follows the first in the same call, with the first's results
// still held. `what` names the action measured (each benchmark's own).
inline void reportCold(benchmark::State& state, const std::string& what, bool firstIteration,
                       double seconds) {
    static std::map<std::string, std::vector<double>> earlyRuns;
    std::vector<double>& early = earlyRuns[what];
    if ((firstIteration && early.empty()) || early.size() == 1) early.push_back(seconds * 1000);
    if (!early.empty()) state.counters["cold_ms"] = early[0];
    if (early.size() >= 2) state.counters["second_ms"] = early[1];
}

// As timeWaitsOf, with `ready` run before each run off the clock (the window
// opened and filled in), so only the nurse's click is timed.
template <class Ready, class Action, class Tidy>
void timeClicksOf(benchmark::State& state, const std::string& what, db::Connection& connection, Ready&& ready,
                  Action&& action, Tidy&& tidy) {
    bool first = true;
    qint64 statements = 0;
    for (auto _ : state) {
        ready();
        connection.clearStatementLog();
        QElapsedTimer clock;
        clock.start();
        action();
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        reportCold(state, what, first, seconds);
        first = false;
        statements = connection.statementLog().size();
        tidy();
    }
    state.counters["statements"] = double(statements);
}

// `what` keys the cold figure: one per action measured.
template <class Action, class Tidy>
void timeWaitsOf(benchmark::State& state, const std::string& what, db::Connection& connection,
                 Action&& action, Tidy&& tidy) {
    timeClicksOf(
        state, what, connection, [] {}, action, tidy);
}

template <class Ready, class Action, class Tidy>
void timeClicks(benchmark::State& state, db::Connection& connection, Ready&& ready, Action&& action,
                Tidy&& tidy) {
    timeClicksOf(state, typeid(Action).name(), connection, ready, action, tidy);
}

template <class Action, class Tidy>
void timeWaits(benchmark::State& state, db::Connection& connection, Action&& action, Tidy&& tidy) {
    timeWaitsOf(state, typeid(Action).name(), connection, action, tidy);
}

template <class Action>
void timeWaits(benchmark::State& state, db::Connection& connection, Action&& action) {
    timeWaits(state, connection, action, [] {});
}

}  // namespace bench
