#!/usr/bin/env bash
# Tries the development server under hostile requests, then builds the browser
# version and plays it in headless Chromium (Debian's; no browser is downloaded),
# from the development server and, as a host serves it, from the folder
# ./run.sh --web --dist writes. Installs what it needs on a fresh Debian machine.
#   tests/web/run.sh [BUILD_DIR]      default build/web
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/deps.sh
build_dir=${1:-build/web}

ensure_packages chromium python3  # python3: the plain static server that hosts the site folder
command -v npm >/dev/null || ensure_packages npm  # some Node.js packages bring their own npm

# The server needs no build: a small site of its own, with the traps in it.
web/server/install.sh
(cd tests/web && node --test --test-reporter=spec server.test.js)

start=$(date +%s)
web/build.sh "$build_dir"
mkdir -p "$build_dir/dist"
web/dist.sh "$build_dir/site" "$build_dir/dist"
echo "web: the browser build took $(( $(date +%s) - start )) s"

start=$(date +%s)
# playwright-core alone: it drives the installed Chromium and downloads none.
(cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --no-audit --no-fund --loglevel=error)
export VELLURA_WEB_SITE="$PWD/$build_dir/site"
export VELLURA_WEB_DIST="$PWD/$build_dir/dist"
export VELLURA_WEB_SHOTS="$PWD/$build_dir/screenshots"
(cd tests/web && node --test --test-reporter=spec game.test.js progress.test.js dist.test.js)
echo "web: the browser test took $(( $(date +%s) - start )) s (screenshots in $build_dir/screenshots)"
