#!/usr/bin/env bash
# Prints the BMP corpus's pictures, a path a line, sorted: QUORVANE_BMP_CORPUS, else the corpus
# beside the checkout or, in a clone of a local checkout, beside that one (as the tests find
# it). Without a corpus it prints nothing and says so on standard error.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
corpus="${QUORVANE_BMP_CORPUS:-$here/../shared/bmp-corpus}"
if [ -z "${QUORVANE_BMP_CORPUS:-}" ] && [ ! -d "$corpus" ]; then
  origin=$(git -C "$here" remote get-url origin 2>/dev/null || true)
  if [ -n "$origin" ] && [ -d "$origin/../shared/bmp-corpus" ]; then
    corpus="$origin/../shared/bmp-corpus"
  fi
fi
if [ ! -d "$corpus" ]; then
  echo "No BMP corpus at $corpus: generated pictures only (set QUORVANE_BMP_CORPUS to add it)" >&2
  exit 0
fi
find "$corpus" -name '*.bmp' | sort
