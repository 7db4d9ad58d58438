#!/usr/bin/env bash
# The game as players get it: a Release build of the game alone in build/release,
# compiled as a unity build (a few minutes on two cores). ./run.sh plays it and
# tools/validate-stages.sh checks every stage with it.
#   tools/release-build.sh       prints the game's path on its last line
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}"

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON -DVELLURA_TESTS=OFF \
  -DVELLURA_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target vellura >&2
echo "$build/app/vellura"
