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

if [ "${1:-}" != --on-display ]; then
  output=${1:-$root/docs/screenshot.png}
  case $output in
    /*) ;;
    *) output=$PWD/$output ;;
  esac
  missing=()
  for tool in xvfb-run:xvfb xdotool:xdotool xwd:x11-apps xwdtopnm:netpbm pnmtopng:netpbm; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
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
# The last scratch file is written before the stamps; the date shows a moment later.
for _ in $(seq 1 300); do
  [ -s "$work/ZOKA/TEMP/Dnorm.txt" ] && break
  sleep 0.1
done
[ -s "$work/ZOKA/TEMP/Dnorm.txt" ] || { echo "the sample was not converted" >&2; exit 1; }
# The window places itself at -4, -4, for a frame that no window manager draws here.
xdotool windowmove --sync "$window" 0 0
sleep 2

xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$output.part"
mv "$output.part" "$output"
echo "Wrote $output"
