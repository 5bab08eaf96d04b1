#!/bin/sh
# Writes the manual page of a built program from its --help text, compressed as Debian wants.
# Usage: make-man-page.sh PROGRAM "SHORT DESCRIPTION" VERSION OUTPUT.1.gz
# The version is given here, so the page does not depend on the program's own --version.
# The sections that --help does not hold (environment, files, examples) come from
# man/PROGRAM.h2m beside this script. The exit statuses are the help's own last paragraph,
# which help2man would leave as a subsection of the options: it becomes the page's EXIT STATUS.
set -eu
program=$1
name=$2
version=$3
output=$4
include="$(dirname "$0")/man/$(basename "$program").h2m"

page=$(mktemp)
trap 'rm -f "$page" "$output.part"' EXIT
# The window program answers --help before it needs a display; the offscreen platform and the
# time limit only guard against a build whose program would start its window instead.
QT_QPA_PLATFORM=offscreen timeout 60 help2man --no-info --section=1 --name="$name" \
  --version-string="$version" --include="$include" --output="$page" "$program"
sed -i 's/^\.SS "Exit status:"$/.SH "EXIT STATUS"/' "$page"
gzip -9n <"$page" >"$output.part"
mv "$output.part" "$output"
