#!/usr/bin/env bash
# Generates src/text/code_page_tables.cpp, the program's own tables of Windows' ANSI code
# pages: tools/code_page_probe.c, built with MinGW-w64 and run under Wine in a prefix of its
# own, asks the system how it reads every byte and every lead and trail byte of each code
# page and how it writes every character of the Basic Multilingual Plane, with and without
# best fit; tools/code_page_tables.py checks its compact tables against every answer and
# writes them. The tests (TextCodePages.*) hold the tables to the Windows build under Wine.
#
#   scripts/generate-code-page-tables.sh
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

x86_64-w64-mingw32-gcc -O2 -Wall -Wextra -Werror -o "$work/code_page_probe.exe" \
  tools/code_page_probe.c
wine "$work/code_page_probe.exe" >"$work/probe.txt" </dev/null
python3 tools/code_page_tables.py "$work/probe.txt" src/text/code_page_tables.cpp
clang-format -i src/text/code_page_tables.cpp
echo "Written: src/text/code_page_tables.cpp"
