#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a bounded time on a copy of its committed seed corpus, with the
# dictionary of its format (fuzz/NAME.dict). They build in the sanitized build of the
# tests (tools/sanitized-build.sh), whose libraries carry the coverage counters, so
# after ./test.sh --sanitize nothing is compiled again. Ends with the runs and the
# coverage of each target.
#   tools/fuzz.sh [seconds per target] [--keep DIR]     (default 30 s)
# --keep DIR writes each target's grown corpus, minimised, to DIR/NAME to look
# through; the seeds in fuzz/corpus change only by hand.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=30
keep=""
while [ $# -gt 0 ]; do
  case "$1" in
    --keep) keep=${2:?--keep needs a folder}; shift 2 ;;
    *) seconds=$1; shift ;;
  esac
done
targets=$(cd fuzz && ls *Fuzzer.cpp | sed -E 's/(.*)Fuzzer.cpp/fuzz_\L\1/')
build=$(tools/sanitized-build.sh $targets | tail -1)

# The readers of nested files get room for deep nesting, tried from the first
# run on (-len_control=0) rather than after the inputs have slowly grown; the
# rest read flat text.
limits() {
  case $1 in
    scene | replay | mapsheet) echo -max_len=262144 -len_control=0 ;;
    *) echo -max_len=4096 ;;
  esac
}

inputs() { find "$1" -type f | wc -l; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
summary=()
for t in $targets; do
  name=${t#fuzz_}
  mkdir -p "$work/$t" "$work/$t.min"
  cp -r "fuzz/corpus/$name"/. "$work/$t/" 2>/dev/null || true
  read -ra options <<<"$(limits "$name")"
  [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
  echo "fuzz: $t for ${seconds}s"
  # -rss_limit catches leaks that grow; -timeout catches hangs.
  "$build/fuzz/$t" "$work/$t" "${options[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 2>"$work/$t.log" || { tail -50 "$work/$t.log"; echo "fuzz: $t found a fault" >&2; exit 1; }
  # The grown corpus, only what adds coverage, in a folder of its own.
  "$build/fuzz/$t" -merge=1 "${options[@]}" "$work/$t.min" "$work/$t" 2>"$work/$t.merge.log" ||
    { tail -20 "$work/$t.merge.log"; echo "fuzz: $t: minimising the corpus failed" >&2; exit 1; }
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log")
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$work/$t.log")
  coverage=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$work/$t.log" | grep -oE 'cov: [0-9]+ ft: [0-9]+')
  kept="$(inputs "$work/$t.min") once minimised ($(du -sk --apparent-size "$work/$t.min" | cut -f1) KB)"
  summary+=("fuzz: $t: $runs runs, $coverage, peak $rss MB, corpus $(inputs "$work/$t") inputs, $kept")
  if [ -n "$keep" ]; then
    mkdir -p "$keep/$name"
    cp "$work/$t.min"/* "$keep/$name/" 2>/dev/null || true
  fi
done
printf '%s\n' "${summary[@]}"
[ -z "$keep" ] || echo "fuzz: the minimised corpora are in $keep (the seeds in fuzz/corpus stay as they are)"
