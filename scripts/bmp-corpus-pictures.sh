#!/usr/bin/env bash
# Prints the BMP corpus's pictures, a path a line, sorted: QUORVANE_BMP_CORPUS, else
# ../shared/bmp-corpus beside the checkout (as the tests find it). Without a corpus it prints
# nothing and says so on standard error.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
corpus="${QUORVANE_BMP_CORPUS:-$here/../shared/bmp-corpus}"
if [ ! -d "$corpus" ]; then
  echo "No BMP corpus at $corpus: generated pictures only (set QUORVANE_BMP_CORPUS to add it)" >&2
  exit 0
fi
find "$corpus" -name '*.bmp' | sort
