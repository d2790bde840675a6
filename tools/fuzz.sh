#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each for a given time,
# one after the other, then reports per harness: executions, coverage (cov and
# ft from libFuzzer's final line), peak memory, the slowest input of the grown
# corpus, and findings.
#
#   tools/fuzz.sh [-t SECONDS] [-j BUILD_JOBS] [HARNESS ...]
#
# SECONDS per harness (default 60); HARNESS names from tests/fuzz (default all:
# fen book boardstate notation update settings cli). The corpus each run grows
# is kept in build-fuzz/fuzz-run/<harness>/corpus and reused by the next run;
# the seeds in tests/fuzz/corpus/<harness> are read, never written. Findings
# land in build-fuzz/fuzz-run/<harness>/findings (crash-, leak-, timeout-,
# oom-, slow-unit- files); the exit status is 1 when there is any.
#
# Limits: an input running over 1 s is a timeout finding; no single allocation
# may exceed 64 MB (-malloc_limit_mb=64), and leaks are findings. A
# whole-process limit of 64 MB (-rss_limit_mb=64) cannot work here:
# AddressSanitizer's shadow, quarantine and allocator caches and the Qt
# libraries take more before the first input, and in the harnesses that use
# Qt strings the process grows with the number of runs (about 170 bytes a
# run) while the live heap stays near 25 MB; the same harness built without
# AddressSanitizer stays at 33 MB over 400000 runs. So the process limit is
# libFuzzer's default of 2048 MB and the quarantine is kept small. After the run
# every corpus input is timed once on its own and those over 100 ms are
# counted (the timings come from the instrumented build, so they are upper
# bounds of the real cost).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
jobs=2
while getopts "t:j:" opt; do
  case "$opt" in
    t) seconds="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    *) sed -n '6,8p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=(fen book boardstate notation update settings cli uci)

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is missing (apt-get install clang libclang-rt-14-dev)" >&2; exit 2; }

build=build-fuzz
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -DTAVOLI_FUZZ=ON -DTAVOLI_BUILD_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
targets=()
for h in "${harnesses[@]}"; do targets+=("fuzz_$h"); done
cmake --build "$build" --parallel "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen

root="$PWD"
run="$root/$build/fuzz-run"
summary=()
found_any=0
for h in "${harnesses[@]}"; do
  exe="$root/$build/tests/fuzz/fuzz_$h"
  dir="$run/$h"
  mkdir -p "$dir/corpus" "$dir/findings"
  echo "== fuzz_$h for ${seconds}s"
  start=$(date +%s)
  # A finding ends the run early; the report below counts it either way.
  (cd "$dir" && "$exe" "$dir/corpus" "$root/tests/fuzz/corpus/$h" \
      -max_total_time="$seconds" -timeout=1 -malloc_limit_mb=64 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$dir/findings/" >log.txt 2>&1) || true
  elapsed=$(( $(date +%s) - start ))

  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log.txt" | tail -1)
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$dir/log.txt" | tail -1)
  last=$(grep -aE '^#[0-9]+' "$dir/log.txt" | grep -a 'cov:' | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")

  # Every corpus input once, on its own, timed by libFuzzer (absolute names:
  # the CLI harness works in a folder of its own).
  slow=0
  slowest=0
  while read -r ms; do
    [ "$ms" -gt "$slowest" ] && slowest=$ms
    [ "$ms" -gt 100 ] && slow=$((slow + 1))
  done < <(find "$dir/corpus" -type f -print0 | xargs -0 -r -n 500 "$exe" -runs=1 2>&1 \
             | sed -n 's/^Executed .* in \([0-9]*\) ms$/\1/p')

  findings=$(find "$dir/findings" -type f | wc -l)
  [ "$findings" -gt 0 ] && found_any=1
  corpus=$(find "$dir/corpus" -type f | wc -l)
  summary+=("$(printf '%-11s %6ss %12s %7s %7s %7s %6sMB %6sms %5s %4s' "$h" "$elapsed" "${execs:-?}" \
    "${cov:-?}" "${ft:-?}" "$corpus" "${rss:-?}" "$slowest" "$slow" "$findings")")
done

echo
printf '%-11s %7s %12s %7s %7s %7s %8s %8s %5s %4s\n' harness time execs cov ft corpus peakrss slowest '>100' finds
printf '%s\n' "${summary[@]}"
if [ "$found_any" -ne 0 ]; then
  echo "findings: see $run/<harness>/findings and log.txt" >&2
  exit 1
fi
