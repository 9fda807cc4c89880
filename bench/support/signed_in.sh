# Sourced by the probes: starts the program on a display and a data folder
# and signs in through its login window, as a nurse would.
# start_signed_in DISPLAY DATA_FOLDER USER PASSWORD sets pid (the program),
# run (its scratch folder, removed with the program) and main (its window).
# (WARDSTATION_BIN names another build of the program to compare with.)
#
# start_at_login DISPLAY DATA_FOLDER USER PASSWORD starts the program the
# same way and types the user and password into its login window, leaving
# the Enter to the caller; it sets pid, run and here.
start_at_login() {
    display=$1
    run=$(mktemp -d)
    trap 'kill "$pid" 2>/dev/null; rm -rf "$run"' EXIT
    here=$(cd "$(dirname "$0")/.." && pwd)
    DISPLAY=$display WARDSTATION_DATA=$2 XDG_RUNTIME_DIR=$run XDG_CONFIG_HOME=$run \
        "${WARDSTATION_BIN:-$here/build/wardstation}" >"$run/out" 2>&1 &
    pid=$!
    login=""
    for _ in $(seq 100); do
        login=$(DISPLAY=$display xdotool search --all --pid "$pid" --onlyvisible --name . 2>/dev/null | head -1) || true
        [ -n "$login" ] && break
        sleep 0.2
    done
    [ -n "$login" ] || { echo "no login window" >&2; exit 1; }
    sleep 1
    DISPLAY=$display xdotool windowactivate --sync "$login" 2>/dev/null || true
    DISPLAY=$display xdotool type --delay 20 "$3"
    DISPLAY=$display xdotool key Tab
    DISPLAY=$display xdotool type --delay 20 "$4"
}

start_signed_in() {
    start_at_login "$@"
    DISPLAY=$display xdotool key Return
    # The main window is shown once the login window has gone; it is on
    # screen when the display can tell its place.
    main=""
    for _ in $(seq 50); do
        sleep 0.2
        main=$(DISPLAY=$display xdotool search --all --pid "$pid" --onlyvisible --name "Patient List" 2>/dev/null | tail -1) || true
        [ -n "$main" ] && DISPLAY=$display xdotool getwindowgeometry "$main" >/dev/null 2>&1 && break
        main=""
    done
    [ -n "$main" ] || { echo "not signed in" >&2; exit 1; }
}
