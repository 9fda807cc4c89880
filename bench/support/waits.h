// Times what the nurse waits for: the wall time of each run of `action`
// (the benchmark's manual time), the first run apart as "cold_ms" (the
// statement cache and SQLite's page cache not yet filled for it), and the
// statements the last run sent as "statements". `tidy` runs after each
// run, off the clock (closing the window the run opened).
#pragma once

#include "platform/db/connection.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>

namespace bench {

// As timeWaits, with `ready` run before each run off the clock (the window
// opened and filled in), so only the nurse's click is timed.
template <class Ready, class Action, class Tidy>
void timeClicks(benchmark::State& state, db::Connection& connection, Ready&& ready, Action&& action,
                Tidy&& tidy) {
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
        if (first) state.counters["cold_ms"] = seconds * 1000;
        first = false;
        statements = connection.statementLog().size();
        tidy();
    }
    state.counters["statements"] = double(statements);
}

template <class Action, class Tidy>
void timeWaits(benchmark::State& state, db::Connection& connection, Action&& action, Tidy&& tidy) {
    timeClicks(
        state, connection, [] {}, action, tidy);
}

template <class Action>
void timeWaits(benchmark::State& state, db::Connection& connection, Action&& action) {
    timeWaits(state, connection, action, [] {});
}

}  // namespace bench
