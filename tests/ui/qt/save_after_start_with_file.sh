#!/bin/sh
# Run under xvfb-run: starts the window with FILE as a user would from a file manager, waits
# for it, presses Ctrl+S and then Enter on the confirmation, and quits with Ctrl+Q.
# Usage: save_after_start_with_file.sh PROGRAM FILE
set -eu
program=$1
file=$2

# The program ends by itself here, so a sanitizer build checks for leaks at its exit; those in
# the desktop's own libraries are not ours.
LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/desktop_libraries.lsan${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  "$program" "$file" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$("$(dirname "$0")/../../../scripts/wait-for-window.sh" '^SDI Application$')

# The file given on the command line is converted as soon as the event loop runs.
sleep 2
xdotool windowfocus --sync "$window"
xdotool key ctrl+s
for _ in $(seq 1 300); do
  [ -f "$file.vxq" ] && break
  sleep 0.1
done
[ -f "$file.vxq" ] || { echo "nothing was saved" >&2; exit 1; }
sleep 1
xdotool key Return

# Ctrl+Q ends the program as File > Exit does; a program still running after ten seconds is
# ended here and the run fails.
sleep 1
xdotool windowfocus --sync "$window"
xdotool key ctrl+q
(sleep 10; kill "$pid" 2>/dev/null) >/dev/null 2>&1 &
watchdog=$!
status=0
wait "$pid" || status=$?
kill "$watchdog" 2>/dev/null || true
trap - EXIT
[ "$status" -eq 0 ] || { echo "Ctrl+Q did not end the program (status $status)" >&2; exit 1; }
