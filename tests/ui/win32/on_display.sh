#!/bin/sh
# Runs a command on a display of its own with a window manager: `on_display.sh COMMAND
# ARGUMENT...` starts an Xvfb server on the first free display from :60 to :69 with openbox
# (cmake/x-display.sh), runs COMMAND with DISPLAY set to it, and ends both. The command's
# status is the script's.
set -u
x_display="$(dirname "$0")/../../../cmake/x-display.sh"
own=$(mktemp -d)
trap 'sh "$x_display" stop "$own"; rm -rf "$own"' EXIT
trap 'exit 130' INT TERM
sh "$x_display" start "$own" || exit 1
DISPLAY=$(cat "$own/display")
export DISPLAY
"$@"
