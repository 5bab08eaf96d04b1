#!/usr/bin/env bash
# Every operating-system call lives in src/platform: no other source file includes an
# operating system's header or has code for one system only (#ifdef _WIN32), and the platform
# layer's own headers, which the rest of the program includes, name no system either. Tests,
# benchmarks and fuzz targets may use the system directly and are not checked.
#
# The one exception is the Windows window in src/ui/win32, a toolkit of its own: it includes
# the headers of the window system (windows.h, commctrl.h, commdlg.h, shellapi.h) for the
# window, its controls, the open dialog and dropped files, but no header of files, processes
# or consoles; those calls still go through src/platform, as the Qt window's do.
set -euo pipefail
cd "$(dirname "$0")/.."

# Headers of POSIX systems and of Windows (matched without regard to case, as Windows does).
os_header='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(unistd\.h|sys/[^>]*|fcntl\.h|dlfcn\.h|windows\.h|io\.h|direct\.h|signal\.h|csignal|dirent\.h|poll\.h|termios\.h|pwd\.h)>'

files=$(git ls-files 'src/*.cpp' 'src/*.h' | grep -v -e '^src/platform/' -e '^src/ui/win32/' || true)
window_files=$(git ls-files 'src/ui/win32/*.cpp' 'src/ui/win32/*.h' || true)
# Everything but the window system's own headers.
window_os_header='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(unistd\.h|sys/[^>]*|fcntl\.h|dlfcn\.h|io\.h|direct\.h|signal\.h|csignal|dirent\.h|poll\.h|termios\.h|pwd\.h|fileapi\.h|processthreadsapi\.h|winbase\.h|shlobj\.h)>'
window_file_call='\b(CreateFile[AW]?|ReadFile|WriteFile|DeleteFile[AW]?|CreateProcess[AW]?|CreateDirectory[AW]?|MoveFileEx[AW]?|GetFileAttributes[AW]?|FindFirstFile[AW]?)[[:space:]]*\('
platform_headers=$(git ls-files 'src/platform/*.h' | grep -v -e '/posix/' -e '/win32/' || true)
found=0
report() {  # report FILES WHAT PATTERN [grep options]
  local listed=$1 what=$2 pattern=$3
  shift 3
  [ -n "$listed" ] || return 0
  while IFS= read -r hit; do
    echo "check-os-headers.sh: $hit: $what" >&2
    found=1
  done < <(echo "$listed" | xargs grep -Hn "$@" -- "$pattern" || true)
}
report "$files" "operating-system header outside src/platform" "$os_header" -Ei
report "$files" "_WIN32 outside src/platform" "_WIN32" -w
report "$window_files" "file or process header in the window (use src/platform)" \
  "$window_os_header" -Ei
report "$window_files" "file or process call in the window (use src/platform)" \
  "$window_file_call" -E
report "$platform_headers" "operating-system header in a header the whole program includes" \
  "$os_header" -Ei

if [ "$found" -ne 0 ]; then
  echo "check-os-headers.sh: put these calls behind a service in src/platform" >&2
  exit 1
fi
echo "Operating-system headers: only in src/platform (and the window system's in src/ui/win32)."
