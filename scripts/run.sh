#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Quorvane and starts it. Arguments are passed on,
# and a file named relative to the current folder is found there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-dependencies.sh"
# The program expects its fixed folders; it never makes them itself.
mkdir -p "${QUORVANE_DRIVE_C:-$HOME}/ZOKA/TEMP"
(
  cd "$root"
  cmake --preset release
  cmake --build --preset release --target quorvane quorvane-convert quorvane-inspect
)
exec "$root/build/release/src/ui/qt/quorvane" "$@"
