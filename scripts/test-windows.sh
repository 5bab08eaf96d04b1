#!/usr/bin/env bash
# Builds Quorvane for 64-bit Windows with MinGW-w64 (the windows preset: the conversion core,
# the command-line programs and the window, without Qt), runs its tests under Wine, makes the
# zip and the installer (packaging/windows/make-msi.sh, with wixl), and
# checks that quorvane-convert.exe under Wine writes what the Linux build writes
# (scripts/compare-windows-outputs.sh). On a fresh Debian 12 machine it first installs what
# is missing and generates the nine locales the comparison runs in.
#
# Wine takes the ANSI code page and the language from LANG, but only for locales generated
# on the machine: en_US, de_DE, el_GR, ru_RU and cs_CZ give code pages 1252, 1252, 1253,
# 1251 and 1250, and ja_JP, zh_CN, zh_TW and ko_KR the double-byte 932, 936, 950 and 949.

set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh --windows

started=$(date +%s)
cmake --preset windows
cmake --build --preset windows

# Wine as the build's tests run it (cmake/mingw-w64-x86_64.cmake): a prefix of its own under
# the build folder, quiet, without a window. One session for everything below.
export WINEPREFIX="$PWD/build/windows/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
cmake/wine-session.sh start
trap 'cmake/wine-session.sh stop' EXIT

ctest --preset windows

cpack --preset windows
echo "Windows zip: $(ls build/windows/quorvane-windows-x64.zip)"
packaging/windows/make-msi.sh build/windows build/windows/quorvane-windows-x64.msi
echo "Windows installer: $(ls build/windows/quorvane-windows-x64.msi)"
scripts/compare-windows-outputs.sh
echo "Windows build and tests: $(($(date +%s) - started)) s"
