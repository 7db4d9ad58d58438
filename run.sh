#!/usr/bin/env bash
# Plays the game in a window. Installs what it needs on a fresh Debian machine.
#   ./run.sh [game arguments]     e.g. ./run.sh --developer
#   ./run.sh --web [--lan] [--port N]
#                                 the browser build, served on 127.0.0.1 (--lan: to the
#                                 local network, for a phone); ?developer=1 opens the menu
#   ./run.sh --web --dist DIR     the browser build as a folder to host anywhere
#                                 (DIR/HOSTING.md tells the headers it needs)
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")"
source tools/deps.sh

fail() {
  echo "run.sh: $*" >&2
  exit 2
}

# The folder to write the site to, made if only it is missing, checked before
# the build so a typo costs no build.
dist_folder() {
  [ -n "$1" ] || fail "--dist needs the folder to write the site to: ./run.sh --web --dist DIR"
  local dir=$1
  [[ $dir = /* ]] || dir="$caller/$dir"
  if [ ! -e "$dir" ]; then
    [ -d "$(dirname "$dir")" ] || fail "$1: its parent folder does not exist"
    mkdir "$dir" 2>/dev/null || fail "$1: cannot make the folder (not writable)"
  fi
  [ -d "$dir" ] || fail "$1: not a folder"
  # A file made and removed: -w trusts the mode bits, which root overrides.
  local probe
  probe=$(mktemp -p "$dir" .run-sh-XXXXXX 2>/dev/null) || fail "$1: the folder is not writable"
  rm -f "$probe"
  echo "$dir"
}

if [ "${1:-}" = "--web" ] && [ "${2:-}" = "--dist" ]; then
  [ $# -le 3 ] || fail "--web --dist takes only the folder: ./run.sh --web --dist DIR"
  dist=$(dist_folder "${3:-}")
  web/build.sh build/web
  exec web/dist.sh build/web/site "$dist"
fi

if [ "${1:-}" = "--web" ]; then
  shift
  web/server/install.sh
  web/build.sh build/web
  exec node web/server/serve.js build/web/site "$@"
fi

game=$(tools/release-build.sh | tail -1)
exec "$game" "$@"
