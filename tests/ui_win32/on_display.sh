#!/bin/sh
# Runs a command on a display of its own: `on_display.sh COMMAND ARGUMENT...` starts an Xvfb
# server on the first free display from :60 to :69, with openbox managing its windows (without
# a window manager every dialog that closes stalls for seconds under Wine), runs COMMAND with
# DISPLAY set to it, and ends both. The command's status is the script's.
set -u
work=$(mktemp -d)
server=
manager=
finish() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  [ -n "$server" ] && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM

# Xvfb writes the display's number to -displayfd once it takes connections, and closes it
# unwritten when it cannot start (a display another program uses).
for number in 60 61 62 63 64 65 66 67 68 69; do
  mkfifo "$work/ready"
  Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -displayfd 3 3>"$work/ready" \
    >/dev/null 2>&1 &
  server=$!
  started=$(cat "$work/ready")
  rm -f "$work/ready"
  [ -n "$started" ] && break
  wait "$server" 2>/dev/null
  server=
done
if [ -z "$server" ]; then
  echo "on_display.sh: no free display from :60 to :69" >&2
  exit 1
fi
DISPLAY=":$number"
export DISPLAY

# openbox runs its start-up command once it manages the screen.
mkfifo "$work/managed"
openbox --sm-disable --startup "sh -c 'echo >$work/managed'" \
  >/dev/null 2>&1 &
manager=$!
read -r _ <"$work/managed"

"$@"
