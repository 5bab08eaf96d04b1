#!/usr/bin/env bash
# Makes the Windows zip from a build tree with CPack and checks it: it holds exactly the window,
# the two command-line programs, the user's guide and the licence, in one folder, the texts
# with Windows line ends, and the programs import no DLL but the system's own (no MinGW
# runtime: libstdc++, libgcc, winpthread, libssp).
# Usage: windows_zip_test.sh BUILD_DIR OBJDUMP
set -euo pipefail
build_dir=$1
objdump=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack --config "$build_dir/CPackConfig.cmake" -G ZIP -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
zip="$work/quorvane-windows-x64.zip"
if [ ! -f "$zip" ]; then
  echo "no quorvane-windows-x64.zip made:"
  ls "$work"
  exit 1
fi

status=0
unzip -Z1 "$zip" | grep -v '/$' | sort >"$work/contents"
printf '%s\n' quorvane-windows-x64/COPYRIGHT.txt quorvane-windows-x64/GUIDE.txt \
  quorvane-windows-x64/quorvane.exe quorvane-windows-x64/quorvane-convert.exe \
  quorvane-windows-x64/quorvane-inspect.exe | sort >"$work/expected"
if ! diff -u "$work/expected" "$work/contents"; then
  echo "the zip does not hold exactly the files expected (- expected, + in the zip)"
  status=1
fi

# The DLLs every Windows since 7 has in its system folder, and the API sets they forward to.
system_dll='^(kernel32|msvcrt|advapi32|user32|gdi32|comctl32|comdlg32|shell32|ole32|oleaut32|ws2_32|bcrypt|ntdll|shlwapi|version|userenv|secur32|uxtheme|api-ms-win-[a-z0-9-]+)\.dll$'
unzip -q "$zip" -d "$work/unpacked"
# A text without a carriage return before each line end shows as one long line in Notepad of
# Windows before 10.
for text in GUIDE.txt COPYRIGHT.txt; do
  file="$work/unpacked/quorvane-windows-x64/$text"
  [ -f "$file" ] || continue
  if grep -qv $'\r$' "$file"; then
    echo "$text has line ends without a carriage return"
    status=1
  fi
done
for program in quorvane quorvane-convert quorvane-inspect; do
  exe="$work/unpacked/quorvane-windows-x64/$program.exe"
  [ -f "$exe" ] || continue
  dlls=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
  if [ -z "$dlls" ]; then
    echo "$program.exe: no imported DLL found; is it a Windows program?"
    status=1
  fi
  for dll in $dlls; do
    if ! printf '%s\n' "$dll" | tr 'A-Z' 'a-z' | grep -qE "$system_dll"; then
      echo "$program.exe imports $dll, which Windows does not have"
      status=1
    fi
  done
  echo "$program.exe imports: $(echo $dlls)"
done
exit $status
