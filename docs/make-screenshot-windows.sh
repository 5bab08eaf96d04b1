#!/usr/bin/env bash
# Makes docs/screenshot-windows.png from the Windows window under Wine: writes the sample
# measurement file (scripts/make-sample.sh), starts `quorvane.exe FILE` on a virtual X display
# with openbox (tests/ui/win32/on_display.sh), waits until the file is converted and takes a
# picture of the window's client area with xwd, as docs/make-screenshot.sh takes the Linux one.
# Needs what scripts/test-windows.sh installs, and xwd (x11-apps) and xwdtopnm and pnmtopng
# (netpbm), which it installs when missing; builds quorvane.exe (the windows preset), or takes
# it from the build folder QUORVANE_WINDOWS_BUILD_DIR when that is set.
# Usage: docs/make-screenshot-windows.sh [OUTPUT.png]  (default docs/screenshot-windows.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVANE_WINDOWS_BUILD_DIR:-$root/build/windows}

# shellcheck source=docs/screenshot-steps.sh
. "$root/docs/screenshot-steps.sh"

if [ "${1:-}" != --on-display ]; then
  output=$(absolute_output "${1:-$root/docs/screenshot-windows.png}")
  install_missing_tools xwd:x11-apps xwdtopnm:netpbm pnmtopng:netpbm
  if [ -z "${QUORVANE_WINDOWS_BUILD_DIR:-}" ]; then
    (
      cd "$root"
      cmake --preset windows >/dev/null
      cmake --build --preset windows --target quorvane
    )
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  "$root/scripts/make-sample.sh" "$work/sample.dat" >/dev/null
  export WINEPREFIX=${WINEPREFIX:-$build/wineprefix} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  status=0
  "$root/tests/ui/win32/on_display.sh" "$0" --on-display "$output" "$work" || status=$?
  exit "$status"
fi

output=$2
work=$3
program_pid=
cleanup() { [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true; }
trap cleanup EXIT

# The pointer away from the window, so that no tooltip shows in the picture.
xdotool mousemove 1270 1010
# A drive C of its own with the folders made; Wine's drive Z: is the host's root.
mkdir -p "$work/ZOKA/TEMP"
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
QUORVANE_DRIVE_C=$(windows_path "$work") LANG=en_US.UTF-8 \
  wine "$build/src/ui/win32/quorvane.exe" "$(windows_path "$work/sample.dat")" &
program_pid=$!

window=$("$root/scripts/wait-for-window.sh" '^SDI Application$')
wait_for_conversion "$work"
take_window_picture "$window" "$output"
