#!/usr/bin/env bash
# Converts the same generated records with the Linux quorvane-convert and with
# quorvane-convert.exe under Wine, in the locales en_US, de_DE, el_GR, ru_RU and cs_CZ and the
# double-byte ones ja_JP, zh_CN, zh_TW and ko_KR, and checks that both write the same bytes:
# every .vxq, the exported xxxx.BMP, the three scratch files, the messages on standard error,
# the JSON lines and the exit status.
#
#   scripts/compare-windows-outputs.sh [--linux-build DIR] [--windows-build DIR]
#                                      [--every-file-everywhere] [--linux-both-sides]
#
# --linux-build holds the Linux quorvane-convert and quorvane_sample_records (default
# build/bench, the bench preset; both are brought up to date first), --windows-build the
# Windows quorvane-convert.exe (default build/windows). --linux-both-sides runs the Linux
# program in place of the Windows one: a check of this script, which must find no difference.
#
# What is set aside, and nothing else:
# - the date: the three day numbers of a converted record (Date1 to Date3, 24 bytes at offset
#   3,054,888 of the 3,564,928) and the date after "Today is  " in the messages and in the
#   JSON's Label2, written in each system's short date format;
# - the spelling of the drive's paths: Windows writes Z:\...\drive\data\x.dat where Linux
#   writes /.../drive/data/x.dat (Wine's drive Z: is the Linux root). The drive's absolute
#   path in Windows form becomes the Linux one and, within a path that begins with it or with
#   the data folder's name, backslashes become slashes.
#
# Both sides stamp the same names: USERNAME anna, COMPUTERNAME LAB-PC-7, OS Windows_NT, and in
# one more batch in each locale names with letters that the code pages lack (Latin, Greek,
# Cyrillic, Chinese and Korean letters and a character beyond the Basic Multilingual Plane),
# which Windows stamps as its best-fit look-alikes or "?". Wine sets USERNAME and COMPUTERNAME
# of the first Windows program from the Linux user and host, whatever the environment says,
# so the Windows program is started through cmd.exe, which sets them for it as a Windows
# parent does, from variables of other names.
#
# Under Wine a locale that is not generated on the machine silently becomes code page 1252,
# language 0x0409 and a decimal point. Before comparing in a locale, and again when a
# comparison finds a difference, a small Windows program of the build (locale_probe.exe)
# says what the Windows side has; the script stops when it is not what the locale gives.
#
# Runs: all records in one batch in each locale (every .vxq, message and JSON line), and once
# more with the names outside the code pages; each record alone in en_US (the exported picture
# and scratch files of every record), and in the other one-byte locales each record whose
# spectrum lines make scratch files of their own (--every-file-everywhere: each record alone
# in every locale). The double-byte locales differ from the others in their texts only, which
# the batches cover.
#
# Then quorvane-inspect and quorvane-inspect.exe read the same files, the records and the
# .vxq files the Linux batch made: all of them in one run in each locale (the JSON lines, the
# messages, the exit status), and each file alone with --export of CSV and JCAMP-DX in en_US
# and el_GR (the exported files too). Both run in the drive's folder with the same relative
# paths, so their outputs must be the same bytes with no path or date set aside.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
linux_build="$here/build/bench"
windows_build="$here/build/windows"
every_file_everywhere=0
linux_both_sides=0
while [ $# -gt 0 ]; do
  case "$1" in
    --linux-build) linux_build=$(cd "$2" && pwd); shift 2 ;;
    --windows-build) windows_build=$(cd "$2" && pwd); shift 2 ;;
    --every-file-everywhere) every_file_everywhere=1; shift ;;
    --linux-both-sides) linux_both_sides=1; shift ;;
    *)
      echo "usage: $0 [--linux-build DIR] [--windows-build DIR] [--every-file-everywhere]" \
           "[--linux-both-sides]" >&2
      exit 2
      ;;
  esac
done
locales="en_US de_DE el_GR ru_RU cs_CZ"
double_byte_locales="ja_JP zh_CN zh_TW ko_KR"
all_locales="$locales $double_byte_locales"

if [ "$linux_build" = "$here/build/bench" ]; then
  # Quiet unless it fails: Ninja writes the compiler's errors on standard output.
  if ! (cd "$here" && cmake --preset bench && cmake --build --preset bench \
          --target quorvane-convert quorvane-inspect quorvane_sample_records) >"${TMPDIR:-/tmp}/quorvane-bench-build.log" 2>&1; then
    cat "${TMPDIR:-/tmp}/quorvane-bench-build.log" >&2
    echo "the Linux build (bench preset) failed" >&2
    exit 1
  fi
