#!/usr/bin/env bash
# Writes a sample measurement file to try Quorvane on: the Raman spectrum of a polystyrene
# film, a chart of it as the record's picture, and plausible parameters and texts.
# On a fresh Debian 12 machine it first installs what is missing and builds the programs
# (release), and makes the ZOKA folders once, as scripts/run.sh does.
# Usage: scripts/make-sample.sh [FILE]      (FILE defaults to sample.dat)
set -euo pipefail
output=${1:-sample.dat}
case $output in
  /*) ;;
  *) output=$PWD/$output ;;
esac
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
mkdir -p "${QUORVANE_DRIVE_C:-$HOME}/ZOKA/TEMP"
cmake --preset release >/dev/null
cmake --build --preset release \
  --target quorvane quorvane-convert quorvane-inspect quorvane-make-sample
build/release/src/sample/quorvane-make-sample "$output"
echo "Wrote $output"
