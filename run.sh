#!/usr/bin/env bash
# Plays the game in a window. Installs what it needs on a fresh Debian machine.
#   ./run.sh [game arguments]     e.g. ./run.sh --developer
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh

ensure_packages "${BUILD_PACKAGES[@]}"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLURA_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target vellura
exec build/release/app/vellura "$@"