fi
linux_program="$linux_build/src/cli/quorvane-convert"
windows_program="$windows_build/src/cli/quorvane-convert.exe"
linux_inspect="$linux_build/src/inspect/quorvane-inspect"
windows_inspect="$windows_build/src/inspect/quorvane-inspect.exe"
locale_probe="$windows_build/tests/platform/locale_probe.exe"
for program in "$linux_program" "$linux_inspect" "$linux_build/bench/quorvane_sample_records"; do
  [ -x "$program" ] || { echo "missing: $program" >&2; exit 1; }
done
if [ "$linux_both_sides" -eq 0 ]; then
  for program in "$windows_program" "$windows_inspect" "$locale_probe"; do
    [ -f "$program" ] || { echo "missing: $program" >&2; exit 1; }
  done
  export WINEPREFIX="${WINEPREFIX:-$windows_build/wineprefix}"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  unset DISPLAY
fi
for locale in $all_locales; do
  if ! locale -a 2>/dev/null | grep -qi "^${locale}\.utf-\?8$"; then
    echo "the locale ${locale}.UTF-8 is not generated (scripts/test-windows.sh makes it)" >&2
    exit 1
  fi
done

# Every save is flushed to the disk; in memory (/dev/shm) the thousands of them cost nothing.
scratch=${TMPDIR:-/tmp}
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ] &&
   [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -gt 4000000 ]; then
  scratch=/dev/shm
fi
work=$(mktemp -d "$scratch/quorvane-windows-compare-XXXXXX")
trap 'rm -rf "$work"' EXIT
# The Windows name of a Linux path, on the drive Z: that Wine makes of the Linux root. Spelt
# here rather than asked of winepath, a Wine program of its own, twice for every conversion.
windows_path() {
  local path=$1
  printf 'Z:%s\n' "${path//\//\\}"
}
if [ "$linux_both_sides" -eq 0 ] && [ "$(winepath -w "$work")" != "$(windows_path "$work")" ]; then
  echo "Wine's drive Z: is not the Linux root: $(winepath -w "$work") for $work" >&2
  exit 1
fi

# What a Windows program must have in each locale: ANSI code page, system default language
# and decimal separator, as locale_probe.exe prints them.
expected_settings() {
  case "$1" in
    en_US) echo "code page 1252, language 0x0409, decimal separator ." ;;
    de_DE) echo "code page 1252, language 0x0407, decimal separator ," ;;
    el_GR) echo "code page 1253, language 0x0408, decimal separator ," ;;
    ru_RU) echo "code page 1251, language 0x0419, decimal separator ," ;;
    cs_CZ) echo "code page 1250, language 0x0405, decimal separator ," ;;
    ja_JP) echo "code page 932, language 0x0411, decimal separator ." ;;
    zh_CN) echo "code page 936, language 0x0804, decimal separator ." ;;
    zh_TW) echo "code page 950, language 0x0404, decimal separator ." ;;
    ko_KR) echo "code page 949, language 0x0412, decimal separator ." ;;
  esac
}
# check_locale LOCALE: stops the comparison when the Windows side does not have the locale's
# settings, which would make every difference found a difference of locales.
check_locale() {
  [ "$linux_both_sides" -eq 0 ] || return 0
  local settings="" attempt
  # A probe that Wine did not start says nothing; it is started again, up to twice.
  for attempt in 1 2 3; do
    settings=$(env -i HOME="$HOME" PATH="$PATH" WINEPREFIX="$WINEPREFIX" WINEDEBUG="$WINEDEBUG" \
                 WINEDLLOVERRIDES="$WINEDLLOVERRIDES" LANG="$1.UTF-8" wine "$locale_probe" \
                 </dev/null 2>/dev/null | tr -d '\r') || true
    [ -z "$settings" ] || break
  done
  if [ "$settings" != "$(expected_settings "$1")" ]; then
    echo "the Windows side does not run in $1.UTF-8: it has \"${settings:-nothing}\"," \
         "not \"$(expected_settings "$1")\" (is the locale generated?" \
         "scripts/install-dependencies.sh --windows makes it); what is compared in it would" \
         "not be trusted, so the comparison stops" >&2
    exit 1
  fi
}

# The names stamped: the laboratory's, and names with letters outside the code pages.
plain_names=(anna LAB-PC-7 Windows_NT)
outside_names=("Łukasz Ōta Đức" "ЛАБ-ΠΚ-研究-실험" "Windows_NT ½ ™ 🧪")
names=("${plain_names[@]}")

