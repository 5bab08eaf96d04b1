#!/usr/bin/env bash
# Formatting of every C++ file, and a small fixed set of clang-tidy checks (.clang-tidy) over
# src/, on the compile commands of the debug-sanitize build (run scripts/test.sh first).
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
echo "Formatting: clean."

scripts/check-os-headers.sh

build=build/debug-sanitize
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check-style.sh: $build/compile_commands.json is missing; run scripts/test.sh first" >&2
  exit 1
fi
# The files this build compiles: those of another system (the win32/ sides in src/platform)
# have no compile command here, and clang-tidy cannot guess one.
git ls-files 'src/*.cpp' | grep -Fx -f <(sed -n 's|^ *"file": "'"$PWD"'/\(.*\)",\{0,1\}$|\1|p' \
    "$build/compile_commands.json") |
  xargs -P"$(nproc)" -n8 clang-tidy -p "$build" --quiet
echo "clang-tidy: clean."
