#!/usr/bin/env bash
# The manual pages made at build time: each names its program, has the sections a reader
# looks for, and lists the exit statuses once.
# Usage: man_pages_test.sh MAN_PAGE_FOLDER
set -uo pipefail
folder=$1
status=0
for program in quorvane quorvane-convert quorvane-inspect; do
  page="$folder/$program.1.gz"
  if [ ! -f "$page" ]; then
    echo "no manual page of $program in $folder"
    status=1
    continue
  fi
  for section in NAME SYNOPSIS DESCRIPTION ENVIRONMENT FILES EXAMPLES '"EXIT STATUS"'; do
    if ! zcat "$page" | grep -qxF ".SH $section"; then
      echo "manual page of $program lacks the section $section"
      status=1
    fi
  done
  headings=$(zcat "$page" | grep -ciE '^\.S[HS] "?exit status:?"?$')
  if [ "$headings" -ne 1 ]; then
    echo "manual page of $program lists its exit statuses $headings times"
    status=1
  fi
done
exit $status
