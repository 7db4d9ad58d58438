#!/usr/bin/env bash
# Builds and runs the benchmarks beside their peers (Godot 3 headless, Bullet) and
# prints one table: each workload, our median, the peer's median and the ratio.
# Installs what it needs on a fresh Debian machine.
#   ./bench.sh [--repetitions N]      (default 5; each figure is the median)
# The table, with the machine it ran on, is what docs/benchmarks.md records.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh

repetitions=5
while [ $# -gt 0 ]; do
  case "$1" in
    --repetitions) repetitions="$2"; shift 2 ;;
    *) echo "bench.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done

ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev godot3-server libbullet-dev python3

build=build/bench
results=$build/results
jobs=$(nproc)
# -O2, not CMake's -O3: GCC 12 reports a false -Wrestrict in std::string code at -O3,
# which -Werror turns into a failed build.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DVELLURA_TESTS=OFF -DVELLURA_WINDOW=OFF >/dev/null
# Build progress goes to stderr: stdout is the report alone.
cmake --build "$build" -j "$jobs" --target bench_core bench_memory bench_stage >&2
cmake -S bench/peers -B "$build/peers" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  >/dev/null
cmake --build "$build/peers" -j "$jobs" >&2

rm -rf "$results"
mkdir -p "$results"
export VELLURA_DATA=$PWD/data
# One after another, never side by side, so no run disturbs another.
run() {
  local name=$1 binary=$2
  shift 2
  echo "bench: $name" >&2
  "$binary" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/$name.json" --benchmark_out_format=json "$@" >"$results/$name.log" 2>&1 ||
    { cat "$results/$name.log" >&2; echo "bench: $name failed" >&2; exit 1; }
}
start=$(date +%s)
load=$(cut -d' ' -f1-3 /proc/loadavg)
run core "$build/bench/bench_core" --benchmark_min_time=0.2
run memory "$build/bench/bench_memory"
run stage "$build/bench/bench_stage"
run bullet "$build/peers/bench_bullet" --benchmark_min_time=0.2
echo "bench: godot" >&2
godot3-server --no-window -s bench/peers/godot/PeerBench.gd >"$results/godot.txt" 2>&1 ||
  { cat "$results/godot.txt" >&2; echo "bench: godot failed" >&2; exit 1; }

cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')
memory=$(awk '/MemTotal/ {printf "%.0f GiB", $2 / 1048576}' /proc/meminfo)
os=$(. /etc/os-release && echo "$PRETTY_NAME")
source_state="not a git checkout"
if git rev-parse --short HEAD >/dev/null 2>&1; then
  source_state="commit $(git rev-parse --short HEAD)"
  [ -n "$(git status --porcelain --untracked-files=no)" ] && source_state+=" with uncommitted changes"
fi
echo "Source: $source_state."
echo "Machine: $cpu, $(nproc) cores, $memory, $os, Linux $(uname -r); load average $load at the start."
echo "Built with $(c++ --version | head -1), -O2; peers: Godot $(godot3-server --version 2>/dev/null | tail -1)" \
  "(Debian's godot3-server), Bullet $(dpkg-query -W -f='${Version}' libbullet-dev)." \
  "Medians of $repetitions repetitions; runs took $(( $(date +%s) - start )) s."
echo
python3 bench/Report.py "$results"
