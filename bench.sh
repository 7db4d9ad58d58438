#!/usr/bin/env bash
# Builds and runs the benchmarks beside their peers (Godot 3 headless, Bullet) and
# prints one table: each workload, our figure, the peer's, the ratio, its target
# and whether it is met. Installs what it needs on a fresh Debian machine.
#   ./bench.sh [--rounds N] [--repetitions N]
# A round runs each side once, one process after another (ours, then the peer);
# within a process every figure is the median of its repetitions (default 2). The
# table gives the median over the rounds (default 5) of each figure, and of each
# round's ratio. The heavy stage's frame is also timed in the browser build
# (WebAssembly under node) beside the same program built natively.
# The table, with the machine it ran on, is what docs/benchmarks.md records.
set -euo pipefail
cd "$(dirname "$0")"
repo=$PWD
source tools/deps.sh

rounds=5
repetitions=2
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds="$2"; shift 2 ;;
    --repetitions) repetitions="$2"; shift 2 ;;
    *) echo "bench.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
for n in "$rounds" "$repetitions"; do
  [[ "$n" =~ ^[1-9][0-9]*$ ]] || { echo "bench.sh: '$n' is not a positive whole number" >&2; exit 2; }
done

ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev godot3-server libbullet-dev python3 \
  emscripten node-acorn nodejs xvfb xauth

build=build/bench
web_build=build/bench-wasm
results=$build/results
jobs=$(nproc)
export CCACHE_BASEDIR="$PWD"
# -O2, not CMake's -O3: GCC 12 reports a false -Wrestrict in std::string code at -O3,
# which -Werror turns into a failed build. The browser build is -O2 as well.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DVELLURA_TESTS=OFF -DVELLURA_WINDOW=ON >/dev/null
# Build progress goes to stderr: stdout is the report alone.
cmake --build "$build" -j "$jobs" --target bench_core bench_memory bench_stage bench_stage_timing bench_render >&2
cmake -S bench/peers -B "$build/peers" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  >/dev/null
cmake --build "$build/peers" -j "$jobs" >&2
export NODE_PATH=/usr/share/nodejs  # Debian's Emscripten finds its JavaScript parser (acorn) there
cmake -S . -B "$web_build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake -DCMAKE_BUILD_TYPE=Release \
  -DVELLURA_TESTS=OFF >/dev/null
cmake --build "$web_build" -j "$jobs" --target bench_stage_timing >&2

rm -rf "$results"
mkdir -p "$results"
export VELLURA_DATA=$PWD/data
# One after another, never side by side, so no run disturbs another.
fail() {
  cat "$1" >&2
  echo "bench: $2 failed" >&2
  exit 1
}
run() {
  local out=$1 binary=$2
  shift 2
  "$binary" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$out.json" --benchmark_out_format=json "$@" >"$out.log" 2>&1 || fail "$out.log" "$binary"
}
# Run from the build folder: Godot writes its logs/ into the folder it starts in.
godot() {
  mkdir -p "$build/godot"
  (cd "$build/godot" && godot3-server --no-window -s "$repo/bench/peers/godot/PeerBench.gd") >"$1" 2>&1 ||
    fail "$1" godot
}
# The heavy stage with 8 helicopters of 30,000-point lines, play and drawing.
stage_timing() {
  local out=$1
  shift
  "$@" "$VELLURA_DATA" 8 30000 300 >"$out" 2>&1 || fail "$out" "$*"
}
# The source as the runs start: what changes in the tree while they run is not theirs.
source_state="not a git checkout"
if git rev-parse --short HEAD >/dev/null 2>&1; then
  source_state="commit $(git rev-parse --short HEAD)"
  [ -n "$(git status --porcelain --untracked-files=no)" ] && source_state+=" with uncommitted changes"
fi
start=$(date +%s)
load=$(cut -d' ' -f1-3 /proc/loadavg)
echo "bench: memory, heavy stage" >&2
run "$results/memory" "$build/bench/bench_memory"
run "$results/stage" "$build/bench/bench_stage"
# The GL pass of growing lines, off-screen on Xvfb's software renderer: its CPU
# side (gathering and uploading) is what counts; the rasterising is llvmpipe's.
echo "bench: GL pass" >&2
xvfb-run -a -s "-screen 0 640x480x24" "$build/bench/bench_render" --benchmark_filter='BM_RenderStillLines/.*growing:1' \
  --benchmark_out="$results/render.json" --benchmark_out_format=json >"$results/render.log" 2>&1 ||
  fail "$results/render.log" bench_render
for round in $(seq "$rounds"); do
  echo "bench: round $round of $rounds" >&2
  dir=$results/round-$round
  mkdir -p "$dir"
  run "$dir/core" "$build/bench/bench_core" --benchmark_min_time=0.1
  godot "$dir/godot.txt"
  run "$dir/bullet" "$build/peers/bench_bullet" --benchmark_min_time=0.1
  stage_timing "$dir/stage-native.txt" "$build/bench/bench_stage_timing"
  # This Emscripten's loader reads the .wasm with fetch() when there is one, which
  # node's cannot do for a file: node's fetch is turned off.
  stage_timing "$dir/stage-wasm.txt" node --no-experimental-fetch "$web_build/bench/bench_stage_timing.js"
done
end_load=$(cut -d' ' -f1-3 /proc/loadavg)

cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')
memory=$(awk '/MemTotal/ {printf "%.0f GiB", $2 / 1048576}' /proc/meminfo)
os=$(. /etc/os-release && echo "$PRETTY_NAME")
cores=$(nproc)
echo "Source: $source_state."
echo "Machine: $cpu, $cores cores usable of $(grep -c ^processor /proc/cpuinfo), $memory, $os, Linux $(uname -r);" \
  "load average $load at the start, $end_load at the end."
echo "Built with $(c++ --version | head -1), -O2, and Emscripten $(emcc --version 2>/dev/null | head -1 | sed 's/.* \([0-9][0-9.]*\) .*/\1/') -O2" \
  "(node $(node --version)); peers: Godot $(godot3-server --version 2>/dev/null | tail -1)" \
  "(Debian's godot3-server), Bullet $(dpkg-query -W -f='${Version}' libbullet-dev)." \
  "$rounds rounds of $repetitions repetitions; runs took $(( $(date +%s) - start )) s."
echo
python3 bench/Report.py "$results"
