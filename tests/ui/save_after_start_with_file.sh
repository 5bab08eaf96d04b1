#!/bin/sh
# Run under xvfb-run: starts the window with FILE as a user would from a file manager, waits
# for it, presses Ctrl+S and then Enter on the confirmation, and ends the program.
# Usage: save_after_start_with_file.sh PROGRAM FILE
set -eu
program=$1
file=$2

"$program" "$file" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=
for _ in $(seq 1 300); do
  window=$(xdotool search --name '^SDI Application$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }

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
