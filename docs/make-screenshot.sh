#!/usr/bin/env bash
# Makes docs/screenshot.png from the real window: writes the sample measurement file, starts
# `quorvane FILE` on a virtual X display (no window manager, so no frame), waits until the
# file is converted and takes a picture of the window with xwd.
# Needs xvfb-run (xvfb), xdotool, xwd (x11-apps) and xwdtopnm and pnmtopng (netpbm), and
# installs those that are missing; builds quorvane and quorvane-make-sample (release), or
# takes them from the build folder QUORVANE_BUILD_DIR when that is set.
# Usage: docs/make-screenshot.sh [OUTPUT.png]     (OUTPUT defaults to docs/screenshot.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# shellcheck source=docs/screenshot-steps.sh
. "$root/docs/screenshot-steps.sh"

if [ "${1:-}" != --on-display ]; then
  output=$(absolute_output "${1:-$root/docs/screenshot.png}")
  install_missing_tools xvfb-run:xvfb xdotool:xdotool xwd:x11-apps xwdtopnm:netpbm pnmtopng:netpbm
  if [ -z "${QUORVANE_BUILD_DIR:-}" ]; then
    (
      cd "$root"
      cmake --preset release >/dev/null
      cmake --build --preset release --target quorvane quorvane-make-sample
    )
  fi
  exec xvfb-run -a -s "-screen 0 1280x900x24" "$0" --on-display "$output"
fi

output=$2
build=${QUORVANE_BUILD_DIR:-$root/build/release}
work=$(mktemp -d)
program_pid=
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A drive C of its own with the folders made, and fixed names for the stamps and language.
mkdir -p "$work/ZOKA/TEMP"
"$build/src/sample/quorvane-make-sample" "$work/sample.dat"
QUORVANE_DRIVE_C=$work USERNAME=anna COMPUTERNAME=RAMAN-2 OS=Windows_NT LC_ALL=C.UTF-8 \
  "$build/src/ui/qt/quorvane" "$work/sample.dat" &
program_pid=$!

window=$("$root/scripts/wait-for-window.sh" '^SDI Application$')
wait_for_conversion "$work"
# The window places itself at -4, -4, for a frame that no window manager draws here.
xdotool windowmove --sync "$window" 0 0
take_window_picture "$window" "$output"
