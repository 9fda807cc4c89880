// Times what the nurse waits for: the wall time of each run of `action`
// (the benchmark's manual time), the first run in the process apart as
// "cold_ms", and the statements the last run sent as "statements". `tidy`
// runs after each run, off the clock (closing the window the run opened).
#pragma once

#include "platform/db/connection.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <map>
#include <string>
#include <typeinfo>

namespace bench {

// The first run of a benchmark in this process. Google Benchmark calls a
// benchmark several times to choose its iteration count, so the first
// iteration of its last call is already warm; the first iteration of its
// first call is kept instead. Truly cold (SQLite's page cache and the
// statement cache empty) only for the first benchmark a process runs: run
// one benchmark a process (--benchmark_filter) for its cold figure.
// `what` names the action measured (each benchmark's own).
inline void reportCold(benchmark::State& state, const std::string& what, bool firstIteration, double seconds) {
    static std::map<std::string, double> firstRuns;
    if (firstIteration && !firstRuns.count(what)) firstRuns[what] = seconds * 1000;
    if (firstRuns.count(what)) state.counters["cold_ms"] = firstRuns[what];
}

// `what` keys the cold figure: one per action measured.
template <class Action, class Tidy>
void timeWaitsOf(benchmark::State& state, const std::string& what, db::Connection& connection, Action&& action,
                 Tidy&& tidy) {
    bool first = true;
    qint64 statements = 0;
    for (auto _ : state) {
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

template <class Action, class Tidy>
void timeWaits(benchmark::State& state, db::Connection& connection, Action&& action, Tidy&& tidy) {
    timeWaitsOf(state, typeid(Action).name(), connection, action, tidy);
}

template <class Action>
void timeWaits(benchmark::State& state, db::Connection& connection, Action&& action) {
    timeWaits(state, connection, action, [] {});
}

}  // namespace bench
