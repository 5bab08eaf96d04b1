#!/bin/sh
# Starts or ends the Wine session the Windows tests run in: `wine-session.sh start|stop`, with
# WINEPREFIX and the rest of Wine's environment set by the caller.
#
# The first Windows program of a session starts Wine's server and its background services,
# and they inherit that program's output. Whoever reads the output to its end (ctest, a
# test's pipe) then waits for them, seconds after every program. Started here first, apart
# from any output and kept until the session ends, they leave each program its own output.
set -eu
case "${1:-}" in
  start)
    # The server runs in the prefix's folder. A server that runs already (a session started
    # by the caller) stays as it is.
    mkdir -p "$WINEPREFIX"
    wineserver -p </dev/null >/dev/null 2>&1 || true
    # Wine's desktop takes its graphics driver from the display of the session's first
    # program, for the whole session: the window's tests need one, with a window manager
    # (cmake/x-display.sh). The other programs run without a display, as before. A display
    # that the session has already is kept.
    session_display=$WINEPREFIX/x-display
    if [ -f "$session_display/server.pid" ] &&
      ! kill -0 "$(cat "$session_display/server.pid")" 2>/dev/null; then
      sh "$(dirname "$0")/x-display.sh" stop "$session_display"
    fi
    if [ ! -f "$session_display/display" ] && command -v Xvfb >/dev/null &&
      command -v openbox >/dev/null; then
      sh "$(dirname "$0")/x-display.sh" start "$session_display" || true
    fi
    display=
    [ -f "$session_display/display" ] && display=$(cat "$session_display/display")
    # The session's first program has Wine make or update the prefix and start the services,
    # and waits for them. A program of no consequence is that first program: `wineboot -i`
    # would start a second set of services beside the first, and those keep being restarted
    # for as long as the session runs. Each restarted service writes its own locale into the
    # user's settings in the registry, which all the session's programs share: a test that
    # reads the user's locale while another locale's program starts reads the wrong one.
    if [ -n "$display" ]; then
      DISPLAY=$display wine cmd.exe /c exit 0 </dev/null >/dev/null 2>&1
    else
      wine cmd.exe /c exit 0 </dev/null >/dev/null 2>&1
    fi
    ;;
  stop)
    wineserver -k </dev/null >/dev/null 2>&1 || true
    sh "$(dirname "$0")/x-display.sh" stop "$WINEPREFIX/x-display"
    ;;
  *)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
