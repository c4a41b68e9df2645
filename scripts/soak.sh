#!/usr/bin/env bash
# The soak and the save kill test, under AddressSanitizer and
# UndefinedBehaviorSanitizer. Each mode of the soak plays in a simulator of
# its own, side by side: 200 popcorn levels in one session (the saved level
# flow, coins collected; the start balance buys the whole upgrade row on the
# first start screen, so every level plays with the most kernels and memory
# settles in the first round), 200 plays of the forward-stack,
# runner and drawing levels in turn, and an hour of simulated idle-arcade
# play (the stand's bot through the worlds, which loop; worlds 2 and 3 stand
# on tile maps); each prints memory after every level (every simulated
# minute for the idle arcade) and fails when the live heap trends up by
# 1 MiB or more per 100 levels or per simulated hour (100 objects for the
# modes that keep one scene). Beside them the kill test: 200 kills inside
# commits of a simulator that buys upgrades and shop items, earns stars and
# pays idle-arcade zones and map tiles off, each followed by a check that
# every saved feature loads with its last committed value. Long (the
# popcorn levels take about an hour and a half under the sanitizers); not
# part of scripts/test.sh.
#
#   scripts/soak.sh                  # 200 levels a mode, an hour of the idle arcade, 200 kills
#   scripts/soak.sh 20 10 0.25       # shorter: 20 levels, 10 kills, a quarter of an hour
# BUILD_DIR picks another sanitizer build folder (default build/asan); the
# logs go to $BUILD_DIR/soak/.
set -euo pipefail
cd "$(dirname "$0")/.."
levels="${1:-200}"
kills="${2:-200}"
hours="${3:-1}"
build="${BUILD_DIR:-build/asan}"

# The soak's modes, each a simulator of its own. A mode joins with one line:
# its name for popcorn-sim --soak-mode and its options.
modes=(
  "Game --coins 100000"
  "ForwardStack"
  "Runner"
  "DrawingBoard"
  "IdleArcade --soak-hours $hours"
)

scripts/deps.sh
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  if [[ "$build" == build/asan ]]; then cmake --preset asan; else
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOPCORN_SANITIZE=ON; fi
fi
cmake --build "$build" --target popcorn-sim

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
sim="$build/apps/popcorn-sim/popcorn-sim"
logs="$build/soak"
mkdir -p "$logs"
status=0
pids=()
for entry in "${modes[@]}"; do
  read -r mode options <<<"$entry"
  # shellcheck disable=SC2086 # the options are words
  "$sim" --soak "$levels" --soak-mode "$mode" $options --no-progress >"$logs/$mode.log" 2>&1 &
  pids+=("$!")
  echo "soak: $mode playing (log $logs/$mode.log)"
done
"$sim" --kill-test "$kills" >"$logs/kill-test.log" 2>&1 &
killer=$!
echo "soak: kill test running (log $logs/kill-test.log)"
for i in "${!pids[@]}"; do
  read -r mode _ <<<"${modes[$i]}"
  wait "${pids[$i]}" || status=1
  grep -E "^soak $mode: [^ ]+ (levels|minutes) in|trend|memory|FAIL|won|finished in" "$logs/$mode.log" || true
done
wait "$killer" || status=1
grep -E "FAIL|^kill test: [0-9]" "$logs/kill-test.log" || true
if [[ $status -eq 0 ]]; then echo "soak: passed"; else echo "soak: FAILED"; fi
exit $status
