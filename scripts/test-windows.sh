#!/usr/bin/env bash
# Builds Quorvane for 64-bit Windows with MinGW-w64 (the windows preset: the conversion core
# and the command-line programs, without Qt), runs its tests under Wine, makes the zip, and
# checks that quorvane-convert.exe under Wine writes what the Linux build writes
# (scripts/compare-windows-outputs.sh). On a fresh Debian 12 machine it first installs what
# is missing and generates the five locales the comparison runs in.
#
# Wine takes the ANSI code page and the language from LANG, but only for locales generated
# on the machine: en_US, de_DE, el_GR, ru_RU and cs_CZ give code pages 1252, 1252, 1253,
# 1251 and 1250.

set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh

packages=(mingw-w64 wine wine64 unzip)
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

sudo_if_needed() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_if_needed apt-get update
  sudo_if_needed env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    "${missing[@]}"
fi

for name in en_US de_DE el_GR ru_RU cs_CZ; do
  if ! locale -a 2>/dev/null | grep -qi "^${name}\.utf-\?8$"; then
    sudo_if_needed localedef -i "$name" -f UTF-8 "${name}.UTF-8"
  fi
done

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
scripts/compare-windows-outputs.sh
echo "Windows build and tests: $(($(date +%s) - started)) s"
