#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Quorvane with AddressSanitizer and
# UndefinedBehaviorSanitizer (warnings as errors) and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake --preset debug-sanitize
cmake --build --preset debug-sanitize
ctest --preset debug-sanitize
