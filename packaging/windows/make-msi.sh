#!/usr/bin/env bash
# Makes the Windows installer from a build tree of the windows preset: the files the zip holds
# (cmake --install, stripped), put into an MSI by wixl (Debian's msitools) after quorvane.wxs.
#
#   packaging/windows/make-msi.sh BUILD_DIR OUTPUT.msi [VERSION]
#
# VERSION (three numbers) is the project's unless given; a higher one makes a build that
# replaces this one when installed over it, as the installer's test does.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 BUILD_DIR OUTPUT.msi [VERSION]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
output=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
version=${3:-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")}
if ! printf '%s\n' "$version" | grep -qE '^[0-9]+\.[0-9]+\.[0-9]+$'; then
  echo "$0: the version must be three numbers, not '$version'" >&2
  exit 2
fi

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage/files" --strip >"$stage/install.log" ||
  { cat "$stage/install.log" >&2; exit 1; }
# wixl finds the files relative to the folder it runs in.
(cd "$stage/files" && wixl --arch x64 --define Version="$version" --define Files=. \
  --output "$stage/quorvane.msi" "$here/quorvane.wxs")
mv "$stage/quorvane.msi" "$output"
