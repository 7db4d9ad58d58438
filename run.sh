#!/usr/bin/env bash
# Plays the game in a window. Installs what it needs on a fresh Debian machine.
#   ./run.sh [game arguments]     e.g. ./run.sh --developer
#   ./run.sh --web [--lan] [--port N]
#                                 the browser build, served on 127.0.0.1 (--lan: to the
#                                 local network, for a phone); ?developer=1 opens the menu
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh

if [ "${1:-}" = "--web" ]; then
  shift
  web/build.sh build/web
  exec node web/serve.js build/web/site "$@"
fi

ensure_packages "${BUILD_PACKAGES[@]}"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLURA_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target vellura
exec build/release/app/vellura "$@"
