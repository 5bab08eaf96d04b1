#!/bin/sh
# Runs a command on a display with a window manager: `on_display.sh COMMAND ARGUMENT...` with
# DISPLAY set to the Wine session's display (cmake/wine-session.sh gives the session one, so
# that Wine's desktop has a graphics driver) or, outside a session, to one of its own that it
# starts and ends (cmake/x-display.sh). The command's status is the script's.
set -u
x_display="$(dirname "$0")/../../../cmake/x-display.sh"
if [ -n "${WINEPREFIX:-}" ] && [ -f "$WINEPREFIX/x-display/display" ]; then
  DISPLAY=$(cat "$WINEPREFIX/x-display/display")
  export DISPLAY
  exec "$@"
fi
own=$(mktemp -d)
trap 'sh "$x_display" stop "$own"; rm -rf "$own"' EXIT
trap 'exit 130' INT TERM
sh "$x_display" start "$own" || exit 1
DISPLAY=$(cat "$own/display")
export DISPLAY
"$@"
