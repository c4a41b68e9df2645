#!/usr/bin/env bash
# Fuzzes the readers of outside data (fuzz/*.cpp) with libFuzzer.
#
#   scripts/fuzz.sh                         # every target, 60 s each
#   scripts/fuzz.sh --seconds 600 replay    # one target, ten minutes
#   scripts/fuzz.sh --jobs 4 --seconds 20   # four targets at a time
#   scripts/fuzz.sh --list                  # the target names
#
# Builds the targets with the fuzz preset (clang 14, ASan + UBSan, libFuzzer)
# in build/fuzz, then runs each for N seconds from its seed corpus
# fuzz/corpus/<target>/ (inputs it finds are kept in build/fuzz/corpus/<target>/).
# A crash, a hang (over 1 s for one input), a leak or a memory blow-up is
# written to fuzz/crashes/<target>/ and the script exits 1; once fixed, commit
# the file there: the test command replays every file of fuzz/corpus and
# fuzz/crashes (CTest fuzz_<target>). Logs: build/fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
jobs=1
targets=()
usage() { sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; }
all_targets() { sed -n 's/^popcorn_add_fuzz_target(\([a-z0-9_]*\).*/\1/p' fuzz/CMakeLists.txt; }
while [[ $# -gt 0 ]]; do
  case "$1" in
    --seconds) [[ $# -ge 2 && "$2" =~ ^[0-9]+$ && "$2" -gt 0 ]] || { echo "fuzz.sh: --seconds needs a whole number above 0" >&2; exit 2; }
               seconds="$2"; shift 2 ;;
    --jobs) [[ $# -ge 2 && "$2" =~ ^[0-9]+$ && "$2" -gt 0 ]] || { echo "fuzz.sh: --jobs needs a whole number above 0" >&2; exit 2; }
            jobs="$2"; shift 2 ;;
    --list) all_targets; exit 0 ;;
    -h|--help) usage; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; usage >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
known=" $(all_targets | tr '\n' ' ') "
[[ ${#targets[@]} -gt 0 ]] || read -r -a targets <<< "$(all_targets | tr '\n' ' ')"
for t in "${targets[@]}"; do
  [[ "$known" == *" $t "* ]] || { echo "fuzz.sh: no target \"$t\" (targets:$known)" >&2; exit 2; }
done

scripts/deps.sh
build=build/fuzz
[[ -f "$build/CMakeCache.txt" ]] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/logs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The stores' targets write a file per input: in memory when the machine has it.
[[ -z "${TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm

run_one() {
  local t="$1" crashes="fuzz/crashes/$1" work="$build/corpus/$1"
  mkdir -p "$crashes" "$work"
  local before; before=$(ls "$crashes" | wc -l)
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$crashes/" "$work" "fuzz/corpus/$t" > "$build/logs/$t.log" 2>&1 || true
  local after; after=$(ls "$crashes" | wc -l)
  rmdir "$crashes" 2>/dev/null || true
  local runs speed cov
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$t.log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/logs/$t.log" | tail -1)
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$build/logs/$t.log" | tail -1)
  if [[ "$after" -gt "$before" ]]; then
    printf '%-22s CRASH  %s new in %s (log %s)\n' "$t" "$((after - before))" "$crashes/" "$build/logs/$t.log"
  elif [[ -z "$runs" ]]; then
    printf '%-22s FAILED to run (log %s)\n' "$t" "$build/logs/$t.log"
  else
    printf '%-22s ok     %10s runs %7s/s  %s\n' "$t" "$runs" "$speed" "$cov"
  fi
}

echo "fuzzing ${#targets[@]} target(s) for $seconds s each, $jobs at a time; new crashes go to fuzz/crashes/<target>/"
summary="$build/logs/summary.txt"
: > "$summary"
running=0
for t in "${targets[@]}"; do
  run_one "$t" >> "$summary" &
  running=$((running + 1))
  if [[ "$running" -ge "$jobs" ]]; then wait -n || true; running=$((running - 1)); fi
done
wait
sort "$summary"
if grep -qv ' ok ' "$summary"; then
  echo "fuzz.sh: findings above; each crash file replays with $build/fuzz/fuzz_<target> FILE"
  exit 1
fi
echo "fuzz.sh: no crash in ${#targets[@]} target(s)"
