#!/usr/bin/env bash
# Builds the fuzz targets, checks the harness's own pieces, re-runs every committed reproducer,
# then fuzzes each target in turn for SECONDS seconds (60 when not given), printing each
# target's executions per second, and runs every input the target kept once more with leak
# checking. Exits non-zero when a check fails, any target crashes or an input leaks.
#
#   fuzz/run-smoke.sh [SECONDS]
#
# Corpora grow in build/fuzz/corpus/<target>; crashing inputs land in build/fuzz/artifacts/<target>.
# Each target runs as one process: the machine is shared.
set -uo pipefail

seconds="${1:-60}"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$source_dir/build/fuzz"
targets=(fuzz_conversion fuzz_text_reader fuzz_environment_block fuzz_bitmap)
bmp_corpus="${QUORVANE_BMP_CORPUS:-$source_dir/../shared/bmp-corpus}/good"

cd "$source_dir" || exit 2
cmake --preset fuzz >/dev/null || exit 2
cmake --build --preset fuzz || exit 2

rm -rf "$build_dir/seeds"
"$build_dir/fuzz/fuzz_seeds" "$build_dir/seeds" || exit 2
# Real-world pictures make good seeds when the test images are at hand; they stay out of the tree.
if [[ -d "$bmp_corpus" ]]; then
  cp "$bmp_corpus"/*.bmp "$build_dir/seeds/fuzz_bitmap/" 2>/dev/null
fi

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=()

if ! "$build_dir/fuzz/fuzz_support_test" >"$build_dir/support-test.log" 2>&1; then
  echo "FAILED: fuzz_support_test (log: $build_dir/support-test.log)"
  failed+=(fuzz_support_test)
fi

for target in "${targets[@]}"; do
  binary="$build_dir/fuzz/$target"
  shopt -s nullglob
  reproducers=("$source_dir/fuzz/regressions/$target"/*)
  shopt -u nullglob
  if ((${#reproducers[@]} > 0)); then
    echo "== $target: ${#reproducers[@]} reproducer(s)"
    for reproducer in "${reproducers[@]}"; do
      log="$build_dir/regression-$target-$(basename "$reproducer").log"
      if ! "$binary" -rss_limit_mb=4096 "$reproducer" >"$log" 2>&1; then
        echo "FAILED: $target on $reproducer (log: $log)"
        failed+=("$target:$(basename "$reproducer")")
      fi
    done
  fi
done

for target in "${targets[@]}"; do
  echo "== $target: fuzzing for $seconds s"
  corpus="$build_dir/corpus/$target"
  artifacts="$build_dir/artifacts/$target/"
  mkdir -p "$corpus" "$artifacts"
  log="$build_dir/$target.log"
  # Leaks are looked for afterwards: counting every allocation of every input took the
  # conversion target a sixteenth of its rate. Nothing but this process writes the corpus, so
  # it is not read again while the target runs (-reload=0).
  "$build_dir/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=4096 -reload=0 \
    -detect_leaks=0 -artifact_prefix="$artifacts" -print_final_stats=1 \
    "$corpus" "$build_dir/seeds/$target" >"$log" 2>&1
  status=$?
  grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1
  # The rate of the whole run on one core, seed corpus included.
  rate=$(sed -n 's/^stat::average_exec_per_sec:[[:space:]]*//p' "$log" | tail -1)
  echo "$target: ${rate:-unknown} executions per second"
  if ((status != 0)); then
    echo "FAILED: $target crashed (log: $log, input in $artifacts)"
    grep -m1 -E '^==[0-9]+==ERROR|runtime error|deadly signal' "$log"
    failed+=("$target")
    continue
  fi
  # Every input of the corpus, the ones this run added among them, and every seed, once each
  # with leak checking: an input whose allocations outnumber its frees is run again under
  # LeakSanitizer, which fails the run if the memory is lost.
  leak_log="$build_dir/$target-leaks.log"
  if ! "$build_dir/fuzz/$target" -runs=0 -detect_leaks=1 -rss_limit_mb=4096 \
    -artifact_prefix="$artifacts" "$corpus" "$build_dir/seeds/$target" >"$leak_log" 2>&1; then
    echo "FAILED: $target leaks (log: $leak_log)"
    grep -m1 -E '^==[0-9]+==ERROR|runtime error|deadly signal' "$leak_log"
    failed+=("$target:leak")
  fi
done

if ((${#failed[@]} > 0)); then
  echo "Fuzz smoke failed: ${failed[*]}"
  exit 1
fi
echo "Fuzz smoke passed."
