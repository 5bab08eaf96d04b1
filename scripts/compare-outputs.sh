#!/bin/sh
# Converts records of every kind with quorvane-convert as built from a base commit and as
# built here, and checks that every output is byte for byte the same: each .vxq, the exported
# xxxx.BMP, the three scratch files and the messages; the JSON lines hold the same values.
#
#   scripts/compare-outputs.sh [--base COMMIT | --baseline BINARY] [--build DIR]
#
# The base is main's commit this branch starts from (git merge-base HEAD main) unless given;
# it is built into a temporary folder. --build names the build holding this tree's
# quorvane-convert and quorvane_sample_records (default build/bench, the bench preset).
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build/bench"
base=""
baseline=""
while [ $# -gt 0 ]; do
  case "$1" in
    --base) base=$2; shift 2 ;;
    --baseline) baseline=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "usage: $0 [--base COMMIT | --baseline BINARY] [--build DIR]" >&2; exit 2 ;;
  esac
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-compare-XXXXXX")
trap 'rm -rf "$work"' EXIT

if [ -z "$baseline" ]; then
  [ -n "$base" ] || base=$(git -C "$here" merge-base HEAD main)
  echo "building quorvane-convert at $base"
  mkdir -p "$work/base-src"
  git -C "$here" archive "$base" | tar -x -C "$work/base-src"
  cmake -S "$work/base-src" -B "$work/base-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQUORVANE_TESTS=OFF -DQUORVANE_BENCHMARKS=OFF >/dev/null
  cmake --build "$work/base-build" --target quorvane-convert >/dev/null
  baseline="$work/base-build/src/cli/quorvane-convert"
fi
current="$build/src/cli/quorvane-convert"

samples="$work/samples"
# A path a line, without blanks: split into words.
pictures=$("$here/scripts/bmp-corpus-pictures.sh")
# shellcheck disable=SC2086
"$build/bench/quorvane_sample_records" kinds "$samples" $pictures
"$build/bench/quorvane_sample_records" full "$samples" 3

failures=0
# run NAME BINARY FILE...: converts in a fresh drive, at the same path and with the same
# environment for both binaries (the absolute source path is part of the output), and keeps the
# drive as NAME.
run() {
  name=$1; binary=$2; shift 2
  root="$work/drive"
  rm -rf "$root" "$work/$name"
  mkdir -p "$root/ZOKA/TEMP" "$root/data"
  # A run of the whole folder needs every sample; a run of one file needs only that one.
  if [ "$*" = data ]; then
    cp "$samples"/* "$root/data/"
  else
    for file in "$@"; do cp "$samples/${file#data/}" "$root/data/"; done
  fi
  (cd "$root" && env -i HOME="$root" QUORVANE_DRIVE_C="$root" USERNAME=anna \
     COMPUTERNAME=LAB-PC-7 OS=Windows_NT LANG=C.UTF-8 PATH=/usr/bin:/bin \
     "$binary" --json "$@" >"$root/stdout" 2>"$root/stderr" || true)
  canonical "$root/stdout" >"$root/stdout.json"
  mv "$root" "$work/$name"
}

# canonical FILE: the JSON lines of FILE with their members in one order, since the order of
# an object's members carries nothing (the tool writes them sorted by name).
canonical() {
  python3 -c 'import json, sys
for line in open(sys.argv[1], encoding="utf-8"):
    print(json.dumps(json.loads(line), sort_keys=True, ensure_ascii=False))' "$1"
}

# same: the two drives hold the same bytes in every output, the paths aside, and the same JSON.
same() {
  what=$1
  if ! canonical "$work/before/stdout" | cmp -s - "$work/after/stdout.json"; then
    echo "DIFFERENT: $what: the JSON lines"; failures=$((failures + 1))
  fi
  for file in stderr ZOKA/xxxx.BMP ZOKA/TEMP/N.txt ZOKA/TEMP/D.txt ZOKA/TEMP/Dnorm.txt; do
    a="$work/before/$file"; b="$work/after/$file"
    if [ -e "$a" ] || [ -e "$b" ]; then
      if ! cmp -s "$a" "$b"; then echo "DIFFERENT: $what: $file"; failures=$((failures + 1)); fi
    fi
  done
  for a in "$work"/before/data/*.vxq; do
    [ -e "$a" ] || continue
    b="$work/after/data/$(basename "$a")"
    if ! cmp -s "$a" "$b"; then echo "DIFFERENT: $what: $(basename "$a")"; failures=$((failures + 1)); fi
  done
  if [ "$(ls "$work/before/data" | grep -c '\.vxq$')" != "$(ls "$work/after/data" | grep -c '\.vxq$')" ]; then
    echo "DIFFERENT: $what: the converted files saved"; failures=$((failures + 1))
  fi
}

# The whole set in one run: each conversion starts from what the one before it left.
run before "$baseline" data
run after "$current" data
same "one batch"
batch_files=$(ls "$samples" | wc -l)

# Each file in a run of its own: the exported picture and the scratch files of every file.
for sample in $(ls "$samples"); do
  run before "$baseline" "data/$sample"
  run after "$current" "data/$sample"
  same "$sample"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures outputs differ"
  exit 1
fi
echo "all outputs identical: $batch_files files in one batch and each file alone"
