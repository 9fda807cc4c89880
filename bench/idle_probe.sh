#!/bin/sh
# The program signed in and left alone at the patient list, on the given
# display: CPU it spends in a given number of seconds (utime + stime from
# /proc) with the events that held its loop up meanwhile (its latency log),
# then the longest gaps between two waits of its event loop (strace's view
# of poll; strace slows the program, so the gaps are an upper bound).
# Usage: bench/idle_probe.sh DISPLAY DATA_FOLDER [SECONDS] [USER PASSWORD]
# (WARDSTATION_BIN names another build of the program to compare with.)
set -eu
display=$1
data=$2
seconds=${3:-20}
log=$(mktemp)
export WARDSTATION_LATENCY_LOG=$log
. "$(dirname "$0")/support/signed_in.sh"
start_signed_in "$display" "$data" "${4:-N0101}" "${5:-SUPERVISOR}"
trap 'kill "$pid" 2>/dev/null; rm -rf "$run" "$log"' EXIT
# The first polls come 10 s after sign-in; the genie's announcement and its
# first turns of idling follow.
sleep 34
: >"$log"

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# The window thread's wake-ups are its waits that ended (voluntary context
# switches); every thread's switches count Qt's display thread too.
wakes() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$pid/task/$pid/status"; }
switches() { cat /proc/"$pid"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'; }
hz=$(getconf CLK_TCK)
before=$(ticks) woken=$(wakes) switched=$(switches)
sleep "$seconds"
after=$(ticks)
echo "idle CPU: $(( (after - before) * 1000 / hz / seconds )) ms a second over $seconds s"
echo "wake-ups of the window thread: $(( ($(wakes) - woken) / seconds )) a second; context switches, every thread: $(( ($(switches) - switched) / seconds )) a second"
# The program's own view: events that held its loop up for over 10 ms.
awk -F '\t' '$1 == "stall" { n++; if ($2 + 0 > worst) worst = $2 + 0 }
    END { printf "events over 10 ms in the loop (its own log): %d; longest %.1f ms\n", n, worst }' "$log"
# Then the main thread's waits: a gap runs from a poll's return to the next poll.
strace -q -tt -T -e trace=poll,ppoll -p "$pid" -o "$run/trace" &
tracer=$!
sleep "$seconds"
kill "$tracer"
wait "$tracer" 2>/dev/null || true
awk '
    function secs(t,  p) { split(t, p, ":"); return p[1] * 3600 + p[2] * 60 + p[3] }
    !/poll\(/ { next }
    {
        start = secs($1)
        took = $NF; gsub(/[<>]/, "", took)
        if (end) { gap = (start - end) * 1000; if (gap > worst) worst = gap; if (gap > 10) over++ }
        end = start + took
    }
    END { printf "longest event-loop gap (under strace): %.1f ms; gaps over 10 ms: %d\n", worst, over }
' "$run/trace"
