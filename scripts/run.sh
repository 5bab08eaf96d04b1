#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Quorvane and starts it. Arguments are passed on.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
# The program expects its fixed folders; it never makes them itself.
mkdir -p "${QUORVANE_DRIVE_C:-$HOME}/ZOKA/TEMP"
cmake --preset release
cmake --build --preset release --target quorvane quorvane-convert
exec build/release/src/ui/quorvane "$@"
