#!/usr/bin/env bash
# Builds the Debian package from a build tree with CPack and checks it: lintian --pedantic must
# report no error or warning of ours, the programs must be hardened, and the manual pages, bash
# completions, copyright and changelog must be where Debian looks for them.
# Usage: package_lintian.sh BUILD_DIR
set -euo pipefail
build_dir=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
debs=("$work"/quorvane_*.deb)
deb=${debs[0]}
echo "package: $(basename "$deb")"

status=0
dpkg-deb --contents "$deb" | awk '{print $NF}' >"$work/contents"
for expected in \
  ./usr/bin/quorvane ./usr/bin/quorvane-convert ./usr/bin/quorvane-inspect \
  ./usr/share/man/man1/quorvane.1.gz ./usr/share/man/man1/quorvane-convert.1.gz \
  ./usr/share/man/man1/quorvane-inspect.1.gz \
  ./usr/share/bash-completion/completions/quorvane-convert \
  ./usr/share/bash-completion/completions/quorvane-inspect \
  ./usr/share/doc/quorvane/copyright ./usr/share/doc/quorvane/changelog.Debian.gz; do
  if ! grep -qxF "$expected" "$work/contents"; then
    echo "missing from the package: $expected"
    status=1
  fi
done

# Each manual page names its program and describes its options.
dpkg-deb --extract "$deb" "$work/root"
for program in quorvane quorvane-convert quorvane-inspect; do
  page="$work/root/usr/share/man/man1/$program.1.gz"
  [ -f "$page" ] || continue
  if ! zcat "$page" | grep -qF "$program \- " || ! zcat "$page" | grep -qF -- '\-\-help'; then
    echo "manual page of $program lacks its NAME line or its options:"
    zcat "$page" | head -20
    status=1
  fi
  for section in ENVIRONMENT FILES EXAMPLES '"EXIT STATUS"'; do
    if ! zcat "$page" | grep -qxF ".SH $section"; then
      echo "manual page of $program lacks the section $section"
      status=1
    fi
  done
done
if ! zcat "$work/root/usr/share/man/man1/quorvane.1.gz" | grep -qxF '.SH FOLDERS'; then
  echo "manual page of quorvane does not explain the folders"
  status=1
fi

# The programs are linked with Debian's hardening: read-only relocations, bound at start-up.
for program in quorvane quorvane-convert quorvane-inspect; do
  binary="$work/root/usr/bin/$program"
  if ! readelf --dynamic "$binary" | grep -q 'BIND_NOW' ||
    ! readelf --program-headers "$binary" | grep -q 'GNU_RELRO'; then
    echo "$program is not linked with -z relro -z now"
    status=1
  fi
done

# Errors and warnings fail the test (pedantic notes and information are shown for the reader
# of the log), except this one, which is about uploads to Debian's own archive:
# initial-upload-closes-no-bugs (the first changelog entry closes no "intent to package" bug).
if ! lintian --pedantic --fail-on error,warning --display-info --tag-display-limit 0 \
  --suppress-tags initial-upload-closes-no-bugs "$deb"; then
  echo "lintian reports errors or warnings for $(basename "$deb")"
  status=1
fi
exit $status
