#!/bin/sh
# Prints the X window id of the first window whose title is TITLE (a regular expression) once
# it is there, waiting up to 30 seconds; fails with a message when it never appears.
# Usage: wait-for-window.sh TITLE
set -eu
for _ in $(seq 1 300); do
  window=$(xdotool search --name "$1" 2>/dev/null | head -n 1 || true)
  if [ -n "$window" ]; then
    echo "$window"
    exit 0
  fi
  sleep 0.1
done
echo "the window did not appear" >&2
exit 1
