#!/bin/sh
# An action's first run in a fresh process, once per process: runs one
# benchmark (a filter that picks exactly one) in COUNT processes of its own,
# one after the other, and prints each process's first run ("cold_ms") and
# its warm time, then the lowest, the median and the highest first run.
# A benchmark's first run is only truly cold when it is the first thing its
# process does, so a single process gives one figure, not a distribution.
# Usage: bench/first_runs.sh BENCHMARK_BINARY FILTER [COUNT] [EXTRA ARGS...]
# e.g. WARDSTATION_BENCH_SCALE=5 taskset -c 7 \
#        bench/first_runs.sh build/bench/bench_polls 'PollBench/RoomTransferTick/' 8
set -eu
binary=$1
filter=$2
count=${3:-5}
shift $(($# < 3 ? $# : 3))
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
firsts=$(mktemp)
trap 'rm -f "$firsts"' EXIT
run=1
while [ "$run" -le "$count" ]; do
    line=$("$binary" --benchmark_filter="$filter" "$@" 2>&1 | grep -E 'cold_ms=' | head -n 1) || true
    if [ -z "$line" ]; then
        echo "process $run: no cold_ms (does the filter pick one benchmark with a cold figure?)" >&2
        exit 1
    fi
    cold=$(printf '%s\n' "$line" | sed -n 's/.*cold_ms=\([0-9.e+-]*[kmu]\{0,1\}\).*/\1/p')
    warm=$(printf '%s\n' "$line" | awk '{ print $2, $3 }')
    echo "process $run: first run $cold ms, warm $warm"
    echo "$cold" >>"$firsts"
    run=$((run + 1))
done
sort -g "$firsts" | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "first run over %d processes: lowest %s ms, median %s ms, highest %s ms\n", NR, v[1], m, v[NR] }'
