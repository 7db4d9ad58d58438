#!/usr/bin/env bash
# The full soak: 200,000 headless frames of the real game played as players and
# developers play it (stages cleared, crashed, run out of line, retried and
# restarted; developer games from the menu and left with the menu key; a recorded
# session replayed in fresh worlds), in a release build. It fails on any error
# line or on growth at the start of a stage, and prints what each stage held:
# frames, seconds, peak resident memory, live objects, handles, routines and heap.
#   tools/soak.sh [frames]      (default 200000; the test run plays a bounded 20,000)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

frames=${1:-200000}
build=${SOAK_BUILD_DIR:-build/soak}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target test_robustness

start=$(date +%s)
VELLURA_DATA="$PWD/data" VELLURA_SOAK_FRAMES="$frames" \
  "$build/tests/robustness/test_robustness" --gtest_filter='SoakTest.*' --gtest_brief=1
echo "soak: $frames frames took $(( $(date +%s) - start )) s"
