#!/usr/bin/env bash
# The Windows installer under Wine, as a lab's IT department uses it: installed silently
# (msiexec /i ... /qn), it puts the programs, the guide and the licence into
# Program Files\Quorvane, a Start menu entry for the window and an uninstall entry; the
# installed quorvane-convert.exe runs and the installed window comes up; a newer build
# installed over it replaces it (one product left, of the newer version); removed silently
# (msiexec /x ... /qn), it leaves none of its files, entries or registry values behind.
#
# Usage: windows_msi_test.sh BUILD_DIR WINE START_WINDOW_EXE
# with Wine's environment (WINEPREFIX and the rest) set by the caller. The window needs a
# display: $DISPLAY when it is set, else the Wine session's, else a virtual one of xvfb-run's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
wine=$2
start_window=$3
# The window's title while no file is open.
window_title="SDI Application"

work=$(mktemp -d)
# Wine's shell would also make Linux menu entries for the shortcut (winemenubuilder): not in
# the user's own menus.
export XDG_DATA_HOME="$work/xdg-data" XDG_CONFIG_HOME="$work/xdg-config"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES,}winemenubuilder.exe=d"

win() { sh "$root/cmake/wine-run.sh" "$wine" "$@"; }
windows_path() { printf 'Z:%s' "$(printf '%s' "$1" | tr / '\\')"; }

installed="$WINEPREFIX/drive_c/Program Files/Quorvane"
# The programs are started by their Windows paths, as a user's shortcut or prompt starts them.
installed_windows='C:\Program Files\Quorvane'
# Where Windows puts a per-machine entry, and where Wine's installer puts it (the user's menu).
start_menus=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
             "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

status=0
fail() {
  echo "FAILED: $*"
  status=1
}

cleanup() {
  # A failed run leaves nothing installed for the next one.
  for msi in "$work/newer.msi" "$work/current.msi"; do
    [ -f "$msi" ] && win msiexec /x "$(windows_path "$msi")" /qn >/dev/null 2>&1 || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# The DisplayVersion of every uninstall entry named Quorvane, one a line.
installed_versions() {
  win reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | awk '
    /^HKEY_/ { if (name == "Quorvane") print version; name = ""; version = ""; next }
    $1 == "DisplayName" { sub(/^[ \t]*DisplayName[ \t]+REG_SZ[ \t]*/, ""); name = $0 }
    $1 == "DisplayVersion" { sub(/^[ \t]*DisplayVersion[ \t]+REG_SZ[ \t]*/, ""); version = $0 }
    END { if (name == "Quorvane") print version }'
}

start_menu_entry() {
  for menu in "${start_menus[@]}"; do
    [ -f "$menu/Quorvane.lnk" ] && { echo "$menu/Quorvane.lnk"; return 0; }
  done
  return 1
}

check_installed() {  # check_installed VERSION
  local version=$1
  local files
  files=$(cd "$installed" 2>/dev/null && find . -type f | sed 's|^\./||' | sort | tr '\n' ' ') || true
  local expected="COPYRIGHT.txt GUIDE.txt quorvane-convert.exe quorvane-inspect.exe quorvane.exe "
  [ "$files" = "$expected" ] || fail "$version: Program Files\\Quorvane holds '$files', not '$expected'"
  local versions
  versions=$(installed_versions | tr '\n' ' ')
  [ "$versions" = "$version " ] || fail "$version: the uninstall entries of Quorvane are of '$versions'"
  local entry
  if ! entry=$(start_menu_entry); then
    fail "$version: no Start menu entry Quorvane.lnk"
  elif ! tr -d '\0' <"$entry" | grep -qi 'Quorvane.quorvane\.exe'; then
    fail "$version: the Start menu entry does not lead to Program Files\\Quorvane\\quorvane.exe"
  fi
}

project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
IFS=. read -r major minor patch <<<"$project_version"
newer_version="$major.$minor.$((patch + 1))"
"$root/packaging/windows/make-msi.sh" "$build" "$work/current.msi"
"$root/packaging/windows/make-msi.sh" "$build" "$work/newer.msi" "$newer_version"

# Installed silently.
if ! win msiexec /i "$(windows_path "$work/current.msi")" /qn; then
  fail "msiexec /i of $project_version failed"
fi
check_installed "$project_version"
echo "installed $project_version: $(cd "$installed" && ls | tr '\n' ' ')"

# The installed programs run.
version_line=$(win "$installed_windows\\quorvane-convert.exe" --version | head -n 1 | tr -d '\r')
[ "$version_line" = "quorvane-convert $project_version" ] ||
  fail "the installed quorvane-convert.exe --version said '$version_line'"

# The installed window comes up (its main window's title is there) and closes again, on the
# display this script is given, else the Wine session's (cmake/wine-session.sh), else one of
# xvfb-run's.
window=(sh "$root/cmake/wine-run.sh" "$wine" "$start_window" 120 "$window_title" "$installed_windows\\quorvane.exe")
if [ -z "${DISPLAY:-}" ] && [ -f "$WINEPREFIX/x-display/display" ]; then
  DISPLAY=$(cat "$WINEPREFIX/x-display/display")
  export DISPLAY
fi
if [ -z "${DISPLAY:-}" ]; then
  window=(xvfb-run -a -s "-screen 0 1280x1024x24" "${window[@]}")
fi
# Wine's desktop process, left without its display when xvfb-run ends, says so: not ours.
if window_output=$("${window[@]}" 2>"$work/window.err"); then
  window_output=$(printf '%s' "$window_output" | tr -d '\r')
  if [ "$window_output" = "$installed_windows\\quorvane.exe" ]; then
    echo "the installed window came up and closed: $window_output"
  else
    fail "the window titled '$window_title' is not the installed program's: $window_output"
  fi
else
  fail "the installed window did not come up: $window_output $(grep -v '^X connection' "$work/window.err")"
fi

# A newer build installed over it replaces it.
if ! win msiexec /i "$(windows_path "$work/newer.msi")" /qn; then
  fail "msiexec /i of $newer_version over $project_version failed"
fi
check_installed "$newer_version"
echo "upgraded to $newer_version: uninstall entries of $(installed_versions | tr '\n' ' ')"

# Removed silently: nothing of it is left.
if ! win msiexec /x "$(windows_path "$work/newer.msi")" /qn; then
  fail "msiexec /x failed"
fi
[ ! -e "$installed" ] || fail "left after removal: $(find "$installed" | tr '\n' ' ')"
[ -z "$(installed_versions)" ] || fail "an uninstall entry is left: $(installed_versions)"
entry=$(start_menu_entry) && fail "the Start menu entry is left: $entry"
if win reg query 'HKLM\Software\Quorvane' >/dev/null 2>&1; then
  fail "HKLM\\Software\\Quorvane is left"
fi
[ "$status" -eq 0 ] && echo "removed: no file, Start menu entry or registry key of Quorvane left"
exit $status
