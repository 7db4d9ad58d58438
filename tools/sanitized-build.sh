#!/usr/bin/env bash
# The one sanitized build, shared by the tests and the fuzzers: clang with
# AddressSanitizer and UndefinedBehaviorSanitizer, the tests and the libFuzzer
# targets in one tree, so CI compiles the engine and the game once for both.
# The benchmarks are left out: they are timed in plain builds only. The libraries
# are a unity build (a fifth less to compile); the tests build file by file.
#   tools/sanitized-build.sh [target...]     configures build/sanitize and builds
#                                            the targets (default: everything)
# Prints the build folder on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" clang libclang-rt-14-dev

build=build/sanitize
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLURA_SANITIZE=ON \
  -DVELLURA_FUZZ=ON -DVELLURA_BENCH=OFF -DCMAKE_UNITY_BUILD=ON >/dev/null
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$build" -j "$(nproc)" "${targets[@]}" >&2
echo "$build"
