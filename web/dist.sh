#!/usr/bin/env bash
# Copies the site web/build.sh laid out into a folder to host anywhere, with the
# gzip and brotli copy of each file build.sh made beside it (a host sends those
# as they are) and HOSTING.md, the headers the host must send.
#   web/dist.sh SITE_DIR DIST_DIR     DIST_DIR must exist
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 2 ] || { echo "dist.sh: give the site folder and the folder to write" >&2; exit 2; }
site=$1
dist=$2

cp -R "$site"/. "$dist"/
cp web/HOSTING.md "$dist"/
echo "web: $dist: the site to host, with .gz and .br copies; $dist/HOSTING.md tells the headers it needs"
