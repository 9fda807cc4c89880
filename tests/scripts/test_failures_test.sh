#!/bin/sh
# The end of the test command's output names every binary that did not pass
# the first time: a failed case, a time-out (with the case it hung in) and a
# crash alike, and says nothing when all passed.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
summary="$here/../../scripts/test-failures"
printed=$("$summary" "$here/failed_run/ctest-output.txt" "$here/failed_run/LastTest.log")
for expected in "test_chart: Timeout" "test_chart: stopped in ChartFixture.Hangs" \
  "test_ui: Exception: SegFault" "test_returns: Failed" \
  "tests/returns/frm_return_test.cpp:40: Failure" "[  FAILED  ] ReturnFixture.PostsTheQuantity"; do
  printf '%s\n' "$printed" | grep -qF -- "$expected" || {
    echo "not named: $expected"; echo "$printed"; exit 1; }
done
empty=$(mktemp); trap 'rm -f "$empty"' EXIT
printf '1/1 Test #1: test_ui ....   Passed    0.05 sec\n' >"$empty"
[ -z "$("$summary" "$empty" "$empty")" ] || { echo "a passing run printed something"; exit 1; }
