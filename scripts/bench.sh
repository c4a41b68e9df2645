#!/usr/bin/env bash
# Builds the release configuration and prints every benchmark figure as one
# "name: value unit" line. Google Benchmark programs give one line per case
# (its time per iteration) and per counter; plain programs (bench/game) print
# their lines themselves. Lines starting with "#" are notes.
#
#   scripts/bench.sh            # every area
#   scripts/bench.sh game       # only bench/game (folder names)
# BUILD_DIR picks another release build folder (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build/release}"

scripts/deps.sh >&2
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  if [[ "$build" == build/release ]]; then cmake --preset release >&2; else
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >&2; fi
fi

areas=("$@")
if [[ ${#areas[@]} -eq 0 ]]; then
  for d in bench/*/; do [[ -f "$d/CMakeLists.txt" ]] && areas+=("$(basename "$d")"); done
fi

# The targets are the executables each area's CMakeLists registers.
targets=()
for area in "${areas[@]}"; do
  [[ -f "bench/$area/CMakeLists.txt" ]] || { echo "bench.sh: no benchmark area \"$area\"" >&2; exit 2; }
  while read -r t; do targets+=("$t"); done < <(sed -n 's/^ *popcorn_add_bench(\([A-Za-z0-9_-]*\).*/\1/p' "bench/$area/CMakeLists.txt")
done
cmake --build "$build" --target "${targets[@]}" >&2

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
status=0
for area in "${areas[@]}"; do
  for t in $(sed -n 's/^ *popcorn_add_bench(\([A-Za-z0-9_-]*\).*/\1/p' "bench/$area/CMakeLists.txt"); do
    exe="$build/bench/$area/$t"
    echo "# $area/$t" 
    if "$exe" --help 2>/dev/null | grep -q benchmark_filter; then
      if ! "$exe" --benchmark_out="$tmp/$t.json" --benchmark_out_format=json > "$tmp/$t.txt" 2>"$tmp/$t.err"; then
        echo "# $t failed: $(tail -1 "$tmp/$t.err")"; status=1; continue
      fi
      # Figures a program prints itself, then its cases and counters.
      grep -E '^[A-Za-z0-9_./<>-]+: [-+0-9.eE]+ [^ ]+$' "$tmp/$t.txt" || true
      python3 - "$tmp/$t.json" "$t" <<'PY'
import json, re, sys
data = json.load(open(sys.argv[1]))
skip = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads", "iterations",
        "real_time", "cpu_time", "time_unit", "family_index", "per_family_instance_index",
        "aggregate_name", "aggregate_unit", "error_occurred", "error_message", "label"}
for b in data.get("benchmarks", []):
    if b.get("error_occurred"):
        print(f"# {b['name']}: {b.get('error_message', 'error')}")
        continue
    name = sys.argv[2] + "." + re.sub(r"[^A-Za-z0-9_./<>-]+", "_", b["name"])
    print(f"{name}: {b['real_time']:.6g} {b['time_unit']}")
    for k, v in b.items():
        if k not in skip and isinstance(v, (int, float)) and not isinstance(v, bool):
            tail = k.rsplit("_", 1)[-1] if "_" in k else ""
            unit = tail if tail in ("ms", "us", "ns", "s", "x", "pct", "kb", "mb") else (
                "per_s" if k.endswith("per_second") else "count")
            print(f"{name}.{k}: {v:.6g} {unit}")
PY
    else
      "$exe" || { echo "# $t failed"; status=1; }
    fi
  done
done
exit $status
