#!/bin/sh
# The late-charge window's Search Patient through real clicks and keys on
# the given display: the program is signed in, opens "Receivable Update",
# clicks "Search Patient", then Enter in the empty boxes lists every billed
# stay, first after sign-in, then again a given number of times (a click in
# the last-name box, then Enter). For each Enter it prints the wait from
# the key reaching the program to the end of the first repaint after its
# handler returned, the handler's share and the wait in the queue before it
# (the program's latency log, which times the inputs inside a modal dialog). Run it on files the
# operating system has cached: it times the program, not the disk.
# Usage: bench/receivable_probe.sh DISPLAY DATA_FOLDER [REPEATS] [USER PASSWORD]
# (WARDSTATION_BIN names another build of the program to compare with;
# WARDSTATION_CORE pins the program to that core.)
set -eu
display=$1
data=$2
repeats=${3:-5}
log=$(mktemp)
export WARDSTATION_LATENCY_LOG=$log
. "$(dirname "$0")/support/signed_in.sh"
start_signed_in "$display" "$data" "${4:-N0101}" "${5:-SUPERVISOR}"
trap 'kill "$pid" 2>/dev/null; rm -rf "$run" "$log"' EXIT
[ -n "${WARDSTATION_CORE:-}" ] && taskset -a -cp "$WARDSTATION_CORE" "$pid" >/dev/null
sleep 4

# Places from the main window's top-left corner (the dialog opens over it).
click() { DISPLAY=$display xdotool mousemove --window "$main" "$1" "$2" click 1; }
# The Enter's line in the log since the last action.
report() {
    sleep "$2"
    awk -F '\t' -v what="$1" '$4 ~ / key 16777220$/ {
        printf "%-34s %7.1f ms to the screen (handler %s ms, queued %s ms)\n", what, $1, $2, $3 }' "$log"
    : >"$log"
}

# A list cut at its limit says so in a box: answered as the nurse answers it,
# so that the next Enter searches again instead of closing the box.
answer_box() {
    box=$(DISPLAY=$display xdotool search --all --pid "$pid" --onlyvisible --name '^Notification$' 2>/dev/null | head -1) || true
    if [ -n "$box" ]; then
        DISPLAY=$display xdotool key Return
        sleep 0.5
    fi
}

click 204 8
sleep 2
click 978 206
sleep 2
: >"$log"
DISPLAY=$display xdotool key Return
report "every billed stay, first" 2
answer_box
for i in $(seq "$repeats"); do
    click 126 312
    sleep 1
    : >"$log"
    DISPLAY=$display xdotool key Return
    report "every billed stay, again" 1.5
    answer_box
done
