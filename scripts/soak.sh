#!/usr/bin/env bash
# The soak run: 200 consecutive levels headless under AddressSanitizer and
# UndefinedBehaviorSanitizer with the greedy bot (the saved level flow, levels
# looping), memory from level 20 to 200, then the save kill test: the
# simulator killed 50 times during save commits, the save file and the
# preferences loaded after each kill. Long (about an hour); not part of
# scripts/test.sh.
#
#   scripts/soak.sh                  # 200 levels, 50 kills
#   scripts/soak.sh 40 10            # shorter
# BUILD_DIR picks another sanitizer build folder (default build/asan).
set -euo pipefail
cd "$(dirname "$0")/.."
levels="${1:-200}"
kills="${2:-50}"
build="${BUILD_DIR:-build/asan}"

scripts/deps.sh
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  if [[ "$build" == build/asan ]]; then cmake --preset asan; else
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOPCORN_SANITIZE=ON; fi
fi
cmake --build "$build" --target popcorn-sim

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
sim="$build/apps/popcorn-sim/popcorn-sim"
status=0
"$sim" --soak "$levels" --bot greedy || status=1
"$sim" --kill-test "$kills" || status=1
if [[ $status -eq 0 ]]; then echo "soak: passed"; else echo "soak: FAILED"; fi
exit $status
