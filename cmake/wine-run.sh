#!/bin/sh
# Runs a Windows program of the tests under Wine: `wine-run.sh WINE PROGRAM ARGUMENT...`, with
# Wine's environment set by the caller.
#
# Now and then, on a loaded machine, Wine fails to start a program at all: it ends at once
# with a failure status, having written nothing. Such a run is made again, up to twice, and
# says so on standard error. A program that ran writes something (a test program at least its
# header), so its own failures are never repeated and come out as they were.
set -u
wine=$1
shift
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
attempt=1
while :; do
  status=0
  "$wine" "$@" >"$out" 2>"$err" || status=$?
  if [ "$status" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ] || [ "$attempt" -eq 3 ]; then
    break
  fi
  echo "wine-run.sh: Wine did not start $1 (status $status): once more" >&2
  attempt=$((attempt + 1))
done
cat "$out"
cat "$err" >&2
exit "$status"
