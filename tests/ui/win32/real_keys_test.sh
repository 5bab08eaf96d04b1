#!/bin/sh
# quorvane.exe under Wine driven with real keys, as a user drives it: Ctrl+O, a typed path in
# the open dialog, Enter, Ctrl+S, Enter on the confirmation, Alt+H A for the About box, Enter,
# Alt+F4; then the program started with the file named on its command line, Ctrl+S, Enter,
# Ctrl+Q. Each saved record must be byte for byte the one quorvane-convert.exe saves for the
# same file, its dates aside. Runs in each LOCALE given (Wine takes the ANSI code page and
# the language from LANG), on the display that on_display.sh made.
#
# The keys wait for the program's own word that a window is active: with
# QUORVANE_REPORT_ACTIVATIONS=1 it writes "activated: TITLE" to standard error once a window
# has taken the activation, and the X server must then have given that window the keyboard.
#
# Usage: real_keys_test.sh WINE QUORVANE_EXE CONVERT_EXE RECORD_TOOL LOCALE...
set -eu
wine=$1
program=$2
convert=$3
record_tool=$4
shift 4

work=$(mktemp -d)
pid=
finish() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# Wine's drive Z: is the host's root.
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

fail() {
  echo "real_keys_test.sh ($LANG): $*" >&2
  if [ -f "$work/activations" ]; then
    echo "activations so far:" >&2
    cat "$work/activations" >&2
  fi
  exit 1
}

# Waits, for up to 30 seconds, until the program reports window activation number $seen + 1
# (counting from 1), which must be of TITLE, and the window manager shows that window as the
# active one.
activations() { grep -c '^activated: ' "$work/activations" || true; }

seen=0
wait_for_activation() {
  title=$1
  seen=$((seen + 1))
  tries=0
  while [ "$(activations)" -lt "$seen" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 600 ] || fail "no window was activated after \"$last\" (expected \"$title\")"
    kill -0 "$pid" 2>/dev/null || fail "the program ended while \"$title\" was expected"
    sleep 0.05
  done
  reported=$(grep '^activated: ' "$work/activations" | sed -n "${seen}p" | sed 's/^activated: //')
  [ "$reported" = "$title" ] || fail "activated \"$reported\", expected \"$title\""
  # The window manager gives the keyboard to that window, asked to when it has not done so
  # by itself (now and then openbox leaves a message box unfocused); the keys are sent once
  # the X server has said so.
  tries=0
  until window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | tail -n 1) &&
    [ -n "$window" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 600 ] || fail "no X window of \"$title\" appeared"
    sleep 0.05
  done
  if [ "$(xdotool getactivewindow 2>/dev/null || true)" != "$window" ]; then
    timeout 10 xdotool windowactivate --sync "$window" || fail "\"$title\" could not be activated"
  fi
  timeout 10 xdotool windowfocus --sync "$window" || fail "\"$title\" did not take the keyboard"
  last=$title
}

# Waits until the program has ended after KEYS, with a success status.
wait_for_end() {
  tries=0
  while kill -0 "$pid" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 600 ] || fail "$1 did not end the program"
    sleep 0.05
  done
  wait "$pid" || fail "the program ended with a failure status after $1"
  pid=
}

# The record saved as SAVED (under the work folder) is byte for byte the one quorvane-convert
# saved, apart from the three dates (the clock may pass midnight in between).
same_as_reference() {
  [ -f "$work/reference/m1.dat.vxq" ] || fail "quorvane-convert.exe saved nothing"
  [ -f "$work/$1" ] || fail "nothing was saved as $1"
  cmp -l "$work/$1" "$work/reference/m1.dat.vxq" >"$work/differences" 2>&1 || true
  awk -v first="$dates_offset" -v span="$dates_length" \
    '$1 !~ /^[0-9]+$/ || $1 - 1 < first || $1 - 1 >= first + span' \
    "$work/differences" >"$work/outside-dates" || fail "the comparison could not be made"
  [ ! -s "$work/outside-dates" ] ||
    fail "$1 differs from quorvane-convert's record: $(head -n 5 "$work/outside-dates")"
  [ "$(wc -c <"$work/$1")" -eq 3564928 ] || fail "the size of $1"
}

read -r dates_offset dates_length <<EOF2
$("$wine" "$record_tool" dates | tr -d '\r')
EOF2

runs=0
for locale in "$@"; do
  LANG=$locale
  export LANG
  seen=0
  last="(start)"
  rm -rf "$work"/*
  mkdir -p "$work/drive/ZOKA/TEMP" "$work/window" "$work/reference"
  QUORVANE_DRIVE_C=$(windows_path "$work/drive")
  export QUORVANE_DRIVE_C

  "$wine" "$record_tool" make "$(windows_path "$work/window/m1.dat")"
  cp "$work/window/m1.dat" "$work/reference/m1.dat"
  "$wine" "$convert" --quiet "$(windows_path "$work/reference/m1.dat")" >/dev/null 2>&1 ||
    fail "quorvane-convert.exe failed"

  : >"$work/activations"
  QUORVANE_REPORT_ACTIVATIONS=1 "$wine" "$program" 2>>"$work/activations" &
  pid=$!
  wait_for_activation "SDI Application"

  xdotool key ctrl+o
  # The open dialog's caption is Wine's own, in the session's language.
  tries=0
  while [ "$(activations)" -lt 2 ]; do
    tries=$((tries + 1))
    [ "$tries" -le 600 ] || fail "Ctrl+O opened no dialog"
    sleep 0.05
  done
  wait_for_activation "$(grep '^activated: ' "$work/activations" | sed -n 2p | sed 's/^activated: //')"
  xdotool type --delay 10 "$(windows_path "$work/window/m1.dat")"
  xdotool key Return
  wait_for_activation "SDI Application"

  xdotool key ctrl+s
  # The application title: the program file's name up to its first ".".
  wait_for_activation "quorvane"
  [ -f "$work/window/m1.dat.vxq" ] || fail "Ctrl+S saved nothing"
  xdotool key Return
  wait_for_activation "SDI Application"

  xdotool key alt+h a
  wait_for_activation "About"
  xdotool key Return
  wait_for_activation "SDI Application"

  xdotool key alt+F4
  wait_for_end "Alt+F4"

  same_as_reference window/m1.dat.vxq

  # A file named on the command line is converted as soon as the window is up; the keys come
  # after it, as the window takes its own posted work before input. Ctrl+Q ends the program.
  seen=0
  last="(start)"
  mkdir -p "$work/named"
  cp "$work/reference/m1.dat" "$work/named/m1.dat"
  : >"$work/activations"
  QUORVANE_REPORT_ACTIVATIONS=1 "$wine" "$program" "$(windows_path "$work/named/m1.dat")" \
    2>>"$work/activations" &
  pid=$!
  wait_for_activation "SDI Application"
  xdotool key ctrl+s
  wait_for_activation "quorvane"
  xdotool key Return
  wait_for_activation "SDI Application"
  xdotool key ctrl+q
  wait_for_end "Ctrl+Q"
  same_as_reference named/m1.dat.vxq

  runs=$((runs + 1))
  echo "real keys ($locale): converted, saved, About shown, closed; a named file converted and saved; the records match"
done
echo "$runs passed, 0 failed"
