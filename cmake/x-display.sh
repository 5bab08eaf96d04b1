#!/bin/sh
# Starts or ends a virtual X display with a window manager: `x-display.sh start|stop DIR`.
# start runs an Xvfb server on the first free display from :60 to :69 and openbox on it
# (without a window manager, every dialog that closes under Wine stalls for seconds), both
# apart from the caller's output, and writes the display's name (":60") to DIR/display once
# openbox manages the screen; stop ends both. DIR keeps their process numbers meanwhile.
set -eu
command=${1:-}
dir=${2:-}
case $command in
  start)
    mkdir -p "$dir"
    # Xvfb writes the display's number to -displayfd once it takes connections, and closes it
    # unwritten when it cannot start (a display another program uses).
    for number in 60 61 62 63 64 65 66 67 68 69; do
      rm -f "$dir/ready"
      mkfifo "$dir/ready"
      Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -displayfd 3 3>"$dir/ready" \
        </dev/null >/dev/null 2>&1 &
      server=$!
      started=$(cat "$dir/ready")
      rm -f "$dir/ready"
      if [ -n "$started" ]; then
        echo "$server" >"$dir/server.pid"
        break
      fi
      wait "$server" 2>/dev/null || true
    done
    if [ ! -f "$dir/server.pid" ]; then
      echo "x-display.sh: no free display from :60 to :69" >&2
      exit 1
    fi
    # openbox runs its start-up command once it manages the screen.
    mkfifo "$dir/managed"
    DISPLAY=":$number" openbox --sm-disable --startup "sh -c 'echo >$dir/managed'" \
      </dev/null >/dev/null 2>&1 &
    echo $! >"$dir/manager.pid"
    read -r _ <"$dir/managed"
    rm -f "$dir/managed"
    echo ":$number" >"$dir/display"
    ;;
  stop)
    for process in manager server; do
      if [ -f "$dir/$process.pid" ]; then
        kill "$(cat "$dir/$process.pid")" 2>/dev/null || true
        rm -f "$dir/$process.pid"
      fi
    done
    rm -f "$dir/display"
    ;;
  *)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
