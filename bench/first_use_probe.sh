#!/bin/sh
# The first use after sign-in, through real clicks on the given display: the
# program is signed in, lists "All Patients", opens the first patient's chart
# with a double-click and clicks each of the chart's tabs once. For each
# action it prints the longest wait of its inputs, from the input reaching the
# program to the end of the first repaint of a window after its handler
# returned, and the handler's share (the program's own latency log,
# WARDSTATION_LATENCY_LOG). Run it on a fresh data set copy or at least on
# files the operating system has cached: it times the program, not the disk.
# Usage: bench/first_use_probe.sh DISPLAY DATA_FOLDER [USER PASSWORD]
# (WARDSTATION_BIN names another build of the program to compare with;
# WARDSTATION_CORE pins the program to that core.)
set -eu
display=$1
data=$2
log=$(mktemp)
export WARDSTATION_LATENCY_LOG=$log
. "$(dirname "$0")/support/signed_in.sh"
start_signed_in "$display" "$data" "${3:-N0101}" "${4:-SUPERVISOR}"
trap 'kill "$pid" 2>/dev/null; rm -rf "$run" "$log"' EXIT
[ -n "${WARDSTATION_CORE:-}" ] && taskset -a -cp "$WARDSTATION_CORE" "$pid" >/dev/null
# The splash stands a second, then the patient list opens on the station's
# own patients.
sleep 4
: >"$log"

# The main window's controls, from its top-left corner.
click() { DISPLAY=$display xdotool mousemove --window "$main" "$1" "$2" click --repeat "${3:-1}" --delay 80 1; }
# The longest wait logged since the last action, with its handler's share.
report() {
    sleep "$2"
    awk -F '\t' -v what="$1" '
        $1 + 0 > worst { worst = $1 + 0; handler = $2; input = $3 }
        END { printf "%-32s %7.1f ms to the screen (handler %s ms; %s)\n", what, worst, handler, input }
    ' "$log"
    : >"$log"
}

click 29 181; report '"All Patients", first' 3
click 29 157; report '"TOLM Patients"' 2
click 29 181; report '"All Patients", again' 3
click 418 101 2; report "chart, first open" 3
# The chart's tabs, left to right from the second; the first ("Send
# Requests") is shown on opening and clicked last, to come back to it.
for tab in "173 Nurses Activity Request" "289 View Results" "375 Vital Signs" "460 Nurses Notes" \
    "554 Patient Profile" "657 Clinical Summary" "773 Schedule Operation" "57 Send Requests"; do
    click "${tab%% *}" 177; report "tab ${tab#* }" 1.5
done
