# shellcheck shell=sh
# The steps docs/make-screenshot.sh and docs/make-screenshot-windows.sh share, sourced by both
# (POSIX sh, so that either shell reads it): where the picture goes, the tools it needs, the
# wait for the sample's conversion and the picture itself.

# The output file as an absolute path: the picture is written from another folder.
absolute_output() {
  case $1 in
    /*) printf '%s\n' "$1" ;;
    *) printf '%s\n' "$PWD/$1" ;;
  esac
}

# Installs the Debian packages of the tools that are missing, each given as TOOL:PACKAGE.
install_missing_tools() {
  missing=
  for tool in "$@"; do
    command -v "${tool%%:*}" >/dev/null || missing="$missing ${tool#*:}"
  done
  [ -n "$missing" ] || return 0
  sudo=
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  # shellcheck disable=SC2086 # the packages, one word each
  $sudo apt-get install -y --no-install-recommends $missing
}

# Waits until the sample below drive C folder $1 is converted: the last scratch file is
# written before the stamps.
wait_for_conversion() {
  tries=0
  while [ ! -s "$1/ZOKA/TEMP/Dnorm.txt" ] && [ "$tries" -lt 300 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  [ -s "$1/ZOKA/TEMP/Dnorm.txt" ] || {
    echo "the sample was not converted" >&2
    exit 1
  }
}

# Writes the picture of window $1 to $2, whole or not at all, once the date, which shows a
# moment after the stamps, is there.
take_window_picture() {
  sleep 2
  xwd -silent -id "$1" | xwdtopnm 2>/dev/null | pnmtopng >"$2.part"
  mv "$2.part" "$2"
  echo "Wrote $2"
}
