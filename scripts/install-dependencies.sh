#!/usr/bin/env bash
# Installs the Debian packages Quorvane needs to build, test and run, when any is missing,
# and generates the locales the tests convert under. With --windows, also what the Windows
# build and its tests under Wine need, and the nine locales they run in.
#
#   scripts/install-dependencies.sh [--windows]
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libicu-dev libgtest-dev googletest
          libbenchmark-dev locales qt6-qpa-plugins qt6-svg-dev librsvg2-bin desktop-file-utils
          appstream clang libclang-rt-14-dev xvfb xauth xdotool help2man bash-completion dpkg-dev
          file lintian clang-format clang-tidy strace)
# Locales with a decimal comma and with other code pages, for the conversion tests.
locales=(de_DE el_GR en_GB en_US)
case "${1:-}" in
  "") ;;
  --windows)
    packages+=(mingw-w64 wine wine64 unzip python3 openbox msitools wixl)
    # Wine takes the ANSI code page and the language from LANG, for generated locales only;
    # the double-byte code pages 932, 936, 950 and 949 come with these four.
    locales+=(ru_RU cs_CZ ja_JP zh_CN zh_TW ko_KR)
    ;;
  *) echo "usage: $0 [--windows]" >&2; exit 2 ;;
esac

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

for name in "${locales[@]}"; do
  if ! locale -a 2>/dev/null | grep -qi "^${name}\.utf-\?8$"; then
    sudo_if_needed localedef -i "$name" -f UTF-8 "${name}.UTF-8"
  fi
done
