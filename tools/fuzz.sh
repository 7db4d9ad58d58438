#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a bounded time on a copy of its committed seed corpus.
#   tools/fuzz.sh [seconds per target]      (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev

seconds=${1:-30}
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLURA_FUZZ=ON \
  -DVELLURA_SANITIZE=ON -DVELLURA_TESTS=OFF >/dev/null
targets=$(cd fuzz && ls *Fuzzer.cpp | sed -E 's/(.*)Fuzzer.cpp/fuzz_\L\1/')
cmake --build "$build" -j "$(nproc)" --target $targets

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for t in $targets; do
  corpus=fuzz/corpus/${t#fuzz_}
  mkdir -p "$work/$t"
  cp -r "$corpus"/. "$work/$t/" 2>/dev/null || true
  echo "fuzz: $t for ${seconds}s"
  # -rss_limit catches leaks that grow; -timeout catches hangs.
  "$build/fuzz/$t" "$work/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    2>"$work/$t.log" || { tail -50 "$work/$t.log"; echo "fuzz: $t found a fault" >&2; exit 1; }
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$work/$t.log" | sed "s/^/fuzz: $t /"
done
