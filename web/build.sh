#!/usr/bin/env bash
# Builds the browser version (Emscripten, WebGL 2) and lays out the site to serve.
#   web/build.sh [BUILD_DIR]      default build/web; the site goes to BUILD_DIR/site
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
build_dir=${1:-build/web}
site="$build_dir/site"

# Emscripten 3.1.6 from Debian, with the header-only libraries the code uses.
ensure_packages cmake ninja-build ccache nlohmann-json3-dev libglm-dev libstb-dev emscripten node-acorn gzip brotli
export NODE_PATH=/usr/share/nodejs  # Debian's Emscripten finds its JavaScript parser (acorn) there
export CCACHE_BASEDIR="$PWD"         # cache hits whatever the folder of the checkout
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON -DVELLURA_TESTS=OFF >/dev/null
cmake --build "$build_dir" --target vellura -j "$(nproc)"

rm -rf "$site"
mkdir -p "$site/icons"
cp web/index.html web/page.css web/page.js web/manifest.webmanifest "$site/"
cp web/icons/*.png "$site/icons/"
cp "$build_dir"/app/vellura.js "$build_dir"/app/vellura.wasm "$build_dir"/app/vellura.data "$site/"
# The service worker's cache is named after the game's version and a hash of
# every file it caches, so any new build replaces the old cache.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
build_hash=$(cat "$site"/*.* "$site"/icons/* | sha256sum | cut -c1-16)
sed "s/@BUILD@/$version-$build_hash/" web/sw.js >"$site/sw.js"

# A gzip and a brotli copy beside each file but the icons (PNG has compressed
# them already), which a server sends as they are. -n leaves the time out, so the
# same build gives the same bytes.
printf '%s\0' "$site"/*.html "$site"/*.css "$site"/*.js "$site"/*.webmanifest "$site"/*.wasm "$site"/*.data |
  xargs -0 -P "$(nproc)" -I{} sh -c 'gzip -9 -n -k -f "$1" && brotli -q 11 -k -f "$1"' - {}

size() { stat -c %s "$1"; }
sizes() { echo "$(size "$site/$1") bytes ($(size "$site/$1.br") with brotli)"; }
echo "web: $site: vellura.wasm $(sizes vellura.wasm), vellura.data $(sizes vellura.data), vellura.js $(sizes vellura.js)"
