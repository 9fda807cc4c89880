#!/bin/sh
# Every benchmark of every benchmark binary in <build>/bench, each run to its
# end on the hospital-sized data set of WARDSTATION_BENCH_SCALE (1 unless
# set): the data set is made first where it is missing, then the binaries run
# one after another, offscreen, each one's output kept in
# <build>/bench-runs/<scale>x/<binary>.txt. The run fails, naming them, when
# a binary ends abnormally or a benchmark reports an error (which Google
# Benchmark prints but does not pass on in its exit code). Arguments after the
# build folder go to each binary, e.g. --benchmark_min_time=0 for one
# iteration of each benchmark.
#   WARDSTATION_BENCH_SCALE=5 bench/run_all.sh build
set -u
build="${1:-build}"
[ $# -gt 0 ] && shift
scale="${WARDSTATION_BENCH_SCALE:-1}"
export WARDSTATION_BENCH_SCALE="$scale"
export WARDSTATION_BENCH_DATA="${WARDSTATION_BENCH_DATA:-/tmp}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
unset WARDSTATION_BENCH_SIZE
out="$build/bench-runs/${scale}x"
mkdir -p "$out"
"$build/bench/bench_hospital" || { echo "the ${scale}x data set could not be made"; exit 1; }
failed=""
for binary in "$build"/bench/bench_*; do
  name=$(basename "$binary")
  [ -f "$binary" ] && [ -x "$binary" ] && [ "$name" != bench_hospital ] || continue
  echo "== $name (${scale}x)"
  if ! "$binary" "$@" >"$out/$name.txt" 2>&1; then
    failed="$failed $name(ended abnormally)"
  elif grep -q "ERROR OCCURRED" "$out/$name.txt"; then
    failed="$failed $name($(grep -o "ERROR OCCURRED: '[^']*'" "$out/$name.txt" | head -1))"
  fi
  tail -n +1 "$out/$name.txt" | grep -E "^BM_|^[A-Z][A-Za-z]*Bench/|ERROR" || true
done
if [ -n "$failed" ]; then
  echo "Failed at ${scale}x:$failed"
  exit 1
fi
echo "Every benchmark ran to its end at ${scale}x; outputs in $out"