# The Windows side starts the program from a batch file: cmd.exe sets the names as a Windows
# parent does (see above) from the variables COMPARED_*, and passes the exit status on.
if [ "$linux_both_sides" -eq 0 ]; then
  printf '@set USERNAME=%%COMPARED_USERNAME%%\r\n@set COMPUTERNAME=%%COMPARED_COMPUTERNAME%%\r\n@set OS=%%COMPARED_OS%%\r\n@"%s" --json %%*\r\n@exit /b %%errorlevel%%\r\n' \
    "$(windows_path "$windows_program")" >"$work/convert.bat"
  batch=$(windows_path "$work/convert.bat")
fi
samples="$work/samples"
mapfile -t pictures < <("$here/scripts/bmp-corpus-pictures.sh")
"$linux_build/bench/quorvane_sample_records" kinds "$samples" "${pictures[@]}"
"$linux_build/bench/quorvane_sample_records" full "$samples" 3

# convert SIDE LOCALE NAME ARGUMENT...: converts in a fresh drive at $work/drive (the same path
# for both sides: the absolute source path is part of the output) and keeps the drive as NAME.
#
# Every run here gives at least one JSON line. Now and then, on a loaded machine, Wine fails to
# start the program at all (cmd.exe says on standard output that the program cannot be found
# or started, or nothing is written): such a run is made again in a fresh drive, up to twice,
# and counted. A fault of the program
# itself does not go away when it runs again, so it is still found.
restarts=0
convert() {
  side=$1; locale=$2; name=$3; shift 3
  root="$work/drive"
  for attempt in 1 2 3; do
    rm -rf "$root" "$work/$name"
    mkdir -p "$root/ZOKA/TEMP" "$root/data"
    # Links, not copies: the programs only read their sources.
    if [ "$*" = data ]; then
      ln "$samples"/* "$root/data/"
    else
      for file in "$@"; do ln "$samples/${file#data/}" "$root/data/"; done
    fi
    status=0
    if [ "$side" = linux ] || [ "$linux_both_sides" -eq 1 ]; then
      (cd "$root" && env -i HOME="$root" QUORVANE_DRIVE_C="$root" USERNAME="${names[0]}" \
         COMPUTERNAME="${names[1]}" OS="${names[2]}" LANG="$locale.UTF-8" PATH=/usr/bin:/bin \
         "$linux_program" --json "$@" >"$root/stdout" 2>"$root/stderr") || status=$?
      break
    fi
    (cd "$root" && env -i HOME="$HOME" PATH="$PATH" WINEPREFIX="$WINEPREFIX" \
       WINEDEBUG="$WINEDEBUG" WINEDLLOVERRIDES="$WINEDLLOVERRIDES" LANG="$locale.UTF-8" \
       COMPARED_USERNAME="${names[0]}" COMPARED_COMPUTERNAME="${names[1]}" \
       COMPARED_OS="${names[2]}" QUORVANE_DRIVE_C="$(windows_path "$root")" \
       wine cmd /c "$batch" "$@" \
       >"$root/stdout" 2>"$root/stderr") || status=$?
    # The program's output begins with its first JSON line; cmd.exe's own complaint that it
    # cannot start the program (in the console's code page) does not.
    [ "$(head -c 1 "$root/stdout")" = "{" ] || [ "$attempt" -eq 3 ] && break
    restarts=$((restarts + 1))
    echo "Wine did not start the program ($locale, $*; status $status): once more" >&2
  done
  echo "$status" >"$root/status"
  if [ "$side" = windows ] && [ "$linux_both_sides" -eq 0 ]; then
    windows_path "$root" >"$root/windows-root"
  fi
  mv "$root" "$work/$name"
}

# The comparison of two drives, linux/ and windows/, run once as a coprocess. Given a line
# "compare WHAT", it prints a line "DIFFERENT: WHAT: ..." for each output that differs, dates
# and path spellings aside (see above); given "scratch FOLDER", a fingerprint of the scratch
# files in FOLDER; then "done".
comparer=$(cat <<'PYTHON'
import hashlib, os, re, sys

work, drive = sys.argv[1], os.fsencode(sys.argv[2])
linux, windows = os.path.join(work, "linux"), os.path.join(work, "windows")
DATES = (3054888, 3054888 + 24)
CONVERTED_SIZE = 3564928
TODAY = re.compile(rb"(Today is  )[^\r\n\"]*")

def read(path):
    return open(path, "rb").read()

def unix_paths(data, win_root, backslash):
    """The drive's paths in Linux spelling: its Windows-form root, and the data folder.
    `backslash` is a backslash as the text writes it (doubled in JSON)."""
    end = rb"[^\s\"'*?<>|:]*"
    if win_root:
        root = win_root.replace(b"\\", backslash)
        data = re.sub(re.escape(root) + end,
                      lambda m: drive + m.group(0)[len(root):].replace(backslash, b"/"), data)
    return re.sub(rb"(?<![\w/\\])data" + re.escape(backslash) + end,
                  lambda m: m.group(0).replace(backslash, b"/"), data)

def text(path, win_root, backslash):
    return unix_paths(TODAY.sub(rb"\1<date>", read(path)), win_root, backslash)

def record(path):
    data = bytearray(read(path))
    if len(data) == CONVERTED_SIZE:
        data[DATES[0]:DATES[1]] = bytes(DATES[1] - DATES[0])
    return bytes(data)

def differences():
    root_file = os.path.join(windows, "windows-root")
    win_root = read(root_file).strip() if os.path.exists(root_file) else None
    if read(os.path.join(linux, "status")) != read(os.path.join(windows, "status")):
        yield "exit status"
    for what, name, backslash in (("the JSON lines", "stdout", b"\\\\"),
                                  ("the messages", "stderr", b"\\")):
        a = text(os.path.join(linux, name), None, backslash).split(b"\n")
        b = text(os.path.join(windows, name), win_root, backslash).split(b"\n")
        if a != b:
            # The first line that differs, as each side wrote it (paths and dates set aside).
            i = next(i for i in range(max(len(a), len(b))) if a[i:i + 1] != b[i:i + 1])
            shown = [(side[i] if i < len(side) else b"(no line)")[:300].decode("latin-1")
                     for side in (a, b)]
            yield f"{what}, line {i + 1}\n    Linux:   {shown[0]!r}\n    Windows: {shown[1]!r}"
    files = ["ZOKA/xxxx.BMP", "ZOKA/TEMP/N.txt", "ZOKA/TEMP/D.txt", "ZOKA/TEMP/Dnorm.txt"]
    files += ["data/" + name for name in sorted(set(os.listdir(os.path.join(linux, "data"))) |
                                                 set(os.listdir(os.path.join(windows, "data"))))]
    for name in files:
        a, b = os.path.join(linux, name), os.path.join(windows, name)
        if os.path.exists(a) != os.path.exists(b):
            yield name + " (made by one side only)"
        elif os.path.exists(a) and (record(a) if name.endswith(".vxq") else read(a)) != (
                record(b) if name.endswith(".vxq") else read(b)):
            yield name

def scratch_files(folder):
    """The scratch files a run left in `folder`, as one text."""
    texts = []
    for name in ("N.txt", "D.txt", "Dnorm.txt"):
        path = os.path.join(folder, "ZOKA", "TEMP", name)
        texts.append(repr(read(path)) if os.path.exists(path) else "none")
    return hashlib.sha256(" ".join(texts).encode()).hexdigest()

for line in sys.stdin:
    command, _, argument = line.rstrip("\n").partition(" ")
    if command == "scratch":
        print(scratch_files(argument))
    else:
        for difference in differences():
            print(f"DIFFERENT: {argument}: {difference}")
    print("done", flush=True)
PYTHON
)
coproc COMPARER { python3 -c "$comparer" "$work" "$work/drive"; }

# ask COMMAND ARGUMENT: the comparer's answer, on standard output.
ask() {
  echo "$1 $2" >&"${COMPARER[1]}"
  while IFS= read -r line <&"${COMPARER[0]}"; do
    [ "$line" = done ] && break
    echo "$line"
  done
}

failures=0
comparisons=0
# check LOCALE WHAT: compares the drives linux/ and windows/ and prints what differs; a
# difference has the locale checked again, in case the Windows side lost it meanwhile.
check() {
  comparisons=$((comparisons + 1))
  report=$(ask compare "$2")
  if [ -n "$report" ]; then
    check_locale "$1"
    echo "$report"
    failures=$((failures + 1))
  fi
}

for locale in $all_locales; do
  check_locale "$locale"
  convert linux "$locale" linux data
  convert windows "$locale" windows data
  check "$locale" "$locale, one batch"
  names=("${outside_names[@]}")
  convert linux "$locale" linux data
  convert windows "$locale" windows data
  check "$locale" "$locale, one batch, names outside the code page"
  names=("${plain_names[@]}")
done

# Each record alone in en_US; in the other locales too where its spectrum lines make other
# scratch files than the record before it (the records that differ in their picture only
# share the lines of the one before).
previous=""
for sample in $(ls "$samples"); do
  convert linux en_US linux "data/$sample"
  scratch=$(ask scratch "$work/linux")
  convert windows en_US windows "data/$sample"
  check en_US "en_US, $sample"
  if [ "$every_file_everywhere" -eq 1 ] || [ "$scratch" != "$previous" ]; then
    for locale in $locales; do
      [ "$locale" = en_US ] && continue
      convert linux "$locale" linux "data/$sample"
      convert windows "$locale" windows "data/$sample"
      check "$locale" "$locale, $sample"
    done
  fi
  previous=$scratch
done

# The inspector. inspect SIDE LOCALE OUT ARGUMENT...: runs it in the folder $work/inspected,
# which holds data/ (the records and the Linux batch's .vxq files) and the exports, with its
# output, messages and exit status in OUT.stdout, OUT.stderr and OUT.status. A Windows run
# that Wine did not start is made again, up to twice, and counted.
inspect() {
  side=$1; locale=$2; out=$3; shift 3
  for attempt in 1 2 3; do
    rm -f "$work/inspected/$out".*
    status=0
    if [ "$side" = linux ] || [ "$linux_both_sides" -eq 1 ]; then
      (cd "$work/inspected" && env -i LANG="$locale.UTF-8" PATH=/usr/bin:/bin \
         "$linux_inspect" "$@" >"$out.stdout" 2>"$out.stderr") || status=$?
      break
    fi
    (cd "$work/inspected" && env -i HOME="$HOME" PATH="$PATH" WINEPREFIX="$WINEPREFIX" \
       WINEDEBUG="$WINEDEBUG" WINEDLLOVERRIDES="$WINEDLLOVERRIDES" LANG="$locale.UTF-8" \
       wine "$windows_inspect" "$@" >"$out.stdout" 2>"$out.stderr") || status=$?
    # Each file read gives a JSON line, even one that cannot be read.
    [ "$(head -c 1 "$work/inspected/$out.stdout")" = "{" ] || [ "$attempt" -eq 3 ] && break
    restarts=$((restarts + 1))
    echo "Wine did not start the inspector ($locale, $*; status $status): once more" >&2
  done
  echo "$status" >"$work/inspected/$out.status"
}

# same WHAT FILE...: counts a comparison; each pair linux.F / windows.F that differs is a
# failure, shown with the first line in which it does.
same() {
  what=$1; shift
  comparisons=$((comparisons + 1))
  for file in "$@"; do
    a="$work/inspected/linux.$file" b="$work/inspected/windows.$file"
    # Made by neither side (an export that failed on both) is the same.
    [ -e "$a" ] || [ -e "$b" ] || continue
    if ! cmp -s "$a" "$b"; then
      echo "DIFFERENT: $what: $file"
      { diff "$a" "$b" 2>&1 || true; } | head -n 4 | cut -c 1-300 | sed 's/^/    /'
      failures=$((failures + 1))
      return
    fi
  done
}

convert linux en_US linux data
rm -rf "$work/inspected"
mkdir -p "$work/inspected"
mv "$work/linux/data" "$work/inspected/data"
inspected=$(cd "$work/inspected" && ls data/* | sort)
for locale in $all_locales; do
  # shellcheck disable=SC2086 # the file names have no blanks
  inspect linux "$locale" linux $inspected
  # shellcheck disable=SC2086
  inspect windows "$locale" windows $inspected
  same "inspector, $locale, every file" stdout stderr status
done
for locale in en_US el_GR; do
  for file in $inspected; do
    for side in linux windows; do
      # The same names on both sides: the messages name them.
      inspect "$side" "$locale" "$side" --export export.csv --export export.jdx "$file"
      for kind in csv jdx; do
        if [ -e "$work/inspected/export.$kind" ]; then
          mv "$work/inspected/export.$kind" "$work/inspected/$side.$kind"
        fi
      done
    done
    same "inspector, $locale, $file" stdout stderr status csv jdx
    rm -f "$work/inspected"/*.csv "$work/inspected"/*.jdx
  done
done

if [ "$failures" -ne 0 ]; then
  echo "$failures of $comparisons comparisons found differences"
  exit 1
fi
echo "all outputs identical: $comparisons comparisons of $(ls "$samples" | wc -l) records," \
     "in one batch and alone, in $all_locales, with names outside the code pages," \
     "the inspector's among them" \
     "($restarts runs that Wine did not start made again)"
