#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a bounded time on a copy of its committed seed corpus. They build in
# the sanitized build of the tests (tools/sanitized-build.sh), so after ./test.sh --sanitize
# nothing is compiled again.
#   tools/fuzz.sh [seconds per target]      (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
targets=$(cd fuzz && ls *Fuzzer.cpp | sed -E 's/(.*)Fuzzer.cpp/fuzz_\L\1/')
build=$(tools/sanitized-build.sh $targets | tail -1)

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
