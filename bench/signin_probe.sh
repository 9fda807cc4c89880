#!/bin/sh
# Sign-in as the nurse meets it, through the login window on the given
# display: the program is started afresh, the user and password typed, and
# the Enter is timed from outside to the last change on the screen before
# it stays still (the login window gone, the main window drawn; the splash
# follows a second later and is not counted), by the X server's damage
# events (build/bench/screen_probe). Repeated in as many fresh processes.
# Run it on files the operating system has cached: it times the program,
# not the disk.
# Usage: bench/signin_probe.sh DISPLAY DATA_FOLDER [ROUNDS] [USER PASSWORD]
# (WARDSTATION_BIN names another build of the program to compare with;
# WARDSTATION_CORE pins the program to that core.)
set -eu
display=$1
data=$2
rounds=${3:-5}
. "$(dirname "$0")/support/signed_in.sh"
for round in $(seq "$rounds"); do
    start_at_login "$display" "$data" "${4:-N0101}" "${5:-SUPERVISOR}"
    [ -n "${WARDSTATION_CORE:-}" ] && taskset -a -cp "$WARDSTATION_CORE" "$pid" >/dev/null
    sleep 0.5
    printf 'round %s: ' "$round"
    DISPLAY=$display "${WARDSTATION_SCREEN_PROBE:-$here/build/bench/screen_probe}" key Return --still 400 --within 3000
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$run"
done
